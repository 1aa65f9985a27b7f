// The checks of the driver's protocol that hold for every line it prints, whatever the
// command: one JSON object, strictly formed, its strings valid UTF-8, and every whole number
// written as an integer ("644", "-100000"; never "644.0", "-1e+05" nor "-0").
#pragma once

#include <string>
#include <string_view>

namespace tabulon::monkey {

// Empty when the line keeps the rules; otherwise what is wrong with it, in a few words.
std::string protocolFault(std::string_view line);

}  // namespace tabulon::monkey
