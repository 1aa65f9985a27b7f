// The cover of Fechario (Form11), which the start screen's menu opens. It only leads on: to the
// program's index and observations, to the alarm clock, back to the menu, or out. Its small check
// box without caption shows the notice window.
#include "shell/cover.h"
#include "calendar/frame.h"
#include "calendar/screens.h"
#include "names/alarm.h"
#include "names/shell.h"
#include "runtime/runtime.h"
#include "runtime/screen_kit.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kFecharioControls[] = {
    label("Label1", "Fechario", 120, 240, 5895, 1335).centred().fore(kCyan).back(kNavy)
        .font({"Brush Script MT", 48, Bold | Italic | Underline}),
    checkBox("Check1", {}, 2400, 1365, 210, 195).back(kDeepBlue).spoken(kShowNotice),
    button("Command4", "Alarma", 120, 2040, 1935, 375).face(kYellow).go(show(screens::kAlarmExplanation)),
    shapeControl("Shape1", 2280, 2040, 3735, 375).filled(kCyan),
    label("Label4", "Indice", 120, 2520, 1935, 255).centred().transparent().fore(kCyan).font(kSansBold975)
        .go(show(screens::kCalendarIndex)),
    label("Label2",
          "Relaciones entre los días del mes, días de la semana, meses y años, desde el viernes 15 de Octbre de "
          "1.582",
          2310, 2580, 3735, 675)
        .centred().fore(kYellow).back(kNavy),
    label("Label7", "Programas", 480, 2800, 1215, 255).centred().transparent().fore(kCyan).font(kSansBold975)
        .go(show(screens::kStart)),
    label("Label5", "Observaciones", 120, 3080, 1935, 255).centred().transparent().fore(kCyan)
        .font(kSansBold975).go(show(screens::kCalendarObservations)),
    label("Label6", "Salir", 120, 3360, 1935, 255).centred().transparent().fore(kCyan).font(kSansBold975)
        .go(end()),
    shapeControl("Shape2", 2280, 3360, 3735, 375).filled(kCyan),
};
// clang-format on

constexpr ScreenDesign kFechario
    = calendarScreen(screens::kCalendarCover, "Fechario", kFecharioControls, kNavy, kSansBold);

}  // namespace

void registerCalendarCover(Runtime& runtime) { addCover(runtime, kFechario); }

}  // namespace tabulon
