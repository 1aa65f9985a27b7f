// A simple football-pool coupon ("Quiniela sencilla", Form44). Every time it comes to the top
// it fills a new coupon of 15 matches in 9 columns, built on the home-win sign "1": column k
// varies exactly k matches with a yellow "X" or "2", the varied matches being nine different
// rows drawn at random (toolbox/draws.h). Two reserve signs stand beside the columns.
//
// "REPETIR" hides and shows the screen, so it fills a new coupon; "INDICE" leaves it under the
// index.
#include <QFontMetricsF>
#include <QWidget>

#include <string>

#include "runtime/twips.h"
#include "toolbox/draws.h"
#include "toolbox/frame.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

// The frame of column k, around its fifteen signs.
constexpr ControlDesign columnFrame(std::string_view name, int left)
{
    return shapeControl(name, left, 500, 240, 3030).outline(kWhite);
}

// A text in a colour on the screen's navy, left-aligned.
constexpr ControlDesign colouredText(std::string_view name, std::string_view caption, int l, int t, int w, int h,
                                     Rgb colour)
{
    return label(name, caption, l, t, w, h).fore(colour).back(kNavy);
}

// clang-format off
constexpr ControlDesign kControls[] = {
    colouredText("Label4", "1   2   3   4   5   6   7   8   9", 1000, 107, 2700, 300, kYellow).font(kSansBold975),
    colouredText("Label1", "", 3720, 120, 1815, 255, kYellow),  // "Número de variantes" once filled
    colouredText("Label5", "Reservas", 3720, 480, 975, 255, kGreen).font(kSansBoldUnderlined),
    colouredText("Label2", "", 3720, 710, 975, 255, kGreen),  // the first reserve
    colouredText("Label3", "", 3720, 920, 975, 255, kGreen),  // the second reserve
    colouredText("Label6", "¡¡¡ Suerte !!!", 3720, 1680, 3375, 495, kCyan).centred().font(kSansBold24),
    colouredText("Label7", "REPETIR", 810, 3600, 1215, 255, kYellow).centred().font(kSansBold975)
        .go(hide(screens::kFootballPool), show(screens::kFootballPool)),
    colouredText("Label8", "INDICE", 2880, 3600, 1215, 255, kYellow).font(kSansBold975).go(show(screens::kNumerinaIndex)),
    colouredText("Label9", "SALIR", 5160, 3600, 1215, 255, kGreen).font(kSansBold975).go(end()),
    columnFrame("Shape1", 930),
    columnFrame("Shape2", 1240),
    columnFrame("Shape3", 1540),
    columnFrame("Shape6", 1830),
    columnFrame("Shape5", 2160),
    columnFrame("Shape4", 2435),
    columnFrame("Shape9", 2760),
    columnFrame("Shape8", 3060),
    columnFrame("Shape7", 3345),
};
// clang-format on

constexpr ScreenDesign kDesign
    = numerinaScreen(screens::kFootballPool, "Quiniela sencilla", kControls).withFore(kCyan).withFont(kSansBold);

// Column k (1 .. 9) at x = 1000 + 300 (k - 1); row i (1 .. 15) at y = 300 + 200 i.
constexpr double kFirstColumnX = 1000;
constexpr double kColumnStep = 300;
constexpr double kRowY = 300;
constexpr double kRowStep = 200;
constexpr Rgb kVariedColour = kYellow;
constexpr Rgb kHomeWinColour = kCyan;

class FootballPoolScreen final : public Screen {
public:
    explicit FootballPoolScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        onLoad([this] { alignHeading(); });
        onActivate([this] { fill(); });
    }

private:
    // The heading's digits stand over their columns: in the design's face a digit and the run
    // of three blanks after it made one column step; the stand-in face's blanks are narrower,
    // which would leave the 9 a column's width short. Its blanks are widened to the step.
    void alignHeading()
    {
        QWidget* heading = control("Label4").widget();
        QFont font = heading->font();
        const auto cell = [&font] {
            return QFontMetricsF(font).horizontalAdvance(QStringLiteral("1   2"))
                - QFontMetricsF(font).horizontalAdvance(QStringLiteral("2"));
        };
        const double step = kColumnStep / kTwipsPerPixel, before = cell();
        // How much a run of blanks grows with the spacing is the text engine's business:
        // measured, then set.
        font.setWordSpacing(1.0);
        const double perUnit = cell() - before;
        font.setWordSpacing(perUnit > 0 ? (step - before) / perUnit : 0.0);
        heading->setFont(font);
    }

    void fill()
    {
        cls();
        control("Label1").setCaption("Número de variantes");
        RandomSource random = randomSourceOf(runtime().services());
        const PoolCoupon coupon = fillPoolCoupon(random);
        for (int k = 1; k <= kPoolColumns; ++k)
            for (int i = 1; i <= kPoolRows; ++i)
                printSign(k, i, coupon.signs[std::size_t(k - 1)][std::size_t(i - 1)]);
        control("Label2").setCaption(std::string(1, coupon.reserves[0]));
        control("Label3").setCaption(std::string(1, coupon.reserves[1]));
    }

    void printSign(int column, int row, char sign)
    {
        setForeColor(sign == '1' ? kHomeWinColour : kVariedColour);
        printAt(kFirstColumnX + kColumnStep * (column - 1), kRowY + kRowStep * row, {std::string(1, sign)});
        setForeColor(kHomeWinColour);
    }
};

}  // namespace

void registerFootballPool(Runtime& runtime) { addScreen<FootballPoolScreen>(runtime, kDesign); }

}  // namespace tabulon
