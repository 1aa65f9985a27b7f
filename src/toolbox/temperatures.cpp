// Temperature conversion (Form18). A whole degree picked in one of the two one-row lists fills
// both value boxes and draws a red bar in each of the two thermometers (Celsius above,
// Fahrenheit below), erasing the previous bars; a value typed into one of the two free boxes at
// the bottom is converted into the other on a click into it, with no drawing. The conversions
// and the bars' ends are in toolbox/thermometers.h. No activation work: values and bars stay
// between visits.
#include "toolbox/frame.h"

#include <string>

#include "toolbox/screens.h"
#include "toolbox/thermometers.h"

namespace tabulon {

namespace {

constexpr ControlDesign mark(std::string_view name, std::string_view caption, int l, int t, int w)
{
    return label(name, caption, l, t, w, 255).fore(kYellow).back(kNavy).font(kSansBold);
}
constexpr ControlDesign bulb(std::string_view name, int top)
{
    return shapeControl(name, 120, top, 375, 495).shape(ShapeKind::Circle).filled(kRed).outline(kCyan, 3);
}
constexpr ControlDesign tube(std::string_view name, int top)
{
    return shapeControl(name, 240, top, 6855, 255).outline(kCyan, 3);
}
constexpr ControlDesign valueBox(std::string_view name, int top)
{
    return textBox(name, "", 6360, top, 735, 285).fore(kRed).font(kSansBold);
}

// clang-format off
constexpr ControlDesign kControls[] = {
    note("Label3", "Seleccione una temperatura y haga 'Click' sobre ella", 1200, 120, 4815, 495, kCyan).font(kSansBold),
    note("Label8", "Sólo aparecerá el gráfico desde Celsius -40 = Fahrenheit -40 hasta Celsius 105 = Fahrenheit 221",
         120, 360, 6975, 255, kWhite),
    note("Label9", "Puede convertir cualquier temperatura escribiéndola en alguna de las dos casillas de abajo y "
                   "haciendo 'Click' sobre la cifra ", 540, 600, 6015, 495, kGreen).font(kSansBold),
    note("Label1", "Celsius", 2235, 1155, 1215, 255, kYellow).font(kSansBold975),
    mark("Label4", "0º", 1440, 1200, 255),
    mark("Label6", "100º", 3840, 1200, 495),
    listBox("c", 5520, 1220, 735, 255).spoken("Elija grados Celsius"),
    valueBox("Text1", 1200).spoken("Grados Celsius"),
    bulb("Shape1", 1560),
    tube("Shape4", 1680),
    // The 0 and 100 marks, across both tubes.
    lineControl("Line1", 1500, 1560, 1500, 2760).outline(kYellow, 2),
    lineControl("Line2", 4005, 1560, 4005, 2760).outline(kYellow, 2),
    bulb("Shape3", 2280),
    tube("Shape2", 2400),
    note("Label2", "Fahrenheit", 2235, 2835, 1215, 255, kYellow).font(kSansBold975),
    mark("Label5", "0º", 1440, 2880, 255),
    mark("Label7", "100º", 3840, 2880, 495),
    listBox("f", 5520, 2900, 735, 255).spoken("Elija grados Fahrenheit"),
    valueBox("Text2", 2880).spoken("Grados Fahrenheit"),
    button("Command1", "Indice", 120, 3480, 1335, 375).font(kSansBold).go(show(screens::kNumerinaIndex)),
    textBox("Text3", "", 1560, 3480, 1215, 285).spoken("Convertir de Celsius"),
    note("Label10", "C", 2880, 3530, 135, 255, kYellow).font(kSansBold),
    note("Label11", "F", 3960, 3530, 135, 255, kYellow).font(kSansBold),
    textBox("Text4", "", 4200, 3480, 1215, 285).spoken("Convertir de Fahrenheit"),
    lineControl("Line3", 1600, 3840, 5400, 3840).outline(kCyan, 3),
    button("Command2", "Salir", 5565, 3480, 1575, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kDesign = numerinaScreen(screens::kTemperatures, "Conversión de temperaturas", kControls);

// The lists: every whole degree from the first to the last, ascending.
constexpr int kCelsiusFirst = -40, kCelsiusLast = 105;
constexpr int kFahrenheitFirst = -40, kFahrenheitLast = 221;

// The bars' heights, inside their tubes.
constexpr double kCelsiusBarTop = 1710, kCelsiusBarBottom = 1890;
constexpr double kFahrenheitBarTop = 2435, kFahrenheitBarBottom = 2615;

class TemperaturesScreen final : public Screen {
public:
    explicit TemperaturesScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        onLoad([this] {
            fill(control("c"), kCelsiusFirst, kCelsiusLast);
            fill(control("f"), kFahrenheitFirst, kFahrenheitLast);
        });
        on("c", [this] { showPick(pickCelsius(control("c").text())); });
        on("f", [this] { showPick(pickFahrenheit(control("f").text())); });
        on("Text3", [this] { convert("Text3", "Text4", fahrenheitText); });
        on("Text4", [this] { convert("Text4", "Text3", celsiusText); });
    }

private:
    // The screen never reports an error: a typed value beyond the number range, as read or as
    // converted, converts to nothing, and the other box keeps its text.
    void convert(std::string_view typed, std::string_view other, std::string (*conversion)(std::string_view))
    {
        try {
            control(other).setText(conversion(control(typed).text()));
        } catch (const RuntimeFailure&) { }
    }

    static void fill(Control& list, int first, int last)
    {
        for (int degrees = first; degrees <= last; ++degrees)
            list.addItem(std::to_string(degrees));
    }

    void showPick(const TemperaturePick& pick)
    {
        cls();
        control("Text1").setText(pick.celsius);
        control("Text2").setText(pick.fahrenheit);
        if (pick.bars) {
            box(kThermometerBarStart, kCelsiusBarTop, pick.bars->celsiusEnd, kCelsiusBarBottom, kRed);
            box(kThermometerBarStart, kFahrenheitBarTop, pick.bars->fahrenheitEnd, kFahrenheitBarBottom, kRed);
        }
    }
};

}  // namespace

void registerTemperatures(Runtime& runtime) { addScreen<TemperaturesScreen>(runtime, kDesign); }

}  // namespace tabulon
