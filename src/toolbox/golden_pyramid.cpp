#include "toolbox/golden_pyramid.h"

#include <cmath>

#include "core/values.h"

namespace tabulon {

double goldenRatio() { return (1 + std::sqrt(5.0)) / 2; }

std::optional<double> pyramidBase(std::string_view answer)
{
    if (parseLeadingNumber(answer) != 0)
        return parseLocaleNumber(answer);
    try {
        if (const double base = parseLocaleNumber(answer); base != 0)
            return base;
    } catch (const RuntimeFailure&) {
        // No number at all, or none in range: no base either.
    }
    return std::nullopt;
}

double pyramidMeasure(PyramidMeasure measure, double base)
{
    const double phi = goldenRatio();
    const double b = base;
    // In the order written. A product beyond the range stays infinite through the divisions that
    // follow, so checking the result catches an overflow at any step.
    double value = 0;
    switch (measure) {
    case PyramidMeasure::Height: value = b * std::sqrt(phi) * 1 / 2; break;
    case PyramidMeasure::Apothem: value = b * phi * 1 / 2; break;
    case PyramidMeasure::Edge: value = b * phi / std::sin(std::atan(phi)) * 1 / 2; break;
    case PyramidMeasure::FaceArea: value = phi * (b * b) / 4; break;
    case PyramidMeasure::LateralArea: value = phi * (b * b); break;
    case PyramidMeasure::TotalArea: value = (phi * b) * (phi * b); break;
    case PyramidMeasure::Volume: value = b * b * b * std::sqrt(phi) / 6; break;
    }
    if (!std::isfinite(value))
        throw RuntimeFailure(FailureKind::Overflow);
    return value;
}

}  // namespace tabulon
