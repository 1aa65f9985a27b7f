// The index of Fechario (Form13). Every entry only shows its tool; the screen left behind stays
// visible under it. The right half is decoration: teaser labels, of which "185", "27408" and the
// Mozart question also open a tool; the others take no click.
#include "calendar/frame.h"
#include "calendar/screens.h"
#include "names/alarm.h"
#include "names/shell.h"
#include "runtime/runtime.h"
#include "runtime/screen_kit.h"

namespace tabulon {

namespace {

// The tool entries of the framed left column: white on the screen's blue, all alike.
constexpr ControlDesign calendarEntry(std::string_view name, std::string_view caption, int top, ScreenName tool)
{
    // Each tool entry is a label 2895 wide and 255 high at left 150. It is transparent, so it
    // shows on the navy of the index's frame. The tops run from 1080 to 3960, 360 apart, inside
    // the red outline that spans 120 to 4335. A click only shows the tool's screen: nothing hides
    // the index, so it stays beneath the tool.
    return label(name, caption, 150, top, 2895, 255)
        .centred()
        .transparent()
        .fore(kWhite)
        .font(kSansBold)
        .go(show(tool));
}

// clang-format off
constexpr ControlDesign kCalendarControls[] = {
    shapeControl("Shape1", 120, 120, 2960, 4215).outline(kRed, 2),
    label("Label25", "OBSERVACIONES", 570, 240, 2055, 255).centred().fore(kYellow).back(kNavy).font(kSansBold)
        .go(show(screens::kCalendarObservations)),
    label("Label26", "Programas", 570, 480, 2055, 255).centred().fore(kCyan).back(kNavy).font(kSansBold)
        .go(show(screens::kStart)),
    label("Label27", "Salir", 570, 720, 2055, 255).centred().fore(kGreen).back(kNavy).font(kSansBold).go(end()),
    calendarEntry("Label16", "Almanario", 1080, screens::kMonthSheet),
    calendarEntry("Label17", "Diferencia en días", 1440, screens::kDaysBetween),
    calendarEntry("Label18", "Día anual de una fecha mensual", 1800, screens::kDayOfYear),
    calendarEntry("Label19", "Fecha mensual de un día anual", 2160, screens::kDateOfYearDay),
    calendarEntry("Label20", "Domingo de Pascua", 2520, screens::kEasterSunday),
    calendarEntry("Label21", "Jubileos", 2880, screens::kJubilees),
    calendarEntry("Label22", "Treces-martes y treces-viernes", 3240, screens::kThirteenths),
    calendarEntry("Label23", "Coincidencias días semana", 3600, screens::kWeekdayCoincidences),
    calendarEntry("Label24", "Otro calendario", 3960, screens::kWeekday),
    // Teasers: answers and questions of the tools, in assorted faces.
    label("Label4", "Jueves", 3510, 120, 975, 375).fore(kLime).back(kNavy),
    label("Label5", "7", 5310, 0, 495, 855).transparent().fore(kWhite).font({"Brush Script MT", 48, Bold | Italic}),
    label("Label7", "Abr 13", 4230, 600, 735, 255).transparent().fore(kCyan).font(kCourierBold975),
    label("Label8", "1709", 3270, 840, 495, 255).fore(kYellow).back(kNavy).font({"MS Sans Serif", 9.75, Regular}),
    label("Label6", "NOVIEMBRE", 4830, 960, 1095, 255).transparent().fore(kYellow)
        .font({"Arial", 8.25, Bold | Italic}),
    label("Label15", "¿En qué meses fue trece-martes el año 1907?", 3060, 1200, 3135, 255).centred().transparent()
        .fore(kWhite).font({"Footlight MT Light", 8.25, Regular}),
    label("Label9", "185", 3630, 1440, 1215, 375).transparent().fore(kGreen).font({"Wide Latin", 14.25, Bold | Italic})
        .go(show(screens::kEasterSunday)),
    label("Label10", "27408", 4710, 1680, 615, 255).transparent().fore(kWhite).font(kSansBold975).go(show(screens::kThirteenths)),
    label("Label11", "30 de MARZO", 3315, 1935, 2655, 375).centred().transparent().fore(kCyan)
        .font({"Wide Latin", 9.75, Italic}),
    label("Label12", "¿ En qué día de la semana murió Mozart ?", 3030, 2220, 3255, 255).centred().transparent()
        .fore(kYellow).font(kSans).go(show(screens::kJubilees)),
    label("Label14", "¿ Cuántos días ha vivido usted ?", 3150, 2580, 3015, 255).centred().transparent().fore(kLime)
        .font(kSansBold),
    label("Label3", "ENERO Y OCTUBRE", 3270, 2850, 2775, 375).centred().transparent().fore(kYellow)
        .font({"Brush Script MT", 14.25, Bold | Italic}),
    label("Label13", "¿ En qué año caerá en sábado el cumpleaños de su amigo ?", 3150, 3240, 3015, 495).centred()
        .transparent().fore(kWhite).font(kSansBold),
    label("Label1", "Lea en OBSERVACIONES la manera de escribir los datos ", 3345, 3820, 2655, 495).centred()
        .transparent().border().fore(kYellow).font(kSansBold),
};
// clang-format on

// Fechario's frame, a little taller.
constexpr ScreenDesign kCalendar
    = calendarScreen(screens::kCalendarIndex, "Indice de Fechario", kCalendarControls, kNavy, kSansBold135)
          .at(1665, 1500, 6180, 4470);

}  // namespace

// The index is added from its design alone, with no screen class of its own. Every control's
// effect comes from its go actions (show, end) or from none. The frame is moved up from 1545 to
// 1500 and made 4470 high instead of 4095, so the last entry (3960 + 255) and the outline fit.
void registerCalendarIndex(Runtime& runtime) { runtime.add(kCalendar); }

}  // namespace tabulon
