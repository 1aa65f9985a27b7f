// What the confirmation and error screens have in common, in every program: tools show them for
// an answer they cannot use. None reports the fault itself: each asks "¿ Ha tecleado bien ?" or
// "¿ Quiere cancelar ?" and offers the ways on. "Volver" hides the screen, which hands the
// activation back to the tool beneath, so the tool asks again; "Repetir" shows the tool (hiding
// it first where it must ask again); "Indice", "Cancelar" and "Salir" lead to an index or out.
// They stand in the frame of the program they serve under one title, and write their questions
// and choices alike.
#pragma once

#include <string_view>

#include "runtime/screen_kit.h"

namespace tabulon {

inline constexpr std::string_view kConfirmationTitle = "¿ Ha tecleado bien ?";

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

}  // namespace tabulon
