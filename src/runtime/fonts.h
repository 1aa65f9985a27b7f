// The faces the screens name, mapped to installed free faces.
//
// The designs name classic desktop faces ("MS Sans Serif", "Wide Latin", ...). At start-up
// installFontSubstitutions() tells Qt which installed family stands for each of them, and
// fontFor() builds the QFont of a FontDesign with the few settings a substitution cannot
// express (stretch, hinting, capitals, no synthetic italic). Sizes are pixels: points * 96/72,
// so a layout in twips and its texts scale together under Qt's high-DPI scaling.
#pragma once

#include <QFont>

#include <span>
#include <string_view>

#include "runtime/design.h"

namespace tabulon {

struct FaceMapping {
    std::string_view designFace;  // as the screens name it
    std::string_view package;  // the Debian package that installs the family
    std::string_view family;  // the installed family
};

std::span<const FaceMapping> faceMappings();

void installFontSubstitutions();

QFont fontFor(const FontDesign& fontDesign);

// The face of a control whose parent (its screen, or the frame that holds it) draws in `parent`.
// A widget's font takes what it leaves unset from its parent's; a control of another face or
// size than its parent keeps its own width and case, so that the buttons of a window that prints
// in the stretched wide face are not stretched too, nor a large title narrowed as the small
// regular face is.
QFont fontFor(const FontDesign& fontDesign, const FontDesign& parent);

// Pixel size of a point size at 96 dots per inch.
constexpr double pixelsForPoints(double points) { return points * 96.0 / 72.0; }

}  // namespace tabulon
