// Fechario's frame: the place, size and colours its tool screens share. The program's cover and
// the calendar tools' confirmation screen stand in it too.
#pragma once

#include <span>
#include <string_view>

#include "runtime/screen_kit.h"

namespace tabulon {

// 1665, 1545 with a client area of 6180 x 4095 twips, without caption; navy, except the month
// sheet's background.
constexpr ScreenDesign calendarScreen(ScreenName name, std::string_view title, std::span<const ControlDesign> controls,
                                      Rgb backColor = kNavy, FontDesign font = kDefaultFont, Rgb foreColor = kBlack)
{
    return {.name = name,
            .left = 1665,
            .top = 1545,
            .width = 6180,
            .height = 4095,
            .backColor = backColor,
            .foreColor = foreColor,
            .font = font,
            .title = title,
            .controls = controls};
}

}  // namespace tabulon
