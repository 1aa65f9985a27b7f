// The confirmation and error screens that tools show for an answer they cannot use. None
// reports the fault itself: each asks "¿ Ha tecleado bien ?" or "¿ Quiere cancelar ?" and offers
// the ways on. "Volver" hides the screen, which hands the activation back to the tool beneath,
// so the tool asks again; "Repetir" shows the tool (hiding it first where it must ask again);
// "Indice", "Cancelar" and "Salir" lead to an index or out.
//
//   Form19  general cancel-or-retype screen (Esc = "Volver")
//   Form41  the primes tool's list of causes      } both hide Numerina's cover, index and
//   Form42  the factorisation tool's error screen } tools each time they come to the top
//   Form45  the pyramid calculator's cancel screen
//   Form46  the polygon tool's reminder
//   Form47  the bicycle tool's reminder
//   Form48  the calendar tools' cancel-or-retype screen (Esc = "Salir"); hides Fechario's
//           index and the sundial cover once, when it is created
//   Form50  the coordinate tool's error screen
#include "runtime/screen_kit.h"

#include "runtime/runtime.h"

namespace tabulon {

namespace {

// A question: yellow, centred, bold, on the screen's blue.
constexpr ControlDesign ask(std::string_view name, std::string_view caption, int l, int t, int w, int h)
{
    return label(name, caption, l, t, w, h).centred().fore(kYellow).back(kNavy).font(kSansBold);
}
// A line of Form41's list, left-aligned.
constexpr ControlDesign cause(std::string_view name, std::string_view caption, int top, int width)
{
    return label(name, caption, 1455, top, width, 255).fore(kYellow).back(kNavy).font(kSansBold);
}
constexpr ControlDesign choice(std::string_view name, std::string_view caption, int l, int t, int w, int h)
{
    return button(name, caption, l, t, w, h).font(kSansBold);
}

constexpr ScreenDesign errorScreen(std::string_view name, std::span<const ControlDesign> controls, int left = 1215,
                                   int width = 7245)
{
    return {.name = name,
            .left = left,
            .top = 1545,
            .width = width,
            .height = 3915,
            .backColor = kNavy,
            .title = "¿ Ha tecleado bien ?",
            .controls = controls};
}

// ---- Form19 ----------------------------------------------------------------------------------

// clang-format off
constexpr ControlDesign kRetypeControls[] = {
    ask("Label2", "¿ Quiere cancelar ?", 480, 480, 6255, 255),
    // Numerina's index, also when a calendar tool showed this screen.
    choice("Command2", "Indice", 480, 1080, 2535, 495).font(kSansBold975).go(show("Form5")),
    choice("Command3", "Salir", 3720, 1080, 3015, 495).font(kSansBold975).go(end()),
    ask("Label1", "¿ Ha tecleado bien ?", 480, 2160, 6255, 255),
    choice("Command1", "Volver", 480, 2760, 6255, 495).font(kSansBold975).cancel().go(hide("Form19")),
};
// clang-format on
constexpr ScreenDesign kRetype = errorScreen("Form19", kRetypeControls);

// The screen has an activation handler of its own, with no work in it: coming to the top is
// recorded like any other screen's activation.
class RetypeScreen final : public Screen {
public:
    explicit RetypeScreen(Runtime& runtime) : Screen(runtime, kRetype)
    {
        onActivate([] {});
    }
};

// ---- Form41 and Form42 -----------------------------------------------------------------------

// clang-format off
constexpr ControlDesign kPrimesControls[] = {
    cause("Label1", "¿Ha tecleado bien?", 330, 2895).font(kSansBold975),
    cause("Label2", "Posibles causas de que no haya funcionado el programa:", 690, 4935),
    cause("Label3", "1.- Límite inferior par", 1050, 4455),
    cause("Label4", "2.- Inferior mayor que el superior", 1410, 4455),
    cause("Label5", "3.- Alguno negativo", 1770, 4455),
    cause("Label6", "4.- Separación mayor de 700 números", 2130, 4455),
    cause("Label7", "5.- Alguno de los dos de más de cinco dígitos", 2490, 4455),
    choice("Command2", "Repetir", 255, 3090, 1215, 495).go(hide("Form10"), show("Form10")),
    choice("Command3", "Indice", 3015, 3090, 1215, 495).go(show("Form5")),
    choice("Command1", "Salir", 5775, 3090, 1215, 495).go(end()),
};
// clang-format on
constexpr ScreenDesign kPrimes = errorScreen("Form41", kPrimesControls);

// clang-format off
constexpr ControlDesign kFactorsControls[] = {
    ask("Label1", "¿ Ha tecleado bien un número inferior a 10.000 ?", 480, 1590, 6255, 255),
    ask("Label2", "Si quiere cancelar pulse Indice o Salir", 480, 1920, 6255, 255),
    choice("Command2", "Repetir", 135, 3270, 1215, 495).go(hide("Form12"), show("Form12")),
    choice("Command3", "Indice", 3015, 3270, 1215, 495).go(show("Form5")),
    choice("Command1", "Salir", 5895, 3270, 1215, 495).go(end()),
};
// clang-format on
constexpr ScreenDesign kFactors = errorScreen("Form42", kFactorsControls);

// Every time it comes to the top, the error screen of a Numerina tool hides the program's cover
// and index and the tools that show it, so that "Indice" and "Repetir" bring back only the
// screen asked for. Hiding a screen creates it first, as every Hide does.
class NumerinaErrorScreen final : public Screen {
public:
    NumerinaErrorScreen(Runtime& runtime, const ScreenDesign& design) : Screen(runtime, design)
    {
        onActivate([this] { hideNumerina(); });
    }

private:
    static constexpr std::string_view kUnder[] = {"Form4", "Form5", "Form9", "Form10", "Form12"};

