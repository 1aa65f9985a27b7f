// The shell's screens (start screen, covers, indices, observations, confirmations): their
// names, by which any program shows them, and their registration.
#pragma once

#include "runtime/design.h"

namespace tabulon {

class Runtime;

namespace screens {

inline constexpr ScreenName kStart{"Form1"};  // the start screen: the moving titles, then the program menu
inline constexpr ScreenName kNotice{"Form2"};  // the notice a cover's check box shows
inline constexpr ScreenName kNumerinaCover{"Form4"};  // the cover of Numerina
inline constexpr ScreenName kNumerinaIndex{"Form5"};  // the index of Numerina's tools
inline constexpr ScreenName kPyramidIndex{"Form6"};  // the index of the pyramid screens
inline constexpr ScreenName kCalendarCover{"Form11"};  // the cover of Fechario
inline constexpr ScreenName kCalendarIndex{"Form13"};  // the index of Fechario's tools
inline constexpr ScreenName kCalendarObservations{"Form29"};  // how to type dates
inline constexpr ScreenName kSundialCover{"Form30"};  // the cover of the sundial program
inline constexpr ScreenName kSundialIndex{"Form31"};  // the index of the two sundial calculators
inline constexpr ScreenName kRetype{"Form19"};  // the general cancel-or-retype screen
inline constexpr ScreenName kPrimeRangeError{"Form41"};  // the prime range's causes of failure
inline constexpr ScreenName kFactorisationError{"Form42"};  // the factorisation's error screen
inline constexpr ScreenName kPyramidCancel{"Form45"};  // the pyramid calculator's cancel screen
inline constexpr ScreenName kPolygonReminder{"Form46"};  // the polygons' reminder to pick a number of sides
inline constexpr ScreenName kBicycleReminder{"Form47"};  // the bicycles' reminder to fill both boxes
inline constexpr ScreenName kCalendarRetype{"Form48"};  // the calendar tools' cancel-or-retype screen
inline constexpr ScreenName kCoordinatesError{"Form50"};  // the coordinate conversion's error screen

}  // namespace screens

// Registers every screen of the program.
void registerMenuScreens(Runtime& runtime);

// Each registers the screens of one source.
void registerStartScreen(Runtime& runtime);
void registerCovers(Runtime& runtime);
void registerIndices(Runtime& runtime);
void registerObservations(Runtime& runtime);
void registerRetype(Runtime& runtime);
void registerPrimesError(Runtime& runtime);
void registerFactorisationError(Runtime& runtime);
void registerPyramidCancel(Runtime& runtime);
void registerPolygonReminder(Runtime& runtime);
void registerBicycleReminder(Runtime& runtime);
void registerCalendarRetype(Runtime& runtime);
void registerCoordinatesError(Runtime& runtime);

}  // namespace tabulon
