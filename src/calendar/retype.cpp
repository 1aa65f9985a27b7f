// The calendar tools' cancel-or-retype screen (Form48), in Fechario's frame: "Volver" hides it,
// so the tool beneath asks again; Esc clicks "Salir" here, and so ends the application.
#include "calendar/frame.h"
#include "names/calendar.h"
#include "names/sundials.h"
#include "shell/confirmation.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    confirmationQuestion("Label2", "¿ Quiere cancelar ?", 2280, 720, 1695, 255),
    choice("Command1", "Indice", 1403, 1320, 1215, 375).go(show(screens::kCalendarIndex)),
    choice("Command2", "Salir", 3563, 1320, 1215, 375).cancel().go(end()),
    confirmationQuestion("Label1", "¿ Ha tecleado bien ?", 2220, 2280, 1815, 255),
    choice("Command3", "Volver", 2520, 2880, 1215, 375).go(hide(screens::kCalendarRetype)),
};
// clang-format on
constexpr ScreenDesign kDesign = calendarScreen(screens::kCalendarRetype, kConfirmationTitle, kControls);

// Created by its first showing, it clears away Fechario's index and the sundial cover that may
// lie under the calendar tools; later showings leave them (the tools hide the index themselves).
class CalendarRetypeScreen final : public Screen {
public:
    explicit CalendarRetypeScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        onLoad([this] {
            screen(screens::kCalendarIndex).hide();
            screen(screens::kSundialCover).hide();
        });
    }
};

}  // namespace

void registerCalendarRetype(Runtime& runtime) { addScreen<CalendarRetypeScreen>(runtime, kDesign); }

}  // namespace tabulon
