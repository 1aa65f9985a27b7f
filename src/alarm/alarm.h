// The alarm clock's logic: what the clock keeps, what one tick of its timer decides, and what
// an answer to its prompt sets. Nothing here reads a clock or touches a window: the caller
// passes the time of day and what the window shows, then beeps, warns and sets captions as
// told. No Qt.
//
// The alarm is kept as the user typed it or as its date-time value, and compared with the
// time of day by the rules for numbers meeting texts: a time of day is smaller than any text,
// so the empty text (no alarm) and an unreadable answer never go off. A time alone is reached
// once a day; a value with a date after 30/12/1899 lies beyond every time of day and is never
// reached, while one before that date lies below every time of day and is already past.
//
//   set "17:45" at 17:44:30   ticks 17:44:59 (armed), 17:45:00 (goes off), 17:45:01 (quiet)
//   set "17:45" again          quiet: the time of day is still at or past it
//   set "17:46"                the next tick re-arms (17:45:02 < 17:46), 17:46:00 goes off
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/values.h"

namespace tabulon {

inline constexpr std::string_view kClockCaption = "Reloj con alarma";
inline constexpr std::string_view kInvalidTimeMessage = "La hora no es válida.";

struct AlarmState {
    // The last answer of the prompt, replaced by its date-time value when it reads as one.
    Variant alarmTime = std::string();
    // True from the moment the alarm went off until the time of day is again below alarmTime.
    bool alarmSounded = false;
};

// The time of day the clock reads: the seconds since midnight cut to the whole second, as a
// date-time value whose whole part is zero. 63899.999 gives 17:44:59.
DateTime clockTimeOfDay(double secondsSinceMidnight);

// The clock window's caption: the time of day as "05:34 PM" while minimised, else
// "Reloj con alarma".
std::string clockCaption(bool minimized, DateTime now);

// The prompt's default answer: the alarm as text (a time as 17:45:00, a date-time as
// 25/12/2030 8:00:00, a text unchanged).
std::string alarmTimeText(const AlarmState& state);

enum class AlarmAnswer {
    Cleared,  // the empty text (also a cancelled prompt): no alarm
    TimeOfDay,  // a time alone (or on 30/12/1899, day 0): goes off once a day
    WithDate,  // a date, with or without a time: after 30/12/1899 never reached
    Invalid,  // no date or time: say kInvalidTimeMessage; the text is kept and never goes off
};

// Stores an answer of the prompt as the alarm. alarmSounded is left alone: the next tick
// re-arms the alarm when the new setting lies ahead.
AlarmAnswer setAlarm(AlarmState& state, std::string_view answer);

// What the clock window shows, as a tick reads it.
struct ClockFace {
    std::string_view timeLabel;  // lblTime's caption
    bool minimized = false;
    std::string_view caption;  // the window's caption
};

struct TickDecision {
    bool newSecond = false;  // false: the label already shows this second, nothing else happens
    bool goesOff = false;  // beep and show the warning
    std::optional<std::string> timeLabel;  // new caption of lblTime (window not minimised)
    std::optional<std::string> caption;  // new caption of the minimised window
};

// One tick of the clock at time of day `now`; updates state.alarmSounded.
//  1. Nothing more when the label already shows timeText(now).
//  2. Goes off when it had not and now >= alarmTime; else re-arms when now < alarmTime.
//  3. Minimised: renews the caption when its minute differs from now's (or it shows no time);
//     the label keeps its last time. Otherwise the label shows timeText(now).
TickDecision tickAlarm(AlarmState& state, DateTime now, const ClockFace& face);

}  // namespace tabulon
