// The factorisation's error screen (Form42): "Repetir" hides and shows the tool so that it
// asks again.
#include "toolbox/confirmation.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    confirmationQuestion("Label1", "¿ Ha tecleado bien un número inferior a 10.000 ?", 480, 1590, 6255, 255),
    confirmationQuestion("Label2", "Si quiere cancelar pulse Indice o Salir", 480, 1920, 6255, 255),
    choice("Command2", "Repetir", 135, 3270, 1215, 495).go(hide(screens::kFactorisation), show(screens::kFactorisation)),
    choice("Command3", "Indice", 3015, 3270, 1215, 495).go(show(screens::kNumerinaIndex)),
    choice("Command1", "Salir", 5895, 3270, 1215, 495).go(end()),
};
// clang-format on
constexpr ScreenDesign kDesign = confirmationScreen(screens::kFactorisationError, kControls);

}  // namespace

void registerFactorisationError(Runtime& runtime)
{
    runtime.add(kDesign, [](Runtime& rt) { return std::make_unique<NumerinaErrorScreen>(rt, kDesign); });
}

}  // namespace tabulon
