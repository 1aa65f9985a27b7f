// The regular polygon of the polygon tool: its vertex table and its edges on the screen.
//
// The polygon hangs from the origin: vertex i is the sum of the first i sides, side k pointing
// at the angle k * 2pi/N, so vertex N is back at the origin and the first edge leaves it at 2pi/N
// below the X axis (y grows downwards). Sides are 1 unit long up to ten sides and half a unit
// above, so that every figure keeps to the room right of the table. Each vertex is built on the
// printed, three-decimal values of the previous one, so that the table and the drawing agree:
//
//   N = 3   1: x=-0,500  y= 0,866    2: x=-1,000  y= 0,000    3: x= 0,000  y= 0,000
//
// For fifteen sides the re-reading shows: vertex 14 prints x -0,498 (exactly it is -0,5), and
// the closing edge starts 2 twips right of the origin while its x prints as zero.
// Nothing here knows about screens or printing.
#pragma once

#include <string>
#include <vector>

namespace tabulon {

inline constexpr int kPolygonMinSides = 3;
inline constexpr int kPolygonMaxSides = 15;

// A polygon point (x, y) in units is drawn at (5000 + 1000x, 500 + 1000y) twips, next to where
// the drawn axes cross.
inline constexpr double kPolygonOriginX = 5000;
inline constexpr double kPolygonOriginY = 500;
inline constexpr double kPolygonUnit = 1000;

// One row of the vertex table and the edge drawn with it.
struct PolygonRow {
    std::string index;  // "     7   " for rows 1 .. 9, "    12   " from 10 on
    std::string x;  // "-0,500", " 0,866": three decimals, a blank before values not below zero
    std::string y;
    // The edge from this vertex to the next one (from vertex N to vertex 1 in the last row),
    // in twips, each coordinate rounded to single precision.
    float x1, y1, x2, y2;
};

// The text of a coordinate: three decimals with the decimal comma and a leading blank for
// values not below zero. A negative value that rounds to zero prints as " 0,000", never
// "-0,000"; with `zeroBelowHundredth` a value whose text reads below 0.01 in magnitude prints
// as " 0,000" too (the x coordinates).
std::string polygonCoordinateText(double value, bool zeroBelowHundredth);

// The N rows of a polygon of N sides, 1 <= N (the tool offers 3 .. 15).
std::vector<PolygonRow> polygonRows(int sides);

}  // namespace tabulon
