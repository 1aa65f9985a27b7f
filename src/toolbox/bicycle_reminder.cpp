// The bicycles' reminder to pick both values (Form47): "Repetir" shows the bicycle screen again.
#include "toolbox/confirmation.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    confirmationQuestion("Label1", "¿ Ha hecho 'Click' en las dos casillas superiores ?", 75, 1410, 6975, 255),
    choice("Command3", "Repetir", 2955, 2010, 1215, 375).go(show(screens::kBicycles)),
    choice("Command1", "Indice", 75, 3330, 975, 375).go(show(screens::kNumerinaIndex)),
    choice("Command2", "Salir", 6195, 3330, 975, 375).go(end()),
};
// clang-format on
constexpr ScreenDesign kDesign = confirmationScreen(screens::kBicycleReminder, kControls);

}  // namespace

void registerBicycleReminder(Runtime& runtime) { runtime.add(kDesign); }

}  // namespace tabulon
