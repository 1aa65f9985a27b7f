// The numbers that lay out a sundial on a square plate of side 1: for eleven hour lines the
// tangent of the line's angle from the noon line, or, where that line runs off the plate
// sideways, its cotangent and half cotangent; then the tangents of the substyle angle and of the
// index angle. Horizontal dials work with the latitude, vertical dials with the colatitude.
//
// The plate's half side, 0.5, decides between tangent and cotangent: a line whose tangent lies
// within +-0.5 meets the side opposite the centre of the hour lines, any other meets a lateral
// side, where its half cotangent gives the point. So every hour-line value has one digit before
// the comma, and with the sign blank of non-negative values the commas stand in one column.
//
// Latitude 40, no declination, horizontal: the first line prints "TgT =  0,1722" (sin 40 x tan
// 15), the third "CgT =  1,5557 0,7779", the index "TgI =  0,8391(Indice)" (tan 40).
//
// Nothing here knows of screens: the texts come out as the items of print statements.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

enum class DialPlane { Horizontal, Vertical };

// The selected items of the four lists (latitude degrees and minutes, declination degrees and
// minutes). A list heading or no selection (the empty text) stands for 0; degrees and minutes
// keep their own signs, so "-20" with "30" is -19.5 degrees.
struct DialChoice {
    std::string latitudeDegrees;
    std::string latitudeMinutes;
    std::string declinationDegrees;
    std::string declinationMinutes;
};

// Working angles in radians. phi: the latitude (horizontal) or pi/2 minus it (vertical), in
// (0, pi) on the vertical plane; delta: the declination, positive to the East, within +-36
// degrees.
struct DialAngles {
    double phi = 0;
    double delta = 0;
};

DialAngles dialAngles(DialPlane plane, const DialChoice& choice);

inline constexpr int kHourLines = 11;

// Line i (1 .. 11) belongs to the hour angle 15 degrees x i, nudged by 1e-7/12 radian so that
// line 6 never meets the pole of the tangent. Lines 7 .. 11 are the morning lines.
double hourAngle(int line);

// TgT = sin phi / (cot H cos delta - cos phi sin delta). Infinite where the denominator
// vanishes; 0 where sin phi does (the horizontal dial at the equator).
double hourLineTangent(const DialAngles& angles, int line);

// CgT = 1 / (TgT + 1e-7): the nudge keeps it finite for TgT = 0.
double hourLineCotangent(double tangent);

// TgS = -tan phi sin delta.
double substyleTangent(const DialAngles& angles);

// TgI = s / sqrt(1 - s^2) with s = sin phi cos delta: the tangent of the angle whose sine is s.
// Infinite for s = 1, the vertical dial at the equator without declination.
double indexTangent(const DialAngles& angles);

// " 0,1722" for values of zero and above (a negative zero included), "-0,3711" below zero; a
// negative value that rounds to zero prints "0,0000", without the blank. Finite values only.
std::string tangentText(double value);
// " 1,5557" above zero, "-0,4169" below; any value that rounds to zero prints " 0,0000".
std::string cotangentText(double value);

// The print items of the hour line with tangent TgT: {"TgT = ", TgT} when TgT rounded to four
// decimals lies within +-0.5, else {"CgT = ", CgT, CgT / 2}, texts glued together.
std::vector<std::string> hourLineItems(double tangent);

// One line of the output: where it starts (twips) and its items, printed one after the other.
struct PrintedLine {
    double x = 0;
    double y = 0;
    std::vector<std::string> items;
};

// The eleven hour lines at y = 800, 1100 .. 3800, the substyle at 4100 and the index at 4400,
// all at x = 200. A right angle prints as " infinita " with its own tag: "(Subest.)" for the
// level substyle of a declining vertical dial at the equator, "(Indice perpendicular a la
// pared)" for the index of the one without declination.
std::vector<PrintedLine> hourLineValues(DialPlane plane, const DialChoice& choice);

// The items of a choice list: the heading, then "1" .. largest, then "-1" .. -largest. No "0":
// the heading stands for it.
std::vector<std::string> choiceItems(std::string_view heading, int largest);

}  // namespace tabulon
