/*
 * Registers a cover screen whose "Check1" handler shows the notice when the box becomes checked.
 */
#include "shell/cover.h"

#include "names/shell.h"
#include "runtime/runtime.h"

namespace tabulon {

namespace {

class CoverScreen final : public Screen {
public:
    CoverScreen(Runtime& runtime, const ScreenDesign& design) : Screen(runtime, design)
    {
        on("Check1", [this] {
            // Value 1 means checked; any other value leaves the notice as it is.
            if (control("Check1").value() == 1)
                screen(screens::kNotice).show();
        });
    }
};

}  // namespace

void addCover(Runtime& runtime, const ScreenDesign& design)
{
    runtime.add(design, [&design](Runtime& rt) { return std::make_unique<CoverScreen>(rt, design); });
}

}  // namespace tabulon
