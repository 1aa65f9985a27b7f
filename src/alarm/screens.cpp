// The alarm clock's screens.
#include "alarm/screens.h"

#include "runtime/runtime.h"

namespace tabulon {

// Each registers the screens of one source, defined there.
void registerAlarmClock(Runtime& runtime);

namespace {

// The program's sources of screens, each registered by the function its source defines.
constexpr void (*kSources[])(Runtime&) = {
    registerAlarmClock,  // the explanation, the clock and its warning
};

}  // namespace

void registerAlarmScreens(Runtime& runtime)
{
    for (auto registerSource : kSources)
        registerSource(runtime);
}

}  // namespace tabulon
