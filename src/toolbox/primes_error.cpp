// The prime range's error screen (Form41), which lists the possible causes: "Repetir" hides and
// shows the tool so that it asks again.
#include "toolbox/confirmation.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

// A line of the list, left-aligned.
constexpr ControlDesign cause(std::string_view name, std::string_view caption, int top, int width)
{
    return label(name, caption, 1455, top, width, 255).fore(kYellow).back(kNavy).font(kSansBold);
}

// clang-format off
constexpr ControlDesign kControls[] = {
    cause("Label1", "¿Ha tecleado bien?", 330, 2895).font(kSansBold975),
    cause("Label2", "Posibles causas de que no haya funcionado el programa:", 690, 4935),
    cause("Label3", "1.- Límite inferior par", 1050, 4455),
    cause("Label4", "2.- Inferior mayor que el superior", 1410, 4455),
    cause("Label5", "3.- Alguno negativo", 1770, 4455),
    cause("Label6", "4.- Separación mayor de 700 números", 2130, 4455),
    cause("Label7", "5.- Alguno de los dos de más de cinco dígitos", 2490, 4455),
    choice("Command2", "Repetir", 255, 3090, 1215, 495).go(hide(screens::kPrimeRange), show(screens::kPrimeRange)),
    choice("Command3", "Indice", 3015, 3090, 1215, 495).go(show(screens::kNumerinaIndex)),
    choice("Command1", "Salir", 5775, 3090, 1215, 495).go(end()),
};
// clang-format on
constexpr ScreenDesign kDesign = confirmationScreen(screens::kPrimeRangeError, kControls);

}  // namespace

void registerPrimesError(Runtime& runtime)
{
    runtime.add(kDesign, [](Runtime& rt) { return std::make_unique<NumerinaErrorScreen>(rt, kDesign); });
}

}  // namespace tabulon
