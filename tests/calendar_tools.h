// The nine calendar tools as a user reaches them: each from its entry of the calendar index
// Form13, its prompt answered, and "Repetir" with a new answer.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

#include "app_fixture.h"

namespace tabulon::testing {

struct CalendarToolEntry {
    const char* tool;
    const char* entry;  // the label of Form13 that opens it
    const char* defaultAnswer;  // its prompt's worked example
};

inline constexpr CalendarToolEntry kCalendarTools[] = {
    {"Form20", "Label24", "09,01,1827"},
    {"Form21", "Label16", "07,1999"},
    {"Form22", "Label17", "03,07,1932,16,03,2007"},
    {"Form23", "Label18", "21,04"},
    {"Form24", "Label19", "184"},
    {"Form25", "Label20", "1997"},
    {"Form26", "Label21", "03,07,7"},
    {"Form27", "Label22", "1998"},
    {"Form28", "Label23", "21,04"},
};

inline const CalendarToolEntry& calendarTool(const QString& tool)
{
    for (const CalendarToolEntry& t : kCalendarTools)
        if (tool == QLatin1String(t.tool))
            return t;
    throw std::out_of_range("no calendar tool " + tool.toStdString());
}

inline QString entryOf(const QString& tool) { return QString::fromLatin1(calendarTool(tool).entry); }
inline QString defaultOf(const QString& tool) { return QString::fromLatin1(calendarTool(tool).defaultAnswer); }

// The application with the calendar index up, events cleared; a click on `entry` opens a tool,
// whose prompt is answered with `answer` (a null text cancels it).
inline void openFrom(TestApp& app, const QString& entry, const QString& answer)
{
    app.start();
    app.open("Form13");
    app.clearEvents();
    app.reply(answer);
    app.click("Form13", entry.toStdString());
}

inline void openTool(TestApp& app, const QString& tool, const QString& answer) { openFrom(app, entryOf(tool), answer); }

// "Repetir" with an answer (a null text cancels).
inline void repeat(TestApp& app, const QString& tool, const QString& answer)
{
    app.reply(answer);
    app.click(tool.toStdString(), "Command1");
}

}  // namespace tabulon::testing
