// Bicycle gearing (Form17): six small calculators, each in a frame of its own colour. The user
// picks two values in the calculator's one-row lists and clicks its white result box, which
// shows the third quantity (the sums are in toolbox/gearing.h); the sprocket and the chainring
// come rounded, with their unrounded value in a borderless box to the left.
//
// A calculator with a list left unchosen shows the reminder to pick both values and changes
// nothing; its "Repetir" brings the screen back as the user left it. The screen has no work of
// its own when it comes to the top: choices and results stay for as long as the application runs.
// A result box takes typing like any text box; the next computation replaces what it holds.
#include "toolbox/frame.h"

#include <string>
#include <string_view>

#include "toolbox/gearing.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

constexpr FontDesign kValueFont{"Courier New", 8.25, Bold};
constexpr Rgb kDarkRed = 0x800000;
constexpr Rgb kDarkGreen = 0x008000;
constexpr Rgb kPurple = 0xC000C0;

// The hints of the left column: centred, black on grey.
constexpr ControlDesign hint(std::string_view name, std::string_view caption, int top, int height)
{
    return label(name, caption, 75, top, 1815, height).centred().fore(kBlack).back(kGrey);
}
// A calculator's frame: a grey rectangle with a border of the calculator's colour.
constexpr ControlDesign gearFrame(std::string_view name, int l, int t, Rgb colour)
{
    return shapeControl(name, l, t, 2535, 1215).filled(kGrey).outline(colour, 2);
}
constexpr ControlDesign caption(std::string_view name, int index, std::string_view text, int l, int t)
{
    return label(name, text, l, t, 1485, 300).at(index).fore(kBlack).back(kGrey);
}
constexpr ControlDesign choices(std::string_view name, int index, int l, int t)
{
    return listBox(name, l, t, 780, 270).at(index).back(kGrey).font(kValueFont);
}
// A result box, named for what it computes from what.
constexpr ControlDesign result(std::string_view name, int l, int t, std::string_view computes)
{
    return textBox(name, "", l, t, 780, 360).fore(kRed).back(kWhite).font(kValueFont).spoken(computes);
}
// The unrounded teeth, beside the rounded ones.
constexpr ControlDesign theoretical(std::string_view name, int l, int t, int h, std::string_view spoken)
{
    return textBox(name, "", l, t, 615, h)
        .noBorder()
        .fore(kBlack)
        .back(kGrey)
        .font({"Arial", 8.25, Regular})
        .spoken(spoken);
}

