// Numerina's confirmation and error screens (see shell/confirmation.h), one source each:
//
//   Form41  primes_error.cpp         the primes tool's list of causes
//   Form42  factorisation_error.cpp  the factorisation tool's error screen
//   Form45  pyramid_cancel.cpp       the pyramid calculator's cancel screen
//   Form46  polygon_reminder.cpp     the polygon tool's reminder
//   Form47  bicycle_reminder.cpp     the bicycle tool's reminder
//   Form50  coordinates_error.cpp    the coordinate tool's error screen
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

// Every time it comes to the top, the error screen of a Numerina tool (Form41, Form42) hides the
// program's cover and index and the tools that show it, so that "Indice" and "Repetir" bring
// back only the screen asked for. Hiding a screen creates it first, as every Hide does.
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
