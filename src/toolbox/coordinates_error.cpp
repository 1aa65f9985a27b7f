// The coordinate conversion's error screen (Form50): "Repetir" shows the tool again.
#include "toolbox/confirmation.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    confirmationQuestion("Label1", "¿ Ha tecleado bien ?", 2400, 1680, 2415, 255),
    choice("Command1", "Repetir", 795, 2400, 1215, 495).go(show(screens::kCoordinates)),
    choice("Command2", "Indice", 3015, 2400, 1215, 495).go(show(screens::kNumerinaIndex)),
    choice("Command3", "Salir", 5235, 2400, 1215, 495).go(end()),
};
// clang-format on
// Numerina's frame, its left edge 15 twips further right.
constexpr ScreenDesign kDesign = confirmationScreen(screens::kCoordinatesError, kControls).at(1230, 1545, 7230, 3915);

}  // namespace

void registerCoordinatesError(Runtime& runtime) { runtime.add(kDesign); }

}  // namespace tabulon
