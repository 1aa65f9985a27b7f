// The pyramid of the golden number: a square pyramid of base side B whose face apothem is
// Φ x B / 2 and whose height is √Φ x B / 2, Φ = (1 + √5) / 2 = 1.6180339887... For B = 2 the
// half base is 1, the height √Φ and the apothem Φ, and Φ² = Φ + 1 closes the right triangle of
// half base, height and apothem. The Great Pyramid is taken to be built so: on its real base of
// 230.3875 m the height comes out 146.5287 m.
//
//   B = 2.97: height 1.888949, apothem 2.402780, edge 2.824638, one face 3.568129,
//             four faces 14.272516, with the base 23.093416, volume 5.554077
//
// Nothing here knows of screens.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tabulon {

// Φ = (1 + √5) / 2.
double goldenRatio();

// The base as typed, or none for an answer that gives no base: empty (a cancel too), zero, or
// without a leading number. The answer is read in the regional way (decimal comma, "." grouping
// thousands: "2,97" is 2.97 and "2.97" is 297), once its leading number, read with a point,
// is not 0. An answer whose leading number is 0 is no base unless the regional reading makes a
// base of it: "0,5" asks for half a metre, as the prompt's "decimales con coma" invites, though
// its leading number is 0. A text the regional reading cannot take after a leading number that
// is not 0, such as "2,97 m", is a TypeMismatch failure (RuntimeFailure), and a leading number
// beyond the range an Overflow failure.
std::optional<double> pyramidBase(std::string_view answer);

// The seven measures, in the order they are computed and shown.
enum class PyramidMeasure { Height, Apothem, Edge, FaceArea, LateralArea, TotalArea, Volume };
inline constexpr std::array kPyramidMeasures{
    PyramidMeasure::Height,      PyramidMeasure::Apothem,   PyramidMeasure::Edge,  PyramidMeasure::FaceArea,
    PyramidMeasure::LateralArea, PyramidMeasure::TotalArea, PyramidMeasure::Volume};

// One measure of the pyramid of base B:
//   height        B × √Φ × 1 / 2
//   apothem       B × Φ × 1 / 2
//   edge          B × Φ / sin(arctan Φ) × 1 / 2, that is B / 2 × √(1 + Φ²) (arctan Φ is the
//                 base angle of a side face)
//   face area     Φ × B² / 4
//   lateral area  Φ × B², the four faces
//   total area    (Φ × B)², the four faces and the base B², since Φ² = Φ + 1
//   volume        B³ × √Φ / 6
// A result beyond the number range is an Overflow failure (RuntimeFailure): a base of 1e200
// has a height and an apothem, but no area.
double pyramidMeasure(PyramidMeasure measure, double base);

}  // namespace tabulon
