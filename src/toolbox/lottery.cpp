// Numbers for the lottery ("Números para la Loto", Form14). Every time it comes to the top it
// draws six different numbers from 1 to 49 and shows them, unsorted, in six boxes. The numbers
// are cut out of the digits of one random value (toolbox/draws.h); a value that does not give
// six good ones is thrown away and the generator re-seeded from the clock for the next.
//
// "Repetir" hides and shows the screen, so it draws again; "Indice" hides it before it shows
// the index, so that it cannot come back by itself when the index is hidden.
#include <string>

#include "core/values.h"
#include "toolbox/draws.h"
#include "toolbox/frame.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

constexpr FontDesign kNumberFont{"Arial", 27.75, Bold};

// The six boxes, 1200 twips apart; empty until the first draw.
constexpr ControlDesign numberBox(std::string_view name, int left)
{
    return label(name, "", left, 1320, 855, 700).centred().border().fore(kRed).back(kPaleCyan).font(kNumberFont);
}

constexpr std::string_view kBoxNames[kLotteryNumbers] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};

// clang-format off
constexpr ControlDesign kControls[] = {
    numberBox(kBoxNames[0], 195),
    numberBox(kBoxNames[1], 1395),
    numberBox(kBoxNames[2], 2595),
    numberBox(kBoxNames[3], 3795),
    numberBox(kBoxNames[4], 4995),
    numberBox(kBoxNames[5], 6195),
    button("Command2", "Repetir", 240, 3360, 1215, 375).font(kSansBold).go(hide(screens::kLottery), show(screens::kLottery)),
    button("Command3", "Indice", 3060, 3360, 1215, 375).font(kSansBold).go(hide(screens::kLottery), show(screens::kNumerinaIndex)),
    button("Command1", "Salir", 5880, 3360, 1215, 375).font(kSansBold).go(end()),
};
// clang-format on

// Nothing is printed on the screen; its colour and face are those of its design.
constexpr ScreenDesign kDesign = numerinaScreen(screens::kLottery, "Números para la Loto", kControls)
                                     .withFore(kCyan)
                                     .withFont({"Courier New", 32.25, Bold});

class LotteryScreen final : public Screen {
public:
    explicit LotteryScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        onActivate([this] { draw(); });
    }

private:
    void draw()
    {
        cls();
        RandomSource random = randomSourceOf(runtime().services());
        const LotteryDraw drawn = drawLottery(random);
        for (std::size_t i = 0; i < drawn.numbers.size(); ++i)
            control(kBoxNames[i]).setCaption(numberText(drawn.numbers[i]));
    }
};

}  // namespace

void registerLottery(Runtime& runtime) { addScreen<LotteryScreen>(runtime, kDesign); }

}  // namespace tabulon
