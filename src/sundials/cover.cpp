// The cover of the sundial program (Form30), which the start screen's menu opens. It only leads
// on: to the calculators' index, the observations, the scheme, the equation of time, the alarm
// clock, back to the menu, or out. Its small check box without caption shows the notice window.
#include "shell/cover.h"
#include "names/alarm.h"
#include "names/shell.h"
#include "runtime/runtime.h"
#include "runtime/screen_kit.h"
#include "sundials/frame.h"
#include "sundials/screens.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kSundialControls[] = {
    label("Label1", "Su reloj solar", 135, -165, 6975, 1695).fore(kYellow).back(kNavy)
        .font({"Brush Script MT", 72, Bold | Italic}),
    checkBox("Check1", {}, 2655, 1515, 255, 195).back(kDeepBlue).spoken(kShowNotice),
    note("Label5",
         "Un reloj de sol es la cosa más decorativa que puede poner en la fachada de su casa de campo, o en "
         "horizontal, en su jardín, pero no mide el tiempo exactamente igual que nuestra Administración. El "
         "Sol y la Tierra no se mueven obedeciendo al Ministerio del Interior (ni siquiera al de "
         "Agricultura), sino como Dios les dió a entender.",
         135, 1920, 6975, 1095, kCyan)
        .font(kSansBold).at(0),
    note("Label7",
         "Por lo tanto hay pequeñas diferencias, que puede ver en 'La ecuación del tiempo', pero vale en todo "
         "caso para conocer la hora de comer o de echar la siesta, que es lo que importa al fin y al cabo.",
         135, 3000, 6975, 615, kCyan)
        .font(kSansBold),
    note("Label4",
         "Lea tranquilamente las Observaciones y ármese del valor suficiente para emular a los sabios que en "
         "el mundo han sido.",
         120, 3675, 6975, 375, kLime)
        .font(kSansBold),
    button("Command7", "Programas", 120, 4200, 1575, 375).face(kCyan).font(kSansBold).go(show(screens::kStart)),
    button("Command6", "Alarma", 5560, 4200, 1575, 375).face(kYellow).font(kSansBold).go(show(screens::kAlarmExplanation)),
    button("Command1", "Observaciones", 105, 4755, 1575, 375).font(kSansBold).go(show(screens::kSundialObservations)),
    button("Command2", "Esquema", 1710, 4755, 1215, 375).font(kSansBold).go(show(screens::kDialScheme)),
    button("Command3", "Ejecutar", 2955, 4755, 1095, 375).font(kSansBold).go(show(screens::kSundialIndex)),
    button("Command4", "Ecuación del tiempo", 4078, 4755, 2175, 375).font(kSansBold).go(show(screens::kEquationOfTime)),
    button("Command5", "Salir", 6284, 4755, 855, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kSundials
    = sundialScreen(screens::kSundialCover, "Relojes solares", kSundialControls).at(1185, 1275, 7245, 5205);

}  // namespace

void registerSundialCover(Runtime& runtime) { addCover(runtime, kSundials); }

}  // namespace tabulon
