// The alarm clock's screens.
#include "runtime/runtime.h"

namespace tabulon {

void registerAlarmClock(Runtime& runtime);  // Form51, AlarmForm, Form52

void registerAlarmScreens(Runtime& runtime) { registerAlarmClock(runtime); }

}  // namespace tabulon
