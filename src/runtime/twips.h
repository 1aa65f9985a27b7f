// Twips and pixels: the designs place everything in twips, 1/1440 inch, 15 to a logical pixel.
#pragma once

namespace tabulon {

inline constexpr double kTwipsPerPixel = 15.0;

// The nearest whole pixel, halves away from zero.
constexpr int toPixels(double twips)
{
    return int(twips >= 0 ? twips / kTwipsPerPixel + 0.5 : twips / kTwipsPerPixel - 0.5);
}

}  // namespace tabulon
