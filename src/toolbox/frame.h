// Numerina's frame: the place, size and colour its screens share, its cover, indices and
// confirmation screens included. The general retype screen stands in the same place.
#pragma once

#include <span>
#include <string_view>

#include "runtime/screen_kit.h"

namespace tabulon {

// Numerina's screens: 1215, 1545, 7245 x 3915 twips, navy.
constexpr ScreenDesign numerinaScreen(ScreenName name, std::string_view title, std::span<const ControlDesign> controls)
{
    return {.name = name,
            .left = 1215,
            .top = 1545,
            .width = 7245,
            .height = 3915,
            .backColor = kNavy,
            .title = title,
            .controls = controls};
}

}  // namespace tabulon
