// The time difference between two places (Form16). The user picks, for each place, degrees,
// minutes and seconds of longitude and East or West in one-row lists, then clicks the screen
// (the yellow square under "'Click' aquí para el resultado" is the place meant for it); the
// difference of solar time is printed between the two cyan lines as hours, minutes and
// seconds, with no singular forms. A pick alone changes nothing until the next click, and
// the screen has no activation work: picks and result stay between visits.
#include "toolbox/frame.h"

#include <string>

#include "toolbox/screens.h"
#include "toolbox/solar_time.h"

namespace tabulon {

namespace {

constexpr FontDesign kScreenFont = kSansBold975;

constexpr ControlDesign heading(std::string_view name, std::string_view caption, int left, int top, Rgb colour)
{
    return label(name, caption, left, top, 1575, 255).fore(colour).back(kNavy).font(kSansBoldUnderlined975);
}
// One-row lists: the user scrolls to a value and clicks it.
constexpr ControlDesign choice(std::string_view name, int left, int top, int width)
{
    return listBox(name, left, top, width, 255).font(kSans);
}

constexpr std::string_view kSides[] = {"Este", "Oeste"};

// clang-format off
constexpr ControlDesign kControls[] = {
    heading("Label1", "Grados 1º", 375, 120, kYellow),
    heading("Label2", "Minutos 1º", 375, 600, kYellow),
    heading("Label3", "Segundos 1º", 375, 1080, kYellow),
    heading("Label4", "Grados 2º", 375, 1560, kLime),
    heading("Label5", "Minutos 2º", 375, 2070, kLime),
    heading("Label6", "Segundos 2º", 375, 2520, kLime),
    label("Label7", "Diferencia ", 360, 2970, 1575, 255).fore(kCyan).back(kNavy).font(kSansBoldUnderlined975),
    note("Label21", "Elija dos puntos del Globo", 3360, 150, 3855, 255, kWhite),
    note("Label8", "Haga 'Click' en la cifra después de seleccionada", 3360, 480, 3855, 495, kCyan),
    note("Label9", "Lo mismo con Este y Oeste", 3360, 1080, 3855, 255, kCyan),
    note("Label11", "Si quiere repetir y cambia algún valor, debe volver a hacer 'Click' en el nuevo", 3600, 1440,
         3495, 495, kCyan).font(kSansBold),
    // The lists stand above the labels whose boxes reach into them (Label21 over long1).
    choice("gg", 1800, 120, 735).at(0),
    choice("mm", 1800, 600, 735).at(0),
    choice("ss", 1800, 1080, 735).at(0),
    choice("long1", 2640, 120, 855).list(kSides).spoken("Este u Oeste 1º"),
    choice("gg", 1800, 1560, 735).at(1),
    choice("mm", 1800, 2070, 735).at(1),
    choice("ss", 1800, 2520, 735).at(1),
    choice("long2", 2640, 1560, 855).list(kSides).spoken("Este u Oeste 2º"),
    // The place to click: shapes and lines let a click through to the screen.
    shapeControl("Shape1", 5040, 2160, 495, 495).shape(ShapeKind::Square).filled(kYellow)
        .spoken("Calcular la diferencia"),
    note("Label10", "'Click' aquí para el resultado", 3960, 1920, 2655, 255, kYellow)
        .font({"MS Sans Serif", 8.25, Bold | Italic}),
    // The result is printed between these two lines.
    lineControl("Line1", 3360, 2900, 7080, 2900).outline(kCyan, 5),
    lineControl("Line2", 3360, 3340, 7080, 3340).outline(kCyan, 5),
    shapeControl("Shape2", 3360, 3540, 3735, 255).filled(kCyan).outline(kCyan, 5),
    button("Command2", "Indice", 370, 3480, 1095, 375).font(kSansBold).go(show(screens::kNumerinaIndex)),
    button("Command1", "Salir", 1500, 3480, 1095, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kDesign = numerinaScreen(screens::kTimeDifference, "Diferencias horarias", kControls)
                                     .withFore(kWhite)
                                     .withFont(kScreenFont);

// Each list holds every whole number of its range once, in increasing order.
constexpr int kLargestDegree = 180;
constexpr int kLargestMinute = 60;  // minutes and seconds alike

constexpr double kResultX = 3400;
constexpr double kResultY = 3000;

class TimeDifferenceScreen final : public Screen {
public:
    explicit TimeDifferenceScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        onLoad([this] { fillLists(); });
        onClick([this] { showDifference(); });
        placeForClick("Shape1");
    }

private:
    void fillLists()
    {
        for (int place = 0; place < 2; ++place) {
            fill(control("gg", place), kLargestDegree);
            fill(control("mm", place), kLargestMinute);
            fill(control("ss", place), kLargestMinute);
        }
    }

    static void fill(Control& list, int largest)
    {
        for (int n = 0; n <= largest; ++n)
            list.addItem(std::to_string(n));
    }

    // The picks of place 0 or 1; a list without a pick reads as the empty text.
    PlaceChoice place(int index, std::string_view side)
    {
        return {control("gg", index).text(), control("mm", index).text(), control("ss", index).text(),
                control(side).text()};
    }

    void showDifference()
    {
        const SolarTimeDifference d = timeDifference(place(0, "long1"), place(1, "long2"));
        cls();
        printAt(kResultX, kResultY, {d.hours, "horas ", d.minutes, "minutos ", d.seconds, "segundos"});
    }
};

}  // namespace

void registerTimeDifference(Runtime& runtime) { addScreen<TimeDifferenceScreen>(runtime, kDesign); }

}  // namespace tabulon
