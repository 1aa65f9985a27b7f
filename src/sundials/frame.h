// The sundial program's frame: the place, size and colour its screens share (the program's
// cover and the entry to its calculators included), and the colours only its diagrams use.
#pragma once

#include <span>
#include <string_view>

#include "runtime/screen_kit.h"

namespace tabulon {

// The sundial program's screens: 1200, 1275, 7245 x 5205 twips, navy.
constexpr ScreenDesign sundialScreen(ScreenName name, std::string_view title, std::span<const ControlDesign> controls)
{
    return {.name = name,
            .left = 1200,
            .top = 1275,
            .width = 7245,
            .height = 5205,
            .backColor = kNavy,
            .title = title,
            .controls = controls};
}

// The darkest blue of the diagrams: the index's plate and the scheme's hour lines.
inline constexpr Rgb kMidnight = 0x000040;

}  // namespace tabulon
