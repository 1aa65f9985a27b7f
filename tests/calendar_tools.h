// The nine calendar tools as a user reaches them: each from its entry of the calendar index
// Form13, its prompt answered, and "Repetir" with a new answer.
#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

#include <stdexcept>
#include <string>

#include "app_fixture.h"
#include "calendar/screens.h"
#include "names/calendar.h"

namespace tabulon::testing {

struct CalendarToolEntry {
    ScreenName tool;
    const char* entry;  // the label of Form13 that opens it
    const char* defaultAnswer;  // its prompt's worked example
};

inline constexpr CalendarToolEntry kCalendarTools[] = {
    {screens::kWeekday, "Label24", "09,01,1827"},
    {screens::kMonthSheet, "Label16", "07,1999"},
    {screens::kDaysBetween, "Label17", "03,07,1932,16,03,2007"},
    {screens::kDayOfYear, "Label18", "21,04"},
    {screens::kDateOfYearDay, "Label19", "184"},
    {screens::kEasterSunday, "Label20", "1997"},
    {screens::kJubilees, "Label21", "03,07,7"},
    {screens::kThirteenths, "Label22", "1998"},
    {screens::kWeekdayCoincidences, "Label23", "21,04"},
};

inline const CalendarToolEntry& calendarTool(ScreenName tool)
{
    for (const CalendarToolEntry& t : kCalendarTools)
        if (tool == t.tool)
            return t;
    throw std::out_of_range("no calendar tool " + std::string(tool.text()));
}

inline QString entryOf(ScreenName tool) { return QString::fromLatin1(calendarTool(tool).entry); }
inline QString defaultOf(ScreenName tool) { return QString::fromLatin1(calendarTool(tool).defaultAnswer); }

// The application with the calendar index up, events cleared; a click on `entry` opens a tool,
// whose prompt is answered with `answer` (a null text cancels it).
inline void openFrom(TestApp& app, const QString& entry, const QString& answer)
{
    app.start();
    app.open(screens::kCalendarIndex);
    app.clearEvents();
    app.reply(answer);
    app.click(screens::kCalendarIndex, entry.toStdString());
}

inline void openTool(TestApp& app, ScreenName tool, const QString& answer) { openFrom(app, entryOf(tool), answer); }

// The tool asked once: its question, title and offered answer (its default), at (x, y) twips.
inline void verifyOnePrompt(const TestApp& app, ScreenName tool, const QString& prompt, const QString& title, int x,
                            int y)
{
    const auto prompts = app.eventsOf("prompt");
    QCOMPARE(prompts.size(), std::size_t(1));
    QCOMPARE(prompts[0].value("prompt").toString(), prompt);
    QCOMPARE(prompts[0].value("title").toString(), title);
    QCOMPARE(prompts[0].value("default").toString(), defaultOf(tool));
    QCOMPARE(prompts[0].value("x").toInt(), x);
    QCOMPARE(prompts[0].value("y").toInt(), y);
}

// "Repetir" with an answer (a null text cancels).
inline void repeat(TestApp& app, ScreenName tool, const QString& answer)
{
    app.reply(answer);
    app.click(tool, "Command1");
}

}  // namespace tabulon::testing
