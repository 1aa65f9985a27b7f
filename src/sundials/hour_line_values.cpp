// The hour-line values of horizontal (Form32) and of vertical sundials (Form35). The user picks
// a latitude and a declination in four one-row lists and clicks "Solución"; the screen prints
// the eleven hour lines, the substyle and the index in its monospaced font. The two screens
// differ only in their captions, in the chart that "Gráfico" opens and in the plane the values
// are computed for (the vertical one works with the colatitude).
//
// Coming to the top clears the printed values; the selections stay. "Imprimir" hides the lists,
// texts and buttons, prints the page and leaves only "Volver", which brings them back. A click
// on the white background prints the screen as it stands.
#include "sundials/frame.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/runtime.h"
#include "sundials/hour_lines.h"
#include "sundials/screens.h"

namespace tabulon {

namespace {

constexpr FontDesign kScreenFont = kCourierBold975;
constexpr FontDesign kChoiceFont = kSans;
constexpr FontDesign kButtonLabelFont{"Courier New", 12, Bold};

constexpr std::string_view kHelpText
    = "Se da la cotangente cuando la tangente \"se sale del papel\". Si quiere un reloj cuadrado, utilice los "
      "valores mitad de las cotangentes (los de la derecha). En ese caso solamente tiene que multiplicar todos los "
      "datos por el coeficiente que necesite según el tamaño que desee.Si quiere un reloj de 40 x 40 cmts "
      "multiplique los valores por 40 y tendrá en cmts los puntos a los que van a parar los trazos horarios.";
constexpr std::string_view kShapeText
    = "Si el reloj no va a ser cuadrado, considere los valores como funciones trigonométricas, que es lo que son.";

// The help beside the lists: centred, black on white.
constexpr ControlDesign helpText(std::string_view name, std::string_view caption, int l, int t, int h, FontDesign font)
{
    return label(name, caption, l, t, 3855, h).centred().fore(kBlack).back(kWhite).font(font);
}
constexpr ControlDesign choiceList(std::string_view name, int index, int l, int t)
{
    return listBox(name, l, t, 1455, 255).at(index).font(kChoiceFont);
}
constexpr ControlDesign navButton(std::string_view name, std::string_view caption, int l, NavStep step)
{
    return button(name, caption, l, 4635, 975, 375).face(kGrey).font(kSansBold).go(step);
}

// The controls of either screen; `intro` is Label1, `chart` the caption of Command1 and the
// screen it opens.
constexpr std::array<ControlDesign, 13> valueControls(std::string_view intro, std::string_view chart,
                                                      ScreenName chartScreen)
{
    return {
        choiceList("gg", 0, 120, 120),  // latitude degrees
        choiceList("mm", 0, 1605, 120),  // latitude minutes
        choiceList("gg", 1, 120, 450),  // declination degrees
        choiceList("mm", 1, 1605, 450),  // declination minutes
        helpText("Label1", intro, 3240, 120, 735, kSansBold975),
        helpText("Label2", kHelpText, 3240, 1320, 1935, kSansBold),
        helpText("Label3", kShapeText, 3270, 3675, 615, kSansBold),
        label("Label4", "Solución", 120, 4700, 1335, 300).centred().back(kYellow).font(kButtonLabelFont),
        label("Label5", "Imprimir", 1560, 4700, 1575, 300).centred().back(kLime).font(kButtonLabelFont),
        label("Label6", "Volver", 120, 4700, 1335, 300).invisible().border().centred().autoSized().back(kWhite),
        navButton("Command1", chart, 3390, show(chartScreen)),
        navButton("Command2", "Portada ", 4710, show(screens::kSundialCover)),
        navButton("Command3", "Salir", 6035, end()),
    };
}

constexpr auto kHorizontalControls
    = valueControls("En la página de Gráfico H (relojes horizontales) , se explica cómo debe interpretar estos datos.",
                    "Gráfico H", screens::kHorizontalCharts);
constexpr auto kVerticalControls
    = valueControls("En la página de Gráfico V (relojes verticales) , se explica cómo debe interpretar estos datos.",
                    "Gráfico V", screens::kVerticalCharts);

// The program's frame, 15 twips higher, white.
constexpr ScreenDesign valueScreen(ScreenName name, std::string_view title, std::span<const ControlDesign> controls)
{
    return sundialScreen(name, title, controls).at(1200, 1260, 7245, 5205).withBack(kWhite).withFont(kScreenFont);
}

constexpr ScreenDesign kHorizontal
    = valueScreen(screens::kHorizontalValues, "Valores reloj horizontal", kHorizontalControls);
constexpr ScreenDesign kVertical = valueScreen(screens::kVerticalValues, "Valores reloj vertical", kVerticalControls);

struct ChoiceList {
    std::string_view name;
    int index;
    std::string_view heading;
    int largest;
};
constexpr ChoiceList kChoiceLists[] = {
    {"gg", 0, "Grados latitud", 89},
    {"mm", 0, "Minutos latitud", 59},
    {"gg", 1, "Grados declin.", 35},
    {"mm", 1, "Minutos declin.", 59},
};

// What "Imprimir" hides and "Volver" shows again: all but the printed values.
constexpr std::pair<std::string_view, int> kHiddenForPrinting[] = {
    {"Command1", -1}, {"Command2", -1}, {"Command3", -1}, {"Label1", -1}, {"Label2", -1}, {"Label3", -1},
    {"Label4", -1},   {"Label5", -1},   {"gg", 0},        {"gg", 1},      {"mm", 0},      {"mm", 1},
};

class HourLineValuesScreen final : public Screen {
public:
    HourLineValuesScreen(Runtime& runtime, const ScreenDesign& design, DialPlane plane)
        : Screen(runtime, design), plane_(plane)
    {
        onLoad([this] { fillLists(); });
        onActivate([this] { cls(); });
        onClick([this] { printScreenImage(); });
        on("Label4", [this] { solve(); });
        on("Label5", [this] { printValues(); });
        on("Label6", [this] { restore(); });
    }

private:
    void fillLists()
    {
        for (const ChoiceList& list : kChoiceLists) {
            Control& c = control(list.name, list.index);
            for (std::string& item : choiceItems(list.heading, list.largest))
                c.addItem(std::move(item));
        }
    }

    void solve()
    {
        cls();
        const DialChoice choice{control("gg", 0).text(), control("mm", 0).text(), control("gg", 1).text(),
                                control("mm", 1).text()};
        for (const PrintedLine& line : hourLineValues(plane_, choice)) {
            setCurrentX(line.x);
            setCurrentY(line.y);
            print(std::vector<PrintItem>(line.items.begin(), line.items.end()));
        }
    }

    // The page shows the values alone; "Volver" takes the place of "Solución" once it has gone.
    void printValues()
    {
        showControls(false);
        if (!printScreenImage()) {
            showControls(true);  // a page that went nowhere leaves the screen as it was
            return;
        }
        control("Label6").setVisible(true);
    }

    void restore()
    {
        showControls(true);
        control("Label6").setVisible(false);
    }

    void showControls(bool shown)
    {
        for (const auto& [name, index] : kHiddenForPrinting)
            control(name, index).setVisible(shown);
    }

    DialPlane plane_;
};

}  // namespace

void registerHourLineValues(Runtime& runtime)
{
    runtime.add(kHorizontal, [](Runtime& rt) {
        return std::make_unique<HourLineValuesScreen>(rt, kHorizontal, DialPlane::Horizontal);
    });
    runtime.add(kVertical,
                [](Runtime& rt) { return std::make_unique<HourLineValuesScreen>(rt, kVertical, DialPlane::Vertical); });
}

}  // namespace tabulon