    void hideNumerina()
    {
        for (auto name : kUnder)
            if (runtime().knows(name))
                screen(name).hide();
    }
};

// ---- Form45, Form46, Form47 ------------------------------------------------------------------

// clang-format off
constexpr ControlDesign kPyramidControls[] = {
    ask("Label2", "¿ Quiere cancelar ?", 1815, 960, 3615, 255).fore(kGreen),
    choice("Command2", "Cancelar", 1815, 1440, 3615, 375).go(show("Form6")),
    ask("Label1", "¿ Ha tecleado bien ?", 1815, 2130, 3615, 255).font(kSansBold975),
    choice("Command1", "Volver", 1815, 2610, 3615, 375).go(hide("Form45")),
};
// clang-format on
constexpr ScreenDesign kPyramid = errorScreen("Form45", kPyramidControls);

// "Repetir" shows the polygon screen; the polygon screen gives itself back its normal look.
// clang-format off
constexpr ControlDesign kPolygonControls[] = {
    ask("Label1", "¿ Ha elegido el número de lados y hecho 'Click' sobre él ?", 1035, 1290, 5175, 255),
    choice("Command1", "Repetir", 1755, 2130, 3735, 495).go(show("Form15")),
};
// clang-format on
constexpr ScreenDesign kPolygon = errorScreen("Form46", kPolygonControls);

// clang-format off
constexpr ControlDesign kBicycleControls[] = {
    ask("Label1", "¿ Ha hecho 'Click' en las dos casillas superiores ?", 75, 1410, 6975, 255),
    choice("Command3", "Repetir", 2955, 2010, 1215, 375).go(show("Form17")),
    choice("Command1", "Indice", 75, 3330, 975, 375).go(show("Form5")),
    choice("Command2", "Salir", 6195, 3330, 975, 375).go(end()),
};
// clang-format on
constexpr ScreenDesign kBicycle = errorScreen("Form47", kBicycleControls);

// ---- Form48 ----------------------------------------------------------------------------------

// clang-format off
constexpr ControlDesign kCalendarControls[] = {
    ask("Label2", "¿ Quiere cancelar ?", 2280, 720, 1695, 255),
    choice("Command1", "Indice", 1403, 1320, 1215, 375).go(show("Form13")),
    // Esc clicks "Salir" here, and so ends the application.
    choice("Command2", "Salir", 3563, 1320, 1215, 375).cancel().go(end()),
    ask("Label1", "¿ Ha tecleado bien ?", 2220, 2280, 1815, 255),
    choice("Command3", "Volver", 2520, 2880, 1215, 375).go(hide("Form48")),
};
// clang-format on
constexpr ScreenDesign kCalendar{
    .name = "Form48",
    .left = 1665,
    .top = 1545,
    .width = 6180,
    .height = 4095,
    .backColor = kNavy,
    .title = "¿ Ha tecleado bien ?",
    .controls = kCalendarControls,
};

// Created by its first showing, it clears away Fechario's index and the sundial cover that may
// lie under the calendar tools; later showings leave them (the tools hide the index themselves).
class CalendarErrorScreen final : public Screen {
public:
    explicit CalendarErrorScreen(Runtime& runtime) : Screen(runtime, kCalendar)
    {
        onLoad([this] {
            screen("Form13").hide();
            screen("Form30").hide();
        });
    }
};

// ---- Form50 ----------------------------------------------------------------------------------

// clang-format off
constexpr ControlDesign kCoordinatesControls[] = {
    ask("Label1", "¿ Ha tecleado bien ?", 2400, 1680, 2415, 255),
    choice("Command1", "Repetir", 795, 2400, 1215, 495).go(show("Form49")),
    choice("Command2", "Indice", 3015, 2400, 1215, 495).go(show("Form5")),
    choice("Command3", "Salir", 5235, 2400, 1215, 495).go(end()),
};
// clang-format on
constexpr ScreenDesign kCoordinates = errorScreen("Form50", kCoordinatesControls, 1230, 7230);

}  // namespace

void registerConfirmations(Runtime& runtime)
{
    runtime.add(kRetype.name, [](Runtime& rt) { return std::make_unique<RetypeScreen>(rt); });
    for (const ScreenDesign* design : {&kPrimes, &kFactors})
        runtime.add(design->name, [design](Runtime& rt) { return std::make_unique<NumerinaErrorScreen>(rt, *design); });
    runtime.add(kPyramid);
    runtime.add(kPolygon);
    runtime.add(kBicycle);
    runtime.add(kCalendar.name, [](Runtime& rt) { return std::make_unique<CalendarErrorScreen>(rt); });
    runtime.add(kCoordinates);
}

}  // namespace tabulon
