// The index of the sundial program (Form31), the entry to its two calculators.
#include "names/shell.h"
#include "runtime/runtime.h"
#include "runtime/screen_kit.h"
#include "sundials/frame.h"
#include "sundials/screens.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kSundialControls[] = {
    label("Label1",
          "Pulse Valores H para relojes horizontales o Valores V para relojes verticales, seleccione los valores "
          "de latitud y declinación, haga 'Click' sobre ellos, y 'Click' en 'Solución'",
          135, 825, 6975, 735)
        .centred().fore(kCyan).back(kNavy).font(kSansBold975),
    label("Label7", " Si no sabe cómo interpreter los datos, pulse Gráfico (H ó V), y después, Indice (H ó V)", 120,
          2070, 6975, 495)
        .centred().fore(kYellow).back(kNavy).font(kSansBold975),
    label("Label2",
          "No le extrañe que si en Valores V pide la solución sin haber introducudo ningún dato, le aparezca un "
          "resultado distinto de cero. El programa interpreta que al tratarse de un reloj vertical tiene que "
          "trabajar con la colatitud, y la colatitud de cero es 90º",
          240, 2910, 6735, 735)
        .centred().fore(kWhite).back(kNavy),
    button("Command1", "Valores H", 1417, 4395, 1095, 495).font(kSansBold).go(show(screens::kHorizontalValues)),
    button("Command2", "Valores V", 2617, 4395, 1095, 495).font(kSansBold).go(show(screens::kVerticalValues)),
    button("Command3", "Portada", 3817, 4395, 1095, 495).font(kSansBold).go(hide(screens::kSundialIndex), show(screens::kSundialCover)),
    button("Command4", "Salir", 5017, 4395, 1095, 495).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kSundials = sundialScreen(screens::kSundialIndex, "Relojes solares", kSundialControls);

}  // namespace

// Adds the index screen built above to the runtime. registerSundialScreens calls it second through
// kSources, right after the cover. From here, "Valores H" and "Valores V" show the horizontal or
// the vertical values screen but leave this one unhidden. "Portada" hides this screen before
// showing the cover, and "Salir" leaves through end(). Label2's warning follows from dialAngles:
// with nothing selected, the latitude is 0, and on the vertical plane phi becomes pi/2 - 0. So the
// vertical results are not zero.
void registerSundialIndex(Runtime& runtime) { runtime.add(kSundials); }

}  // namespace tabulon
