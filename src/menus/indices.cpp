// The indices of the programs: Form5 (Numerina), Form6 (the pyramid screens, second level under
// Form5), Form13 (Fechario) and Form31 (the entry to the two sundial calculators).
//
// Every entry only shows its tool; the screen left behind stays visible under it. Form13's right
// half is decoration: teaser labels, of which "185", "27408" and the Mozart question also open
// a tool; the others take no click.
#include "calendar/frame.h"
#include "calendar/screens.h"
#include "menus/screens.h"
#include "runtime/runtime.h"
#include "runtime/screen_kit.h"
#include "sundials/frame.h"
#include "sundials/screens.h"
#include "toolbox/frame.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

// ---- Form5, index of Numerina ----------------------------------------------------------------

constexpr ControlDesign numerinaEntry(std::string_view name, std::string_view caption, int top, int width,
                                      ScreenName tool)
{
    // Each entry is a label at left 2040 and height 255, cyan on navy, whose click only shows its
    // tool. With top 120 and width 4095, the first entry spans 2040 to 6135 across and 120 to 375
    // down. The tops step by 345 or 360, so the rows do not overlap. The three last entries pass
    // narrower widths (3495, 3615, 3375).
    return label(name, caption, 2040, top, width, 255).fore(kCyan).back(kNavy).font(kSansBold).go(show(tool));
}

// clang-format off
constexpr ControlDesign kNumerinaControls[] = {
    numerinaEntry("Label2", "Pirámide de Jufu (Keops)", 120, 4095, screens::kPyramidIndex),
    numerinaEntry("Label1", "Generador de números primos hasta 99999", 465, 4095, screens::kPrimeRange),
    numerinaEntry("Label3", "Descomposición de un número hasta 9999", 825, 4095, screens::kFactorisation),
    numerinaEntry("Label4", "Números para la Loto", 1170, 4095, screens::kLottery),
    numerinaEntry("Label5", "Polígonos regulares", 1515, 4095, screens::kPolygons),
    numerinaEntry("Label6", "Diferencias horarias", 1875, 4095, screens::kTimeDifference),
    numerinaEntry("Label7", "Bicicletas", 2220, 4095, screens::kBicycles),
    numerinaEntry("Label8", "Conversión de temperaturas", 2565, 4095, screens::kTemperatures),
    numerinaEntry("Label10", "Quiniela sencilla", 2925, 3495, screens::kFootballPool),
    numerinaEntry("Label9", "Conversión de coordenadas", 3270, 3615, screens::kCoordinates),
    numerinaEntry("Label11", "Juego de los palillos", 3615, 3375, screens::kSticks),
    button("Command12", "Programas", 5640, 3000, 1455, 375).face(kCyan).font(kSansBold).go(show(screens::kStart)),
    button("Command1", "Salir", 5640, 3480, 1455, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kNumerina = numerinaScreen(screens::kNumerinaIndex, "Indice de Numerina", kNumerinaControls);

// ---- Form6, index of the pyramid screens -----------------------------------------------------

// clang-format off
constexpr ControlDesign kPyramidControls[] = {
    button("Command5", "Sección áurea", 1095, 480, 5055, 375).font(kSansBold).go(show(screens::kGoldenSection)),
    button("Command6", "Diferencias entre la Gran Pirámide y la pirámide regular", 1095, 1440, 5055, 375)
        .font(kSansBold).go(show(screens::kPyramidComparison)),
    button("Command7", "Construya su propia pirámide", 1095, 2400, 5055, 375).font(kSansBold).go(show(screens::kPyramidCalculator)),
    button("Command2", "Seguir", 120, 3480, 1215, 375).font(kSansBold).go(show(screens::kGoldenSection)),
    button("Command3", "Indice", 1840, 3480, 1335, 375).font(kSansBold).go(show(screens::kNumerinaIndex)),
    button("Command4", "Portada principal", 3680, 3480, 1695, 375).font(kSansBold).go(show(screens::kNumerinaCover)),
    button("Command1", "Salir", 5880, 3480, 1215, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kPyramids = numerinaScreen(screens::kPyramidIndex, "Pirámides", kPyramidControls);

// ---- Form13, index of Fechario ---------------------------------------------------------------

// The tool entries of the framed left column: white on the screen's blue, all alike.
constexpr ControlDesign calendarEntry(std::string_view name, std::string_view caption, int top, ScreenName tool)
{
    // Every entry sits at left 150 with width 2895, so it ends at 3045, inside Shape1's red
    // outline, which runs from 120 to 3080. Tops step by 360 from 1080, so the ninth entry, at
    // 3960, ends at 4215, above the outline's bottom at 4335. Keep new entries within those
    // bounds. Being transparent, the label shows the navy that calendarScreen gives the screen.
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

// ---- Form31, entry to the sundial calculators ------------------------------------------------

// clang-format off
constexpr ControlDesign kSundialControls[] = {
    label("Label1",
          "Pulse Valores H para relojes horizontales o Valores V para relojes verticales, seleccione los valores "
          "de latitud y declinación, haga 'Click' sobre ellos, y 'Click' en 'Solución'",
          135, 825, 6975, 735)
        .centred().fore(kCyan).back(kNavy).font(kSansBold975),
    label("Label7", " Si no sabe cómo interpreter los datos, pulse Gráfico (H ó V), y después, Indice (H ó V)", 120,
          2070, 6975, 495)
        .centred().fore(kYellow).back(kNavy).font(kSansBold975),
    label("Label2",
          "No le extrañe que si en Valores V pide la solución sin haber introducudo ningún dato, le aparezca un "
          "resultado distinto de cero. El programa interpreta que al tratarse de un reloj vertical tiene que "
          "trabajar con la colatitud, y la colatitud de cero es 90º",
          240, 2910, 6735, 735)
        .centred().fore(kWhite).back(kNavy),
    button("Command1", "Valores H", 1417, 4395, 1095, 495).font(kSansBold).go(show(screens::kHorizontalValues)),
    button("Command2", "Valores V", 2617, 4395, 1095, 495).font(kSansBold).go(show(screens::kVerticalValues)),
    button("Command3", "Portada", 3817, 4395, 1095, 495).font(kSansBold).go(hide(screens::kSundialIndex), show(screens::kSundialCover)),
    button("Command4", "Salir", 5017, 4395, 1095, 495).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kSundials = sundialScreen(screens::kSundialIndex, "Relojes solares", kSundialControls);

}  // namespace

// Called by registerMenuScreens through its list of sources. It adds the four index designs, each
// built as a constant at compile time, to the runtime.
void registerIndices(Runtime& runtime)
{
    // Numerina's index, whose first entry opens the pyramid index added next.
    runtime.add(kNumerina);
    // The pyramid index. Its Seguir button and its Sección áurea button show the same screen,
    // kGoldenSection.
    runtime.add(kPyramids);
    // Fechario's index, with the place set by .at, not the frame's default.
    runtime.add(kCalendar);
    // The sundial entry screen. Unlike the other three indices, its Portada button hides this
    // screen before it shows the cover.
    runtime.add(kSundials);
}

}  // namespace tabulon
