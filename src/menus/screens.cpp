// The screens of the shell: start, covers, indices, observations and confirmations.
#include "runtime/runtime.h"

namespace tabulon {

void registerStartScreen(Runtime& runtime);  // Form1
void registerCovers(Runtime& runtime);  // Form2, Form4, Form11, Form30
void registerIndices(Runtime& runtime);  // Form5, Form6, Form13, Form31
void registerObservations(Runtime& runtime);  // Form29
void registerConfirmations(Runtime& runtime);  // Form19, Form41, Form42, Form45 .. Form48, Form50

void registerMenuScreens(Runtime& runtime)
{
    registerStartScreen(runtime);
    registerCovers(runtime);
    registerIndices(runtime);
    registerObservations(runtime);
    registerConfirmations(runtime);
}

}  // namespace tabulon
