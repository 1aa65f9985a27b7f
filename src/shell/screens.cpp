#include "shell/screens.h"

namespace tabulon {

void registerAllScreens(Runtime& runtime)
{
    registerStartScreen(runtime);
}

}  // namespace tabulon