// clang-format off
constexpr ControlDesign kControls[] = {
    hint("Label6", "Elija los valores  de un color, y haga 'Click' sobre las dos cifras y en la casilla en blanco",
         240, 855),
    hint("Label8", "El plato y piñón se dan redondeados, pero a la izquierda va el valor teórico", 1500, 855),
    hint("Label7", "Longitud de pedalada en metros, velocidad en kmts/h y ritmo en pedaladas por minuto.",
         2550, 975),

    gearFrame("Shape1", 1995, 30, kRed),  // development from chainring and sprocket
    caption("Label1", 1, "Plato", 2115, 180),
    choices("List2", 1, 3675, 120),
    caption("Label2", 1, "Piñón", 2115, 540),
    choices("List3", 1, 3675, 510),
    caption("Label3", 1, "Pedalada", 2115, 900),
    result("Text1", 3675, 825, "Calcular la pedalada con plato y piñón"),

    gearFrame("Shape2", 1995, 1350, kNavy),  // sprocket from chainring and development
    caption("Label1", 2, "Plato", 2115, 1500),
    choices("List2", 2, 3675, 1470),
    caption("Label3", 2, "Pedalada", 2115, 1860),
    choices("List4", 2, 3675, 1830),
    caption("Label2", 2, "Piñón", 2115, 2220),
    result("Text2", 3675, 2160, "Calcular el piñón con plato y pedalada"),
    theoretical("Text7", 3000, 2200, 240, "Piñón teórico"),

    gearFrame("Shape3", 1995, 2670, kDarkGreen),  // chainring from sprocket and development
    caption("Label2", 3, "Piñón", 2115, 2810),
    choices("List3", 3, 3675, 2790),
    caption("Label3", 3, "Pedalada", 2115, 3180),
    choices("List4", 3, 3675, 3150),
    caption("Label1", 3, "Plato", 2115, 3540),
    result("Text3", 3675, 3480, "Calcular el plato con piñón y pedalada"),
    theoretical("Text8", 3000, 3540, 210, "Plato teórico"),

    gearFrame("Shape4", 4635, 30, kBlue),  // speed from development and cadence
    caption("Label3", 0, "Pedalada", 4755, 180),
    choices("List4", 0, 6315, 150),
    caption("Label4", 0, "Ritmo", 4755, 540),
    choices("List5", 0, 6315, 510),
    caption("Label5", 0, "Velocidad", 4755, 900),
    result("Text4", 6315, 840, "Calcular la velocidad con pedalada y ritmo"),

    gearFrame("Shape5", 4635, 1350, kPurple),  // cadence from development and speed
    caption("Label3", 4, "Pedalada", 4755, 1500),
    choices("List4", 4, 6315, 1470),
    caption("Label5", 1, "Velocidad", 4755, 1860),
    choices("List6", 1, 6315, 1830),
    caption("Label4", 1, "Ritmo", 4755, 2220),
    result("Text5", 6315, 2160, "Calcular el ritmo con pedalada y velocidad"),

    gearFrame("Shape6", 4635, 2670, kDarkRed),  // development from cadence and speed
    caption("Label4", 2, "Ritmo", 4755, 2810),
    choices("List5", 2, 6315, 2790),
    caption("Label5", 2, "Velocidad", 4755, 3180),
    choices("List6", 2, 6315, 3150),
    caption("Label3", 5, "Pedalada", 4755, 3540),
    result("Text6", 6315, 3480, "Calcular la pedalada con ritmo y velocidad"),

    button("Command2", "Indice", 120, 3515, 855, 375).font(kSansBold).go(show(screens::kNumerinaIndex)),
    button("Command1", "Salir", 1020, 3515, 855, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kDesign = numerinaScreen(screens::kBicycles, "Bicicletas", kControls).withBack(kGrey);

// The lists' items: whole numbers from `first` to `last` in steps of `step`.
struct Choices {
    std::string_view list;
    int index;
    int first, last, step;
};
constexpr int kChainring[] = {35, 54, 1};
constexpr int kSprocket[] = {10, 30, 1};
constexpr int kDevelopment[] = {1, 15, 1};
constexpr int kCadence[] = {15, 150, 5};
constexpr int kSpeed[] = {10, 120, 5};
constexpr Choices choicesOf(std::string_view list, int index, const int (&range)[3])
{
    return {list, index, range[0], range[1], range[2]};
}
constexpr Choices kChoices[] = {
    choicesOf("List2", 1, kChainring),   choicesOf("List2", 2, kChainring),   choicesOf("List3", 1, kSprocket),
    choicesOf("List3", 3, kSprocket),    choicesOf("List4", 0, kDevelopment), choicesOf("List4", 2, kDevelopment),
    choicesOf("List4", 3, kDevelopment), choicesOf("List4", 4, kDevelopment), choicesOf("List5", 0, kCadence),
    choicesOf("List5", 2, kCadence),     choicesOf("List6", 1, kSpeed),       choicesOf("List6", 2, kSpeed),
};

struct ListName {
    std::string_view name;
    int index;
};
// A calculator: its result box, the box of the unrounded teeth (if any), its two lists in the
// order the sum takes them, and the sum.
struct Calculator {
    std::string_view result;
    std::string_view theoretical;
    ListName first, second;
    GearSum sum;
};
constexpr Calculator kCalculators[] = {
    {"Text1", {}, {"List2", 1}, {"List3", 1}, GearSum::Development},
    {"Text2", "Text7", {"List2", 2}, {"List4", 2}, GearSum::Sprocket},
    {"Text3", "Text8", {"List3", 3}, {"List4", 3}, GearSum::Chainring},
    {"Text4", {}, {"List4", 0}, {"List5", 0}, GearSum::Speed},
    {"Text5", {}, {"List4", 4}, {"List6", 1}, GearSum::Cadence},
    {"Text6", {}, {"List5", 2}, {"List6", 2}, GearSum::DevelopmentAtCadence},
};

class BicyclesScreen final : public Screen {
public:
    explicit BicyclesScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        onLoad([this] { fillLists(); });
        for (const Calculator& calculator : kCalculators)
            on(calculator.result, [this, &calculator] { solve(calculator); });
    }

private:
    void fillLists()
    {
        for (const Choices& c : kChoices) {
            Control& list = control(c.list, c.index);
            for (int value = c.first; value <= c.last; value += c.step)
                list.addItem(std::to_string(value));
        }
    }

    void solve(const Calculator& calculator)
    {
        const auto answer = solveGear(calculator.sum, control(calculator.first.name, calculator.first.index).text(),
                                      control(calculator.second.name, calculator.second.index).text());
        if (!answer) {
            screen(screens::kBicycleReminder).show();
            return;
        }
        control(calculator.result).setText(answer->shown);
        if (!calculator.theoretical.empty())
            control(calculator.theoretical).setText(answer->theoretical);
    }
};

}  // namespace

void registerBicycles(Runtime& runtime) { addScreen<BicyclesScreen>(runtime, kDesign); }

}  // namespace tabulon
