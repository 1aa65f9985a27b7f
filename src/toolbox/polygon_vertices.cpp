/*
 * Builds the polygon tool's vertex table and edges. Each vertex's coordinates are formatted as
 * three-decimal texts, then read back to become the base of the next vertex. The edges are
 * converted to twips from the values before that rounding.
 */
#include "toolbox/polygon_vertices.h"

#include <cmath>

#include "core/values.h"

namespace tabulon {

namespace {

// The leading blank takes the place a minus sign fills in the negative pattern, so the columns
// line up.
constexpr std::string_view kNonNegative = " 0.##0";
constexpr std::string_view kNegative = "0.##0";

// Where a polygon point falls on the screen, rounded to single precision.
float screenX(double x) { return static_cast<float>(kPolygonOriginX + kPolygonUnit * x); }
float screenY(double y) { return static_cast<float>(kPolygonOriginY + kPolygonUnit * y); }

}  // namespace

std::string polygonCoordinateText(double value, bool zeroBelowHundredth)
{
    std::string text = formatNumber(value, value < 0 ? kNegative : kNonNegative);
    // -0.0004 gives "0,000": zero gets its blank back.
    if (parseLocaleNumber(text) == 0)
        text = formatNumber(0.0, kNonNegative);
    // The test reads the formatted text, so the value's rounding to three decimals decides it.
    if (zeroBelowHundredth && std::abs(parseLocaleNumber(text)) < 0.01)
        text = formatNumber(0.0, kNonNegative);
    return text;
}

std::vector<PolygonRow> polygonRows(int sides)
{
    const double side = sides > 10 ? 0.5 : 1.0;
    const double theta = 2 * pi() / sides;
    std::vector<PolygonRow> rows;
    rows.reserve(std::size_t(sides));
    double x = 0, y = 0;  // the previous vertex as printed
    for (int i = 1; i <= sides; ++i) {
        x += side * std::cos(i * theta);
        y += side * std::sin(i * theta);
        // The far end of the edge is built from the unrounded vertex.
        const double nextX = x + side * std::cos((i + 1) * theta);
        const double nextY = y + side * std::sin((i + 1) * theta);
        PolygonRow row{
            .index = formatNumber(double(i), i < 10 ? "     0   " : "    0   "),
            .x = polygonCoordinateText(x, true),
            .y = polygonCoordinateText(y, false),
            .x1 = screenX(x),
            .y1 = screenY(y),
            .x2 = screenX(nextX),
            .y2 = screenY(nextY),
        };
        // Re-reading the texts carries the rounding forward: for N = 3, vertex 2 starts from y
        // 0,866, not 0,8660254.
        x = parseLocaleNumber(row.x);
        y = parseLocaleNumber(row.y);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace tabulon
