// The general cancel-or-retype screen (Form19): "Volver" (also Esc) hides it, so the tool
// beneath asks again; "Indice" leads to Numerina's index, also when a calendar tool showed it.
#include "names/toolbox.h"
#include "runtime/runtime.h"
#include "shell/confirmation.h"
#include "shell/screens.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    confirmationQuestion("Label2", "¿ Quiere cancelar ?", 480, 480, 6255, 255),
    choice("Command2", "Indice", 480, 1080, 2535, 495).font(kSansBold975).go(show(screens::kNumerinaIndex)),
    choice("Command3", "Salir", 3720, 1080, 3015, 495).font(kSansBold975).go(end()),
    confirmationQuestion("Label1", "¿ Ha tecleado bien ?", 480, 2160, 6255, 255),
    choice("Command1", "Volver", 480, 2760, 6255, 495).font(kSansBold975).cancel().go(hide(screens::kRetype)),
};
// clang-format on
// It stands where Numerina's screens stand (1215, 1545, 7245 x 3915 twips, navy), whichever tool
// shows it.
constexpr ScreenDesign kDesign{.name = screens::kRetype,
                               .left = 1215,
                               .top = 1545,
                               .width = 7245,
                               .height = 3915,
                               .backColor = kNavy,
                               .title = kConfirmationTitle,
                               .controls = kControls};

// The screen has an activation handler of its own, with no work in it: coming to the top is
// recorded like any other screen's activation.
class RetypeScreen final : public Screen {
public:
    explicit RetypeScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        onActivate([] {});
    }
};

}  // namespace

void registerRetype(Runtime& runtime) { addScreen<RetypeScreen>(runtime, kDesign); }

}  // namespace tabulon
