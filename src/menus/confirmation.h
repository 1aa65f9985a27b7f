// The confirmation and error screens that tools show for an answer they cannot use. None
// reports the fault itself: each asks "¿ Ha tecleado bien ?" or "¿ Quiere cancelar ?" and offers
// the ways on. "Volver" hides the screen, which hands the activation back to the tool beneath,
// so the tool asks again; "Repetir" shows the tool (hiding it first where it must ask again);
// "Indice", "Cancelar" and "Salir" lead to an index or out. One source per screen:
//
//   Form19  retype.cpp               general cancel-or-retype screen (Esc = "Volver")
//   Form41  primes_error.cpp         the primes tool's list of causes
//   Form42  factorisation_error.cpp  the factorisation tool's error screen
//   Form45  pyramid_cancel.cpp       the pyramid calculator's cancel screen
//   Form46  polygon_reminder.cpp     the polygon tool's reminder
//   Form47  bicycle_reminder.cpp     the bicycle tool's reminder
//   Form48  calendar_retype.cpp      the calendar tools' cancel-or-retype screen (Esc = "Salir")
//   Form50  coordinates_error.cpp    the coordinate tool's error screen
//
// They stand in the frame of the program they serve (Numerina's, or Fechario's for Form48)
// under one title, and write their questions and choices alike.
#pragma once

#include <span>
#include <string_view>

#include "menus/screens.h"
#include "runtime/runtime.h"
#include "runtime/screen_kit.h"
#include "toolbox/frame.h"
#include "toolbox/screens.h"

namespace tabulon {

inline constexpr std::string_view kConfirmationTitle = "¿ Ha tecleado bien ?";

// A confirmation screen in Numerina's frame.
constexpr ScreenDesign confirmationScreen(ScreenName name, std::span<const ControlDesign> controls)
{
    return numerinaScreen(name, kConfirmationTitle, controls);
}

// A question: yellow, centred, bold, on the screen's blue.
constexpr ControlDesign confirmationQuestion(std::string_view name, std::string_view caption, int l, int t, int w,
                                             int h)
{
    return note(name, caption, l, t, w, h, kYellow).font(kSansBold);
}

// A way on: a bold button.
constexpr ControlDesign choice(std::string_view name, std::string_view caption, int l, int t, int w, int h)
{
    return button(name, caption, l, t, w, h).font(kSansBold);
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
            if (runtime().knows(name))
                screen(name).hide();
    }
};

}  // namespace tabulon
