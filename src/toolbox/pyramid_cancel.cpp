// The pyramid calculator's cancel screen (Form45): "Cancelar" leads to the pyramid index,
// "Volver" hides the screen so that the calculator asks again.
#include "toolbox/confirmation.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    confirmationQuestion("Label2", "¿ Quiere cancelar ?", 1815, 960, 3615, 255).fore(kGreen),
    choice("Command2", "Cancelar", 1815, 1440, 3615, 375).go(show(screens::kPyramidIndex)),
    confirmationQuestion("Label1", "¿ Ha tecleado bien ?", 1815, 2130, 3615, 255).font(kSansBold975),
    choice("Command1", "Volver", 1815, 2610, 3615, 375).go(hide(screens::kPyramidCancel)),
};
// clang-format on
constexpr ScreenDesign kDesign = confirmationScreen(screens::kPyramidCancel, kControls);

}  // namespace

void registerPyramidCancel(Runtime& runtime) { runtime.add(kDesign); }

}  // namespace tabulon
