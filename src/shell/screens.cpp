// The shared screens: the start screen, the notice and the general retype screen.
#include "shell/screens.h"

#include "runtime/runtime.h"

namespace tabulon {

// Each registers the screens of one source, defined there.
void registerStartScreen(Runtime& runtime);
void registerNotice(Runtime& runtime);
void registerRetype(Runtime& runtime);

namespace {

// The sources of shared screens, each registered by the function its source defines.
constexpr void (*kSources[])(Runtime&) = {
    registerStartScreen,
    registerNotice,
    registerRetype,
};

}  // namespace

void registerShellScreens(Runtime& runtime)
{
    for (auto registerSource : kSources)
        registerSource(runtime);
}

}  // namespace tabulon
