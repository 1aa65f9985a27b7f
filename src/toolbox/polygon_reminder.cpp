// The polygons' reminder to pick a number of sides (Form46). "Repetir" shows the polygon screen,
// which gives itself back its normal look.
#include "toolbox/confirmation.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    confirmationQuestion("Label1", "¿ Ha elegido el número de lados y hecho 'Click' sobre él ?", 1035, 1290, 5175,
                         255),
    choice("Command1", "Repetir", 1755, 2130, 3735, 495).go(show(screens::kPolygons)),
};
// clang-format on
constexpr ScreenDesign kDesign = confirmationScreen(screens::kPolygonReminder, kControls);

}  // namespace

void registerPolygonReminder(Runtime& runtime) { runtime.add(kDesign); }

}  // namespace tabulon
