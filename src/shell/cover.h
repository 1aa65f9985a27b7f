// What the three programs' covers share: a small check box without caption, "Check1", that
// shows the notice window (or brings it to the front again) when checked; unchecking it does
// nothing. The rest of a cover is navigation in its design.
#pragma once

#include <string_view>

#include "runtime/design.h"

namespace tabulon {

// What a screen reader calls a cover's check box: its caption is empty.
inline constexpr std::string_view kShowNotice = "Mostrar el aviso";

class Runtime;

// Registers the cover of that design.
void addCover(Runtime& runtime, const ScreenDesign& design);

}  // namespace tabulon
