// The date entry shared by the nine calendar tools.
//
// Every tool screen stands in the same frame, has the same three buttons and asks in the same
// way. Its run, at each activation and on "Repetir":
//
//   1. hide the calendar index, then the tool's own preparation (clearing its drawing);
//   2. the prompt with the tool's text, title and default, at x = 1600 and the tool's y;
//   3. zero check: an answer whose leading number is 0 (cancel, empty, "0", "00,01,2000", a
//      text that starts with no number) shows the calendar's retype screen and ends the run,
//      the screen unchanged;
//   4. the tool's step: cut its fields and show its result.
//
// A tool that traps run-time failures shows the general retype screen for any failure from step 3
// on and ends the run; labels set before the failure keep their new captions. The "Volver" of
// either retype screen hides it, the tool comes back to the top and asks again.
//
// A tool gives its design (calendarScreen of calendar/frame.h, with repeatButton, indexButton
// and exitButton), its DateQuestion, its fields (characters, firstCharacters, lastCharacters,
// kWholeAnswer) and its compute step; see weekday.cpp and month_sheet.cpp.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calendar/frame.h"
#include "names/calendar.h"
#include "runtime/runtime.h"
#include "runtime/screen_kit.h"

namespace tabulon {

// ---- The three buttons ----------------------------------------------------------

// "Repetir": the tool's run again at once, nothing hidden or shown first (CalendarTool wires it).
constexpr ControlDesign repeatButton(int l, int t, int w, int h) { return button("Command1", "Repetir", l, t, w, h); }
// "Indice": the calendar index over the tool, which stays visible under it.
constexpr ControlDesign indexButton(int l, int t, int w, int h)
{
    return button("Command2", "Indice", l, t, w, h).go(show(screens::kCalendarIndex));
}
constexpr ControlDesign exitButton(int l, int t, int w, int h)
{
    return button("Command3", "Salir", l, t, w, h).go(end());
}

// ---- The question -----------------------------------------------------------------------------

inline constexpr int kPromptX = 1600;
inline constexpr int kPromptY = 2500;
inline constexpr int kUpperPromptY = 2400;  // the weekday tool and the month sheet

struct DateQuestion {
    std::string_view prompt;  // UTF-8, as shown
    std::string_view title;  // begins with two blanks
    std::string_view defaultAnswer;  // a worked example of the format
    int y = kPromptY;
};

// ---- Fields of an answer ----------------------------------------------------------------------

// A piece of the answer by character positions, counted from 1 (characters, not bytes).
struct AnswerField {
    enum class From : std::uint8_t { Start, End, Whole };
    From from;
    int first;  // From::Start: the first position
    int count;  // characters, from `first` or back from the end
};

constexpr AnswerField characters(int first, int last) { return {AnswerField::From::Start, first, last - first + 1}; }
constexpr AnswerField firstCharacters(int count) { return {AnswerField::From::Start, 1, count}; }
constexpr AnswerField lastCharacters(int count) { return {AnswerField::From::End, 0, count}; }
inline constexpr AnswerField kWholeAnswer{AnswerField::From::Whole, 0, 0};

// The piece's leading number (parseLeadingNumber: a comma ends it, no digit reads 0). A piece
// beyond the end of a short answer is empty and reads 0; a field typed with one digit instead
// of two shifts the later ones, which are then read from the wrong characters.
double readField(std::string_view answer, AnswerField field);

// ---- The tool screen --------------------------------------------------------------------------

enum class Failures {
    Untrapped,  // a failure ends the step and is reported by the runtime
    ShowRetypeScreen,  // a failure after the prompt shows the general retype screen and ends the run
};

class CalendarTool : public Screen {
public:
    // The whole date entry, as activation and "Repetir" run it.
    void run();

protected:
    CalendarTool(Runtime& runtime, const ScreenDesign& design, const DateQuestion& question,
                 Failures failures = Failures::Untrapped);

    // Work before the prompt, after the calendar index is hidden (clearing the printed output).
    virtual void prepare() { }
    // The tool's fields and result, for an answer that passed the zero check.
    virtual void compute(std::string_view answer) = 0;

private:
    Question question_;
};

}  // namespace tabulon
