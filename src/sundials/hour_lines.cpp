#include "sundials/hour_lines.h"

#include <cmath>
#include <limits>

#include "core/values.h"

namespace tabulon {

namespace {

constexpr double kHourNudge = 0.0000001;  // radians x 12, added to i x pi
constexpr double kTangentNudge = 0.0000001;  // added to TgT before inverting it
constexpr double kPlateHalfSide = 0.5;

constexpr std::string_view kNonNegativePattern = " 0.###0";
constexpr std::string_view kNegativePattern = "0.###0";

// Positions of the output, twips.
constexpr double kLineX = 200;
constexpr double kFirstLineY = 800;  // line i at 500 + 300 i
constexpr double kLineStep = 300;
constexpr double kSubstyleY = 4100;
constexpr double kIndexY = 4400;

// pi/2 is no double, so the vertical dial at the equator gets tan phi = tan(pi/2 rounded), about
// 1.6e16, instead of an infinite one. Whole-minute angles short of a right angle have tangents
// up to cot 1' = 3437.7, and TgS and TgI never exceed that; a magnitude beyond 1e9 can only be
// a right angle.
constexpr double kRightAngleTangent = 1e9;

bool isRightAngle(double tangent) { return !(std::fabs(tangent) <= kRightAngleTangent); }

// Degrees and minutes of two list items, each with its own sign, in radians.
double radiansOf(std::string_view degrees, std::string_view minutes)
{
    return (parseLeadingNumber(degrees) + parseLeadingNumber(minutes) / 60) * pi() / 180;
}

// |TgT| as printed: rounded to four decimals, read back from its text.
double printedMagnitude(double tangent)
{
    if (!std::isfinite(tangent))
        return std::numeric_limits<double>::infinity();
    return std::fabs(parseLocaleNumber(tangentText(tangent)));
}

PrintedLine angleLine(double y, std::string_view name, double tangent, std::string_view tag,
                      std::string_view rightAngleTag)
{
    if (isRightAngle(tangent))
        return {kLineX, y, {std::string(name), " infinita ", std::string(rightAngleTag)}};
    return {kLineX, y, {std::string(name), tangentText(tangent), std::string(tag)}};
}

}  // namespace

DialAngles dialAngles(DialPlane plane, const DialChoice& choice)
{
    DialAngles a;
    a.phi = radiansOf(choice.latitudeDegrees, choice.latitudeMinutes);
    if (plane == DialPlane::Vertical)
        a.phi = pi() / 2 - a.phi;
    a.delta = radiansOf(choice.declinationDegrees, choice.declinationMinutes);
    return a;
}

double hourAngle(int line) { return (line * pi() + kHourNudge) / 12; }

double hourLineTangent(const DialAngles& angles, int line)
{
    const double sinPhi = std::sin(angles.phi);
    if (sinPhi == 0)
        return 0;  // all hour lines of an equatorial plane run parallel to the noon line
    const double h = hourAngle(line);
    return sinPhi / ((1 / std::tan(h)) * std::cos(angles.delta) - std::cos(angles.phi) * std::sin(angles.delta));
}

double hourLineCotangent(double tangent) { return 1 / (tangent + kTangentNudge); }

double substyleTangent(const DialAngles& angles) { return -std::tan(angles.phi) * std::sin(angles.delta); }

double indexTangent(const DialAngles& angles)
{
    const double s = std::sin(angles.phi) * std::cos(angles.delta);  // [-1, 1]
    return s / std::sqrt(1 - s * s);
}

std::string tangentText(double value)
{
    return formatNumber(value, value >= 0 ? kNonNegativePattern : kNegativePattern);
}

std::string cotangentText(double value)
{
    std::string text = formatNumber(value, value > 0 ? kNonNegativePattern : kNegativePattern);
    if (parseLocaleNumber(text) == 0)
        return formatNumber(0.0, kNonNegativePattern);
    return text;
}

std::vector<std::string> hourLineItems(double tangent)
{
    if (printedMagnitude(tangent) <= kPlateHalfSide)
        return {"TgT = ", tangentText(tangent)};
    const double cotangent = hourLineCotangent(tangent);  // |CgT| < 2
    return {"CgT = ", cotangentText(cotangent), cotangentText(cotangent / 2)};
}

std::vector<PrintedLine> hourLineValues(DialPlane plane, const DialChoice& choice)
{
    const DialAngles angles = dialAngles(plane, choice);
    std::vector<PrintedLine> lines;
    lines.reserve(kHourLines + 2);
    for (int i = 1; i <= kHourLines; ++i)
        lines.push_back({kLineX, kFirstLineY + kLineStep * (i - 1), hourLineItems(hourLineTangent(angles, i))});
    // A declining vertical dial at the equator has its substyle level, square to the noon line
    // (its line stops short of the texts on the right, hence the short tag); without declination
    // its index stands square to the wall.
    lines.push_back(angleLine(kSubstyleY, "TgS = ", substyleTangent(angles), "(Subestilar)", "(Subest.)"));
    lines.push_back(
        angleLine(kIndexY, "TgI = ", indexTangent(angles), "(Indice)", "(Indice perpendicular a la pared)"));
    return lines;
}

std::vector<std::string> choiceItems(std::string_view heading, int largest)
{
    std::vector<std::string> items{std::string(heading)};
    items.reserve(2 * std::size_t(largest) + 1);
    for (int n = 1; n <= largest; ++n)
        items.push_back(std::to_string(n));
    for (int n = 1; n <= largest; ++n)
        items.push_back(std::to_string(-n));
    return items;
}

}  // namespace tabulon
