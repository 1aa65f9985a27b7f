// Numerina's indices: the index of its tools (Form5), and the index of the pyramid screens
// (Form6), a second level under the first. Every entry only shows its tool; the screen left
// behind stays visible under it.
#include "names/alarm.h"
#include "names/shell.h"
#include "runtime/runtime.h"
#include "runtime/screen_kit.h"
#include "toolbox/frame.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

// ---- The index of Numerina -------------------------------------------------------------------

constexpr ControlDesign numerinaEntry(std::string_view name, std::string_view caption, int top, int width,
                                      ScreenName tool)
{
    // Each entry is a cyan, bold label at x = 2040 and 255 twips high whose click only shows its
    // tool, without hiding the index, so the index stays under the tool. The entries are placed
    // 345 or 360 twips apart (tops 120, 465, 825, 1170 ...). The last three have narrower widths
    // (3495, 3615, 3375), clear of the buttons at x = 5640 that start at y = 3000.
    return label(name, caption, 2040, top, width, 255).fore(kCyan).back(kNavy).font(kSansBold).go(show(tool));
}

// clang-format off
constexpr ControlDesign kNumerinaControls[] = {
    numerinaEntry("Label2", "Pirámide de Jufu (Keops)", 120, 4095, screens::kPyramidIndex),
    numerinaEntry("Label1", "Generador de números primos hasta 99999", 465, 4095, screens::kPrimeRange),
    numerinaEntry("Label3", "Descomposición de un número hasta 9999", 825, 4095, screens::kFactorisation),
    numerinaEntry("Label4", "Números para la Loto", 1170, 4095, screens::kLottery),
    numerinaEntry("Label5", "Polígonos regulares", 1515, 4095, screens::kPolygons),
    numerinaEntry("Label6", "Diferencias horarias", 1875, 4095, screens::kTimeDifference),
    numerinaEntry("Label7", "Bicicletas", 2220, 4095, screens::kBicycles),
    numerinaEntry("Label8", "Conversión de temperaturas", 2565, 4095, screens::kTemperatures),
    numerinaEntry("Label10", "Quiniela sencilla", 2925, 3495, screens::kFootballPool),
    numerinaEntry("Label9", "Conversión de coordenadas", 3270, 3615, screens::kCoordinates),
    numerinaEntry("Label11", "Juego de los palillos", 3615, 3375, screens::kSticks),
    button("Command12", "Programas", 5640, 3000, 1455, 375).face(kCyan).font(kSansBold).go(show(screens::kStart)),
    button("Command1", "Salir", 5640, 3480, 1455, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kNumerina = numerinaScreen(screens::kNumerinaIndex, "Indice de Numerina", kNumerinaControls);

// ---- The index of the pyramid screens --------------------------------------------------------

// clang-format off
constexpr ControlDesign kPyramidControls[] = {
    button("Command5", "Sección áurea", 1095, 480, 5055, 375).font(kSansBold).go(show(screens::kGoldenSection)),
    button("Command6", "Diferencias entre la Gran Pirámide y la pirámide regular", 1095, 1440, 5055, 375)
        .font(kSansBold).go(show(screens::kPyramidComparison)),
    button("Command7", "Construya su propia pirámide", 1095, 2400, 5055, 375).font(kSansBold).go(show(screens::kPyramidCalculator)),
    button("Command2", "Seguir", 120, 3480, 1215, 375).font(kSansBold).go(show(screens::kGoldenSection)),
    button("Command3", "Indice", 1840, 3480, 1335, 375).font(kSansBold).go(show(screens::kNumerinaIndex)),
    button("Command4", "Portada principal", 3680, 3480, 1695, 375).font(kSansBold).go(show(screens::kNumerinaCover)),
    button("Command1", "Salir", 5880, 3480, 1215, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kPyramids = numerinaScreen(screens::kPyramidIndex, "Pirámides", kPyramidControls);

}  // namespace

// Both indices are added from their designs alone, with no screen class or factory as the error
// screen has. Everything they do comes from the go actions of their controls.
void registerNumerinaIndices(Runtime& runtime)
{
    // The tool index, which the "Indice" buttons of the factorisation, its error screen, the
    // lottery and the football pool show. Its "Programas" button shows the start screen.
    runtime.add(kNumerina);
    // The pyramid index is reached through the first index's "Pirámide de Jufu" entry. Both
    // "Seguir" and "Sección áurea" show the golden section screen, and "Indice" shows the tool
    // index again over it.
    runtime.add(kPyramids);
}

}  // namespace tabulon
