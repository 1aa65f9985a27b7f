// The cover of Numerina (Form4), which the start screen's menu opens. It only leads on: to the
// program's index, to the alarm clock, back to the menu, or out. Its small check box without
// caption shows the notice window.
#include "shell/cover.h"
#include "names/alarm.h"
#include "names/shell.h"
#include "runtime/runtime.h"
#include "runtime/screen_kit.h"
#include "toolbox/frame.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kNumerinaControls[] = {
    label("Label1", "Numerina para jugar", 120, 240, 6975, 1095).centred().fore(kYellow).back(kNavy)
        .font({"Brush Script MT", 48, Italic}),
    button("Command4", "Programas", 960, 1560, 1215, 375).face(kCyan).font(kSansBold).go(show(screens::kStart)),
    checkBox("Check1", {}, 2715, 1575, 210, 195).back(kDeepBlue).spoken(kShowNotice),
    button("Command3", "Alarma", 5160, 1560, 1215, 375).face(kYellow).font(kSansBold).go(show(screens::kAlarmExplanation)),
    label("Label2", "Entretenimientos útiles elementales", 540, 2330, 6255, 375).centred().fore(kCyan).back(kNavy)
        .font({"Arial", 15.75, Bold}),
    label("Label3", {}, 960, 2760, 5400, 375).back(kMagenta).decorative(),  // a plain bar
    button("Command2", "Indice ", 960, 3360, 1215, 375).font(kSansBold).go(show(screens::kNumerinaIndex)),
    button("Command1", "Salir", 5160, 3360, 1215, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kNumerina = numerinaScreen(screens::kNumerinaCover, "Numerina", kNumerinaControls);

}  // namespace

void registerNumerinaCover(Runtime& runtime) { addCover(runtime, kNumerina); }

}  // namespace tabulon
