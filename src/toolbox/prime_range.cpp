// The primes generator of Numerina (Form10). Every time it comes to the top it clears its
// output, asks for two limits "lower,upper" of at most five digits and lists the primes above
// the lower limit and up to the upper one, at most 700 numbers ahead, in fourteen columns of
// one 50-number band each (the computation is in toolbox/primes.h). The labels above the
// listing recall Goldbach's conjecture; nothing computes it.
//
// Limits it refuses lead to its error screen, which lists the possible causes; an even or missing
// lower limit is answered on the screen itself; a limit too large to be read leads to the general
// retype screen. "Repetir" hides and shows the screen, so it asks again; "Indice" leaves it under
// the index.

#include "names/shell.h"
#include "toolbox/frame.h"
#include "toolbox/primes.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

constexpr ControlDesign heading(std::string_view name, std::string_view caption, int l, int t, int w, int h, Rgb colour)
{
    return label(name, caption, l, t, w, h).centred().fore(colour).back(kNavy).font(kSansBold);
}

// clang-format off
constexpr ControlDesign kControls[] = {
    heading("Label2",
            "Elija límites de menos de seis cifras y separados por un máximo de 700 números     "
            "EL LÍMITE INFERIOR DEBE SER IMPAR",
            240, 0, 6855, 375, kCyan),
    heading("Label4", "Los números de cinco cifras pueden tardar algo", 120, 360, 6975, 200, kGreen),
    heading("Label1",
            "La conjetura de Goldbach es una de las verdades indemostrables hasta el momento:       "
            "TODO NÚMERO PAR ES SUMA DE DOS NÚMEROS PRIMOS",
            0, 540, 7215, 375, kYellow),
    button("Command3", "Repetir", 2055, 3435, 1215, 375).font(kSansBold).go(hide(screens::kPrimeRange), show(screens::kPrimeRange)),
    button("Command4", "Indice", 3975, 3435, 1215, 375).font(kSansBold).go(show(screens::kNumerinaIndex)),
    button("Command1", "Salir", 5895, 3435, 1215, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kDesign
    = numerinaScreen(screens::kPrimeRange, "Generador de números primos", kControls).withFore(kWhite);

// The listing: column k at x = 500k, its rows 200 twips apart from y = 1000. Fourteen rows at
// most (3 .. 47 for the lower limit 1), so the lowest is y = 3600 and nothing scrolls.
constexpr double kColumnWidth = 500;
constexpr double kFirstRowY = 1000;
constexpr double kRowHeight = 200;
// The answer to an even or missing lower limit, under the listing's place.
constexpr double kEvenMessageX = 300;
constexpr double kEvenMessageY = 3390;

class PrimeRangeScreen final : public Screen {
public:
    explicit PrimeRangeScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        onActivate([this] { run(); });
    }

private:
    void run()
    {
        cls();
        PrimesRun result;
        // A limit too large to be read shows the general retype screen.
        if (!ask(*this, kQuestion, [&result](std::string_view answer) { result = runPrimes(answer); }))
            return;
        switch (result.outcome) {
        case PrimesOutcome::Rejected:
            hide();
            screen(screens::kPrimeRangeError).show();
            break;
        case PrimesOutcome::EvenLower:
            printAt(kEvenMessageX, kEvenMessageY, {"El primero nulo o par"});
            print({"  o sin coma de separación"});
            break;
        case PrimesOutcome::Listed:
            for (const ListedPrime& p : result.primes)
                printAt(kColumnWidth * p.column, kFirstRowY + kRowHeight * p.row, {p.value});
            break;
        }
    }

    static constexpr Question kQuestion{
        .prompt = "Escriba los límites DE HASTA CINCO CIFRAS y separados por menos de 701 números. Si los "
                  "límites están más separados, sólo aparecerán los primos comprendidos en los 700 siguientes "
                  "al límite inferior. EL LÍMITE INFERIOR DEBE SER  IMPAR. Sepárelos con una coma, sin "
                  "espacios ni puntos.",
        .title = " Límites",
        .defaultAnswer = "23,723",
        .x = 1155,
        .y = 2500,
        .onFailure = screens::kRetype,
    };
};

}  // namespace

void registerPrimeRange(Runtime& runtime) { addScreen<PrimeRangeScreen>(runtime, kDesign); }

}  // namespace tabulon
