#include "alarm/alarm.h"

#include <cmath>

namespace tabulon {

namespace {

constexpr double kSecondsPerDay = 86'400;

// The minimised caption shows no seconds, so it is renewed only when the minute moves on. A
// caption that reads as no time (the window was minimised while a dialog held its Resize
// back) is renewed at once.
bool captionIsStale(std::string_view caption, DateTime now)
{
    const std::optional<DateTime> shown = parseDateTime(caption);
    return !shown || minuteOf(*shown) != minuteOf(now);
}

}  // namespace

DateTime clockTimeOfDay(double secondsSinceMidnight)
{
    return std::floor(secondsSinceMidnight) / kSecondsPerDay;  // [0, 86399] seconds
}

std::string clockCaption(bool minimized, DateTime now)
{
    return minimized ? formatNumber(now, "Medium Time") : std::string(kClockCaption);
}

std::string alarmTimeText(const AlarmState& state)
{
    if (const double* value = std::get_if<double>(&state.alarmTime))
        return dateTimeText(*value);
    return std::get<std::string>(state.alarmTime);
}

AlarmAnswer setAlarm(AlarmState& state, std::string_view answer)
{
    state.alarmTime = std::string(answer);
    if (answer.empty())
        return AlarmAnswer::Cleared;
    const std::optional<DateTime> value = parseDateTime(answer);
    if (!value)
        return AlarmAnswer::Invalid;
    state.alarmTime = *value;
    return wholePart(*value) == 0 ? AlarmAnswer::TimeOfDay : AlarmAnswer::WithDate;
}

TickDecision tickAlarm(AlarmState& state, DateTime now, const ClockFace& face)
{
    TickDecision decision;
    const std::string shown = timeText(now);
    if (face.timeLabel == shown)
        return decision;
    decision.newSecond = true;

    const int order = compareValues(now, state.alarmTime);
    if (!state.alarmSounded && order >= 0) {
        decision.goesOff = true;
        state.alarmSounded = true;
    } else if (order < 0) {
        state.alarmSounded = false;
    }

    if (face.minimized) {
        if (captionIsStale(face.caption, now))
            decision.caption = clockCaption(true, now);
    } else {
        decision.timeLabel = shown;
    }
    return decision;
}

}  // namespace tabulon
