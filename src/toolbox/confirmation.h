// Numerina's confirmation and error screens (see shell/confirmation.h), one source each:
//
//   primes_error.cpp         the prime range's causes of failure
//   factorisation_error.cpp  the factorisation's error screen
//   pyramid_cancel.cpp       the pyramid calculator's cancel screen
//   polygon_reminder.cpp     the polygons' reminder to pick a number of sides
//   bicycle_reminder.cpp     the bicycles' reminder to pick both values
//   coordinates_error.cpp    the coordinate conversion's error screen
//
// They stand in Numerina's frame.
#pragma once

#include <span>

#include "runtime/runtime.h"
#include "shell/confirmation.h"
#include "toolbox/frame.h"
#include "toolbox/screens.h"

namespace tabulon {

// A confirmation screen in Numerina's frame.
constexpr ScreenDesign confirmationScreen(ScreenName name, std::span<const ControlDesign> controls)
{
    return numerinaScreen(name, kConfirmationTitle, controls);
}

// Every time it comes to the top, the error screen of a Numerina tool (the prime range's or the
// factorisation's) hides the program's cover and index and the tools that show it, so that
// "Indice" and "Repetir" bring back only the screen asked for. Hiding a screen creates it first,
// as every Hide does.
class NumerinaErrorScreen final : public Screen {
public:
    NumerinaErrorScreen(Runtime& runtime, const ScreenDesign& design) : Screen(runtime, design)
    {
        onActivate([this] { hideNumerina(); });
    }

private:
    static constexpr ScreenName kUnder[] = {screens::kNumerinaCover, screens::kNumerinaIndex,
                                            screens::kPyramidCalculator, screens::kPrimeRange, screens::kFactorisation};

    void hideNumerina()
    {
        for (auto name : kUnder)
            screen(name).hide();
    }
};

}  // namespace tabulon
