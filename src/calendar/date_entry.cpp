// The shared date entry of the calendar tools; date_entry.h gives the steps.
#include "calendar/date_entry.h"
#include "names/calendar.h"
#include "names/shell.h"

namespace tabulon {

namespace {

std::string piece(std::string_view answer, AnswerField field)
{
    // Start cuts `count` characters from position `first`: characters(4, 5) on "09,01,1827" gives
    // "01". End cuts the last `count` characters.
    switch (field.from) {
    case AnswerField::From::Start: return mid(answer, field.first, field.count);
    case AnswerField::From::End: return right(answer, field.count);
    // Whole leaves the switch so that the answer is returned entire.
    case AnswerField::From::Whole: break;
    }
    return std::string(answer);
}

}  // namespace

// lastCharacters(4) on "09,01,1827" reads 1827.
double readField(std::string_view answer, AnswerField field) { return parseLeadingNumber(piece(answer, field)); }

// An answer that reads 0 always goes to the calendar retype screen. A failure goes to the general
// retype screen only with ShowRetypeScreen; otherwise onFailure is an empty name.
CalendarTool::CalendarTool(Runtime& runtime, const ScreenDesign& design, const DateQuestion& question,
                           Failures failures)
    : Screen(runtime, design),
      question_{.prompt = question.prompt,
                .title = question.title,
                .defaultAnswer = question.defaultAnswer,
                .x = kPromptX,
                .y = question.y,
                .ifZero = screens::kCalendarRetype,
                .onFailure = failures == Failures::ShowRetypeScreen ? screens::kRetype : ScreenName()}
{
    // Activation and "Repetir" run the same entry.
    onActivate([this] { run(); });
    on("Command1", [this] { run(); });
}

void CalendarTool::run()
{
    // The index is hidden before the tool's preparation, and compute runs only from the answer
    // callback.
    screen(screens::kCalendarIndex).hide();
    prepare();
    ask(*this, question_, [this](std::string_view answer) { compute(answer); });
}

}  // namespace tabulon
