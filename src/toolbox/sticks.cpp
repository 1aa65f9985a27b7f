// The sticks game ("Juego de los palillos", Form53) for two players, red and blue, at one
// mouse. Twenty-five sticks stand in rows of 9, 7, 5, 3 and 1; a click on a stick takes it
// away. The players keep the rules themselves, as the two notices say (one, several or all
// sticks of one row a move; whoever has to take the last stick loses), and press the square of
// their colour at the end of a move, which names the other player in the turn notice. The
// screen checks none of it: it counts no moves and detects no end.
//
// The board is the sticks' visibility and the turn notice; it stays as it was left while the
// screen is hidden, for the screen has no activation work. "REPETIR" sets the sticks up
// again and leaves the turn notice as it stands.
#include <array>
#include <string_view>

#include "toolbox/frame.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

constexpr Rgb kStickColour = 0xFFC080;

// The sticks row by row, from the left: 315, 765, 1215, ... 450 twips apart.
constexpr int kRows = 5;
constexpr std::array<int, kRows> kRowLengths = {9, 7, 5, 3, 1};
constexpr std::array<int, kRows> kRowTops = {210, 930, 1650, 2370, 3090};
constexpr int kSticks = 25;
constexpr std::string_view kStickNames[kSticks] = {
    "Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label30",  //
    "Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",  "Label7",  //
    "Label8",  "Label9",  "Label10", "Label11", "Label12",  //
    "Label13", "Label14", "Label15",  //
    "Label16",  //
};

constexpr FontDesign kCommandFont = kSansBold135;

// clang-format off
constexpr ControlDesign kOtherControls[] = {
    note("Label17", "Cada jugador puede borrar, en cada jugada,  uno, varios, o todos los palillos de una misma fila",
         4875, 210, 2055, 975, kCyan).font(kSansBold),
    note("Label31", "Pulse el rojo cuando termine la jugada el jugador rojo, y el azul cuando termine el jugador azul",
         5115, 1290, 1575, 1215, kYellow).font(kSansBold).transparent(),
    label("Label32", "", 4935, 2370, 255, 255).back(kRed).spoken("Termina el rojo"),  // the red square
    label("Label33", "", 6615, 2370, 255, 255).back(kCyan).spoken("Termina el azul"),  // the blue square
    label("Label34", "Juega el rojo", 4935, 2730, 1935, 290).centred().fore(kRed).back(kWhite).font(kSansBold975),
    note("Label18", "Pierde el que tenga que borrar el último palillo", 5115, 3090, 1575, 615, kCyan).font(kSansBold),
    note("Label19", "REPETIR", 915, 3270, 1335, 375, kYellow).font(kCommandFont),
    note("Label20", "INDICE", 2475, 3270, 1095, 375, kYellow).font(kCommandFont).go(show(screens::kNumerinaIndex)),
    note("Label21", "SALIR", 3915, 3270, 855, 375, kYellow).font(kCommandFont).go(end()),
};
// clang-format on

constexpr auto kControls = [] {
    std::array<ControlDesign, kSticks + std::size(kOtherControls)> all{};
    std::size_t n = 0;
    for (int row = 0; row < kRows; ++row)
        for (int i = 0; i < kRowLengths[std::size_t(row)]; ++i, ++n)
            all[n] = label(kStickNames[n], "", 315 + 450 * i, kRowTops[std::size_t(row)], 135, 495).back(kStickColour);
    for (const ControlDesign& c : kOtherControls)
        all[n++] = c;
    return all;
}();

constexpr ScreenDesign kDesign = numerinaScreen(screens::kSticks, "Juego de los palillos", kControls);

class SticksScreen final : public Screen {
public:
    explicit SticksScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        for (const std::string_view stick : kStickNames)
            on(stick, [this, stick] { control(stick).setVisible(false); });
        for (int row = 0, n = 0; row < kRows; ++row)
            for (int i = 0; i < kRowLengths[std::size_t(row)]; ++i, ++n)
                spokenName(kStickNames[n], QStringLiteral("Palillo %1 de la fila %2").arg(i + 1).arg(row + 1));
        on("Label32", [this] { turnNotice("Juega el azul", kNavy); });
        on("Label33", [this] { turnNotice("Juega el rojo", kRed); });
        on("Label19", [this] { setUp(); });
    }

private:
    void turnNotice(const char* caption, Rgb colour)
    {
        Control& notice = control("Label34");
        notice.setCaption(caption);
        notice.setForeColor(colour);
    }

    void setUp()
    {
        for (const std::string_view stick : kStickNames)
            control(stick).setVisible(true);
    }
};

}  // namespace

void registerSticks(Runtime& runtime) { addScreen<SticksScreen>(runtime, kDesign); }

}  // namespace tabulon
