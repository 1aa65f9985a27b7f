// The factorisation tool of Numerina (Form12). Every time it comes to the top it clears its
// output, asks for a whole number below 10000, shows the answer as typed in Label2 and prints
// one line per prime power in the screen's fixed-pitch face, the factor 2 first (also with
// exponent 0), the primes right-aligned in a field of five characters:
//
//       2 elevado a 2
//       3 elevado a 1
//       7 elevado a 1
//      23 elevado a 1
//
// An odd prime gets the note "Es número primo" in cyan beside its first line, which a reader
// takes as a line of its own; from then on the screen prints in the darker green. The computation is in
// toolbox/prime_factors.h.
//
// An answer whose leading number is 0 (a cancel, an empty answer, "abc") and a text that is no
// number lead to the general retype screen, which lies over the tool, so "Volver" asks again. A
// number above 9999, or one with a decimal part, leads to the factorisation's error screen; the
// tool hides itself first, and the error screen's "Repetir" shows it again. "Repetir" here
// empties Label2 before the new question.
#include "names/shell.h"
#include "toolbox/frame.h"
#include "toolbox/prime_factors.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    label("Label2", "", 240, 300, 1215, 255).rightAligned().fore(kWhite).back(kNavy),
    label("Label1", "Los números muy elevados con pocos divisores tardan varios segundos", 120, 2880, 6975, 495)
        .centred().fore(kYellow).back(kNavy),
    button("Command3", "Repetir", 255, 3480, 1215, 375).font(kSansBold),
    button("Command2", "Indice", 3000, 3480, 1215, 375).font(kSansBold).go(show(screens::kNumerinaIndex)),
    button("Command1", "Salir", 5775, 3480, 1215, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kDesign = numerinaScreen(screens::kFactorisation, "Descomposición de un número", kControls)
                                     .withFore(kLime)
                                     .withFont(kCourierBold975);

// The lines start at x = 2300, the first at y = 300; the note stands to their right.
constexpr double kLinesX = 2300;
constexpr double kFirstLineY = 300;
constexpr double kNoteX = 4000;

class FactorisationScreen final : public Screen {
public:
    explicit FactorisationScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        onActivate([this] { run(); });
        // The activation that hiding and showing queue runs after this click, so Label2 is
        // already empty while the new question is open.
        on("Command3", [this] {
            hide();
            show();
            control("Label2").setCaption({});
        });
    }

private:
    void run()
    {
        cls();
        FactorsRun result;
        if (!ask(*this, kQuestion, [this, &result](std::string_view answer) {
                control("Label2").setCaption(std::string(answer));
                result = runFactorisation(answer);
            }))
            return;
        switch (result.outcome) {
        case FactorsOutcome::Zero: screen(screens::kRetype).show(); break;
        case FactorsOutcome::Refused:
            hide();
            screen(screens::kFactorisationError).show();
            break;
        case FactorsOutcome::Factored: printFactors(result.factors); break;
        }
    }

    void printFactors(const Factorisation& f)
    {
        printAt(kLinesX, kFirstLineY, {"    2 elevado a", f.twoExponent});
        for (const PrimePower& power : f.oddFactors) {
            setCurrentX(kLinesX);
            print({factorPrimePadding(power.prime), factorPrimeText(power.prime), " elevado a", power.exponent});
        }
        if (f.isOddPrime) {
            setForeColor(kCyan);
            printNoteAt(kNoteX, kFirstLineY, {"      Es número primo"});
            // Later runs print in the darker green too.
            setForeColor(kGreen);
        }
    }

    // A failure (a text that is no number, one too large to read) shows the general retype screen
    // over the tool.
    static constexpr Question kQuestion{
        .prompt = "Teclee el número inferior a 10000",
        .title = " Número a descomponer",
        .defaultAnswer = "1932",
        .x = 1155,
        .y = 2000,
        .onFailure = screens::kRetype,
    };
};

}  // namespace

void registerFactorisation(Runtime& runtime) { addScreen<FactorisationScreen>(runtime, kDesign); }

}  // namespace tabulon
