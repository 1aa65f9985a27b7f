/*
 * Runs a script one line at a time against the Runtime and the ScriptedServices, and writes each
 * answer as a JSON line through the output callback. feed counts the line, drops a trailing CR,
 * skips blank and '#' lines and builds a Command. The Command takes the first word as its name,
 * finds it in kCommands and runs its handler. Each handler reads its arguments word by word,
 * checks that a user could reach the target and that no other screen covers it, then acts through
 * the input helpers or the services. fail prints a script error with its line, sets status 2 and
 * unwinds through Stop, while report prints an error and lets the run go on. Events from the
 * services are written as they arrive, through a sink set in the constructor and cleared in the
 * destructor.
 */
#include "driver/script_driver.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "driver/json_writer.h"
#include "driver/script_lines.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/user_input.h"
#include "runtime/widgets.h"

namespace tabulon {

namespace {

// ---- Hit test --------------------------------------------------------------------------------

// Shapes, lines and timers take no clicks: a click passes through shapes and lines to what
// lies beneath, and a timer has nothing to click.
bool takesClicks(const Control& c)
{
    // reachable uses this, so a script cannot click a shape, a line or a timer; each of them is
    // reported as not clickable.
    return c.kind() != Kind::Shape && c.kind() != Kind::Line && c.kind() != Kind::Timer;
}

// A screen's client area on the desktop, twips.
QRectF desktopRect(const Screen& s)
{
    // The rectangle comes from the screen's design values, not from its widget.
    const ScreenDesign& d = s.design();
    return QRectF(d.left, d.top, d.width, d.height);
}

// Where a control lies on its screen's client area, twips, as its widget stands.
QRectF controlRect(const Control& c)
{
    QWidget* w = c.widget();
    if (!w)
        return {};
    // The widget geometry is only read after the screen's widgets are synced.
    c.screen().syncWidgets();
    // mapTo gives the widget's offset in its window in pixels, and each value is multiplied by
    // kTwipsPerPixel to get twips.
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return QRectF(at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel, w->width() * kTwipsPerPixel,
                  w->height() * kTwipsPerPixel);
}

// The top-most visible screen above `s` that lies over the whole of `area` (twips of s's
// client area), or null: no user can click there on s. A minimised window covers nothing.
const Screen* coveringScreen(const Runtime& runtime, const Screen& s, const QRectF& area)
{
    // area is relative to s's client area; adding s's desktop top-left puts it in the same frame
    // as the other screens' desktop rectangles.
    const QRectF onDesktop = area.translated(desktopRect(s).topLeft());
    // The loop takes visibleScreens as top-most first: once it reaches s itself it stops, so only
    // screens listed before s can cover it.
    for (const Screen* above : runtime.visibleScreens()) {
        if (above == &s)
            return nullptr;
        // contains needs the whole area inside the other screen; a partial overlap does not block
        // the click.
        if (above->windowState() != WindowState::Minimized && desktopRect(*above).contains(onDesktop))
            return above;
    }
    return nullptr;
}

// ---- Reading arguments -----------------------------------------------------------------------

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The empty text is not all digits, so an empty word is rejected.
bool allDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), isDigit); }

// A whole number: an optional minus and 1 to 18 digits (so it fits 64 bits).
std::optional<std::int64_t> wholeNumber(std::string_view text, bool negativeAllowed)
{
    std::string_view digits = text;
    if (negativeAllowed && !digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    // Capping at 18 digits keeps the value below 2^63, so from_chars cannot overflow and its
    // result is not checked.
    if (!allDigits(digits) || digits.size() > 18)
        return std::nullopt;
    std::int64_t n = 0;
    // The whole text is parsed, minus sign included, because the checks above have already proved
    // its form.
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// A twip coordinate: an optional minus, digits, optionally "." and digits.
std::optional<double> coordinate(std::string_view text)
{
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == '-')
        rest.remove_prefix(1);
    const auto point = rest.find('.');
    // Digits are needed on both sides of the point: "-.5", "5." and "1e5" are all rejected.
    const bool wellFormed
        = allDigits(rest.substr(0, point)) && (point == std::string_view::npos || allDigits(rest.substr(point + 1)));
    double x = 0;
    // A well-formed text can still fall outside the double range, which from_chars reports through
    // ec.
    if (!wellFormed || std::from_chars(text.data(), text.data() + text.size(), x).ec != std::errc())
        return std::nullopt;
    return x;
}

// One wait passes at most a day, so that a mistyped number cannot keep the timers ticking for
// ages (a day of the start screen's four timers is 3,456,000 ticks, a few seconds).
constexpr std::int64_t kLongestWait = 24LL * 60 * 60 * 1000;

// Hours, minutes and seconds as read by timeOfDay below, passed on to setClock.
struct TimeOfDay {
    int hours, minutes, seconds;
};

// HH:MM:SS with one or two digits per part, 00:00:00 to 23:59:59.
std::optional<TimeOfDay> timeOfDay(std::string_view text)
{
    int parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        const bool last = i == 2;
        const auto colon = text.find(':');
        // The first two parts must end at a colon and the last must not: "7:05" fails at the
        // second part, and "1:2:3:4" fails at the third.
        if (last != (colon == std::string_view::npos))  // exactly two colons
            return std::nullopt;
        const std::string_view part = text.substr(0, colon);
        if (!allDigits(part) || part.size() > 2)
            return std::nullopt;
        std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        text = last ? std::string_view() : text.substr(colon + 1);
    }
    // Only now is the range checked; "24:00:00" passes the digit checks and is refused here.
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    return TimeOfDay{parts[0], parts[1], parts[2]};
}

}  // namespace

// ---- One line of a script --------------------------------------------------------------------

class ScriptDriver::Command {
public:
    // The line starts at its first non-blank character, so the first word is the command name; the
    // arguments stay in rest_.
    Command(ScriptDriver& driver, std::string_view text) : d_(driver), rest_(text) { name_ = word(); }

    // Unwinds a command after its error has been printed.
    struct Stop { };

    void run();

private:
    // A TARGET: Screen, Screen.Control or Screen.Control(i).
    struct Target {
        std::string text;  // as the script wrote it
        Screen* screen;  // null while the screen has never been created
        Control* control;  // null for the screen's client area, and while screen is null
    };

    // Argument reading.
    std::string_view word();
    // A word that is missing becomes a script error naming `what` and the command.
    std::string_view requiredWord(std::string_view what);
    std::string_view rest();  // the rest of the line after one blank, verbatim
    void noMore();

    // Errors.
    [[noreturn]] void fail(const QString& message);
    void report(std::string_view error, std::string_view target, bool withLine);
    // minimizedOk lets a minimized screen pass; restore needs that.
    bool reachable(const Screen* s, const Control* c, bool minimizedOk = false) const;
    // Reports the screen that covers `area` of s completely (see coveringScreen); false then.
    bool uncovered(const Screen& s, const QRectF& area, std::string_view target);
    bool uncovered(const Target& t);

    // An unknown name is a script error; a known screen that was never created gives null.
    Screen* screenArg(std::string_view name);
    Target target(std::string_view text);

    // The commands.
    void start();
    void answer() { d_.services_.queueAnswer(qs(rest())); }
    void answerAfter();
    void cancel();
    void click() { clickTarget(false); }
    void doubleClick() { clickTarget(true); }
    void clickTarget(bool twice);
    void clickAt();
    void select();
    void type();
    void key();
    void clock();
    void wait();
    void seed();
    void printer();
    void minimize() { windowButton(true); }
    void restore() { windowButton(false); }
    void windowButton(bool minimized);
    void close();
    void dump();
    void state();
    void shot();
    void scale();

    // One row of the command table; `run` is the handler that Command::run calls.
    struct Entry {
        std::string_view name;
        bool input;  // refused once the application has ended
        void (Command::*run)();
    };
    static const Entry kCommands[];

    ScriptDriver& d_;
    std::string_view name_;
    std::string_view rest_;
};

// Names are matched exactly and case-sensitively against the first word of the line.
const ScriptDriver::Command::Entry ScriptDriver::Command::kCommands[] = {
    {"start", true, &Command::start},
    {"answer", true, &Command::answer},
    {"answerafter", true, &Command::answerAfter},
    {"cancel", true, &Command::cancel},
    {"click", true, &Command::click},
    {"clickat", true, &Command::clickAt},
    {"dblclick", true, &Command::doubleClick},
    {"select", true, &Command::select},
    {"type", true, &Command::type},
    {"key", true, &Command::key},
    {"clock", true, &Command::clock},
    {"wait", true, &Command::wait},
    {"seed", true, &Command::seed},
    {"printer", true, &Command::printer},
    {"minimize", true, &Command::minimize},
    {"restore", true, &Command::restore},
    {"close", true, &Command::close},
    // Output commands answer even after the end.
    {"dump", false, &Command::dump},
    {"state", false, &Command::state},
    {"shot", false, &Command::shot},
    {"scale", false, &Command::scale},
};

void ScriptDriver::Command::run()
{
    const auto entry
        = std::find_if(std::begin(kCommands), std::end(kCommands), [&](const Entry& e) { return e.name == name_; });
    if (entry == std::end(kCommands))
        fail(QStringLiteral("unknown command: ") + qs(name_));
    // An input command after the end prints "ended" without a line number and changes no status,
    // so the script goes on.
    if (entry->input && d_.runtime_.ended()) {
        JsonWriter w;
        d_.write(w.open('{').field("error", "ended").close('}').text());
        return;
    }
    (this->*entry->run)();
}

// Skips leading blanks and takes the text up to the next blank. The blank that follows stays in
// rest_, and the result is empty once nothing is left.
std::string_view ScriptDriver::Command::word()
{
    std::size_t begin = 0;
    while (begin < rest_.size() && isBlank(rest_[begin]))
        ++begin;
    std::size_t end = begin;
    while (end < rest_.size() && !isBlank(rest_[end]))
        ++end;
    const std::string_view w = rest_.substr(begin, end - begin);
    rest_.remove_prefix(end);
    return w;
}

std::string_view ScriptDriver::Command::requiredWord(std::string_view what)
{
    const std::string_view w = word();
    if (w.empty())
        fail(QStringLiteral("missing %1 after %2").arg(qs(what), qs(name_)));
    return w;
}

// Exactly one blank is removed, so further blanks are kept as data: for "answer  x" the answer is
// " x". rest_ is emptied, so a later noMore always passes.
std::string_view ScriptDriver::Command::rest()
{
    std::string_view r = rest_;
    if (!r.empty() && isBlank(r.front()))
        r.remove_prefix(1);
    rest_ = {};
    return r;
}

void ScriptDriver::Command::noMore()
{
    // Any leftover word makes the whole line a script error.
    if (const std::string_view extra = word(); !extra.empty())
        fail(QStringLiteral("unexpected text after %1: %2").arg(qs(name_), qs(extra)));
}

void ScriptDriver::Command::fail(const QString& message)
{
    JsonWriter w;
    d_.write(w.open('{').field("error", message).field("line", d_.line_).close('}').text());
    // The exception is caught in feed, so every handler ends at once at its first script error.
    d_.status_ = 2;
    throw Stop{};
}

// An error after which the run goes on.
void ScriptDriver::Command::report(std::string_view error, std::string_view target, bool withLine)
{
    // The status is left as it is; withLine is set only by the callers that give the line number.
    JsonWriter w;
    w.open('{').field("error", error).field("target", qs(target));
    if (withLine)
        w.field("line", d_.line_);
    d_.write(w.close('}').text());
}

// What a user can click or type into: a control shown on a visible screen that is not
// minimized (the screen alone for a click on its client area).
bool ScriptDriver::Command::reachable(const Screen* s, const Control* c, bool minimizedOk) const
{
    // A null screen, meaning one never created, is unreachable.
    if (!s || !s->visible() || (!minimizedOk && s->windowState() == WindowState::Minimized))
        return false;
    // A null control stands for the screen's client area, which is always clickable once the
    // screen itself is.
    return !c || (c->shown() && takesClicks(*c));
}

bool ScriptDriver::Command::uncovered(const Screen& s, const QRectF& area, std::string_view target)
{
    // On a cover, the error names the screen on top; the caller then does nothing more.
    const Screen* cover = coveringScreen(d_.runtime_, s, area);
    if (!cover)
        return true;
    JsonWriter w;
    w.open('{').field("error", "covered").field("target", qs(target)).field("by", qs(cover->name()));
    d_.write(w.close('}').text());
    return false;
}

bool ScriptDriver::Command::uncovered(const Target& t)
{
    // For the client area the whole design size is tested, from the origin.
    const QRectF area
        = t.control ? controlRect(*t.control) : QRectF(0, 0, t.screen->design().width, t.screen->design().height);
    return uncovered(*t.screen, area, t.text);
}

Screen* ScriptDriver::Command::screenArg(std::string_view name)
{
    if (!d_.runtime_.knows(name))
        fail(QStringLiteral("unknown screen: ") + qs(name));
    return d_.runtime_.findCreated(name);
}

// Splits "Screen.Control(i)" at the first dot. index stays -1 when no "(i)" is given.
ScriptDriver::Command::Target ScriptDriver::Command::target(std::string_view text)
{
    const auto dot = text.find('.');
    Screen* s = screenArg(text.substr(0, dot));
    if (dot == std::string_view::npos)
        return {std::string(text), s, nullptr};
    // A screen never created has no controls to check yet; nobody can click it anyway.
    if (!s)
        return {std::string(text), nullptr, nullptr};

    std::string_view name = text.substr(dot + 1);
    int index = -1;
    if (const auto open = name.find('('); open != std::string_view::npos) {
        // The digits lie between the parenthesis and the last character; "X(" yields no digits and
        // a last character that is not ')', so it fails. At most 6 digits keeps the number within
        // int.
        const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
        if (name.back() != ')' || !allDigits(digits) || digits.size() > 6)
            fail(QStringLiteral("malformed number: index of ") + qs(text));
        std::from_chars(digits.data(), digits.data() + digits.size(), index);
        name = name.substr(0, open);
    }
    // When findControl fails, the checks below sort out the message: no control has that name, or
    // one does and no index was given, or the index given does not match.
    if (Control* c = s->findControl(name, index))
        return {std::string(text), s, c};

    const auto& controls = s->controls();
    const bool named = std::any_of(controls.begin(), controls.end(), [&](const auto& c) { return c->name() == name; });
    if (!named)
        fail(QStringLiteral("unknown control: ") + qs(text));
    if (index < 0)
        fail(QStringLiteral("unknown index: %1 is a control array, give an index").arg(qs(text)));
    // fail never returns, so no value is needed after it.
    fail(QStringLiteral("unknown index: ") + qs(text));
}

void ScriptDriver::Command::start()
{
    noMore();
    // A second start is reported with its line but neither sets a status nor unwinds.
    if (d_.started_) {
        JsonWriter w;
        d_.write(w.open('{').field("error", "already started").field("line", d_.line_).close('}').text());
        return;
    }
    d_.started_ = true;
    d_.runtime_.start(d_.startScreen_);
}

void ScriptDriver::Command::cancel()
{
    noMore();
    d_.services_.queueCancel();
}

// A click, or a double click, on a TARGET the user can reach.
void ScriptDriver::Command::clickTarget(bool twice)
{
    // Order matters: a malformed target is a script error, while an unreachable or covered one
    // only gives a message and the run goes on.
    const Target t = target(requiredWord("TARGET"));
    noMore();
    if (!reachable(t.screen, t.control))
        return report("not clickable", t.text, false);
    if (!uncovered(t))
        return;
    if (t.control) {
        twice ? doubleClickWidget(*t.control) : clickWidget(*t.control);
    } else if (twice) {
        t.screen->syncWidgets();
        doubleClickAt(t.screen->window(), QPointF(0, 0));
    } else {
        clickScreen(*t.screen);
    }
}

void ScriptDriver::Command::clickAt()
{
    const std::string_view name = requiredWord("SCREEN");
    Screen* s = screenArg(name);
    const std::string_view xText = requiredWord("X"), yText = requiredWord("Y");
    const auto x = coordinate(xText), y = coordinate(yText);
    if (!x || !y)
        fail(QStringLiteral("malformed number: %1 %2").arg(qs(xText), qs(yText)));
    noMore();
    // A point off the client area is not on the screen at all.
    const bool inside = s && *x >= 0 && *y >= 0 && *x < s->design().width && *y < s->design().height;
    // The point is in twips of the client area; a point at or beyond the design width or height,
    // or on a screen never created, is not clickable.
    if (!inside || !reachable(s, nullptr))
        return report("not clickable", name, false);
    // Covering is tested for the 1×1 twip area under the point.
    if (!uncovered(*s, QRectF(*x, *y, 1, 1), name))
        return;
    // Twips are divided by kTwipsPerPixel to give a widget point in pixels.
    clickScreenAt(*s, QPointF(*x / kTwipsPerPixel, *y / kTwipsPerPixel));
}

void ScriptDriver::Command::select()
{
    const Target t = target(requiredWord("TARGET"));
    // The item is the verbatim rest of the line, so it can hold blanks.
    const std::string_view item = rest();
    // A screen never created is reported before the list-box check, because its controls cannot be
    // looked up.
    if (!t.screen)
        return report("not clickable", t.text, false);
    if (!t.control || t.control->kind() != Kind::ListBox)
        fail(QStringLiteral("not a list box: ") + qs(t.text));
    const auto& items = t.control->items();
    // The item must equal an entry exactly; the row clicked is that of the first equal entry.
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end())
        fail(QStringLiteral("unknown item of %1: %2").arg(qs(t.text), qs(item)));
    // A wrong kind or an unknown item is a script error even while the list is hidden;
    // reachability comes after them.
    if (!reachable(t.screen, t.control))
        return report("not clickable", t.text, false);
    if (!uncovered(t))
        return;
    clickListRow(*t.control, int(found - items.begin()));
}

void ScriptDriver::Command::type()
{
    const Target t = target(requiredWord("TARGET"));
    const std::string_view text = rest();
    if (!t.screen)
        return report("not clickable", t.text, false);
    if (!t.control || t.control->kind() != Kind::TextBox)
        fail(QStringLiteral("not a text box: ") + qs(t.text));
    if (!reachable(t.screen, t.control))
        return report("not clickable", t.text, false);
    // The text is the verbatim rest of the line, inner and trailing blanks included.
    typeInto(*t.control, qs(text));  // invalid UTF-8 becomes U+FFFD
}

void ScriptDriver::Command::key()
{
    // A SCREEN, or a control of it that takes the focus first, as a click would give it.
    const Target t = target(requiredWord("SCREEN"));
    const std::string_view keyName = requiredWord("KEY");
    noMore();
    // Key names match exactly, case included; "Enter" sends Qt::Key_Return.
    static constexpr std::pair<std::string_view, int> kKeys[] = {
        {"Escape", Qt::Key_Escape}, {"Enter", Qt::Key_Return},      {"Space", Qt::Key_Space},
        {"Tab", Qt::Key_Tab},       {"Backtab", Qt::Key_Backtab},   {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},     {"Left", Qt::Key_Left},         {"Right", Qt::Key_Right},
        {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}, {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},
    };
    const auto known
        = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const auto& k) { return k.first == keyName; });
    if (known == std::end(kKeys))
        fail(QStringLiteral("unknown key: ") + qs(keyName));
    const int qtKey = known->second;
    if (!reachable(t.screen, t.control))
        return report("not clickable", t.text, false);
    // A control target gets the focus first, so the key goes to it.
    if (t.control)
        focusAsClicked(*t.control);
    pressKey(*t.screen, qtKey);
}

// An answer that the user gives MS milliseconds after the prompt opened.
void ScriptDriver::Command::answerAfter()
{
    const std::string_view text = requiredWord("MS");
    // No minus is accepted, and the cap kLongestWait holds here as it does for wait.
    const auto ms = wholeNumber(text, false);
    if (!ms || *ms > kLongestWait)
        fail(QStringLiteral("malformed number: ") + qs(text));
    // The rest of the line, after one blank, is the answer text.
    d_.services_.queueAnswer(qs(rest()), *ms);
}

void ScriptDriver::Command::clock()
{
    const std::string_view text = requiredWord("HH:MM:SS");
    noMore();
    // Only 00:00:00 to 23:59:59 passes, one or two digits per part.
    const auto t = timeOfDay(text);
    if (!t)
        fail(QStringLiteral("malformed number: time ") + qs(text));
    d_.services_.setClock(t->hours, t->minutes, t->seconds);
}

void ScriptDriver::Command::wait()
{
    const std::string_view text = requiredWord("MS");
    noMore();
    const auto ms = wholeNumber(text, false);
    if (!ms || *ms > kLongestWait)
        fail(QStringLiteral("malformed number: ") + qs(text));
    // The services' time moves on by ms milliseconds.
    d_.services_.advance(*ms);
}

void ScriptDriver::Command::seed()
{
    const std::string_view text = requiredWord("N");
    noMore();
    // Negative seeds are allowed, up to 18 digits.
    const auto n = wholeNumber(text, true);
    if (!n)
        fail(QStringLiteral("malformed number: ") + qs(text));
    d_.services_.seed(*n);
}

void ScriptDriver::Command::printer()
{
    const std::string_view dir = rest();
    if (dir.empty())
        fail(QStringLiteral("missing DIR after printer"));
    // A relative directory is made absolute against the current directory now, so later changes of
    // directory do not move it.
    d_.services_.setPrinterDirectory(QDir(qs(dir)).absolutePath());
}

// Minimise and restore: only a titled window has the buttons; a hidden one has none to press.
void ScriptDriver::Command::windowButton(bool minimized)
{
    const std::string_view name = requiredWord("SCREEN");
    Screen* s = screenArg(name);
    noMore();
    // A screen never created skips this test and is reported as not clickable below.
    if (s && s->design().window != WindowKind::Titled)
        return report("not offered", name, true);
    if (!reachable(s, nullptr, true))
        return report("not clickable", name, false);
    d_.runtime_.userMinimize(*s, minimized);
}

void ScriptDriver::Command::close()
{
    const std::string_view name = requiredWord("SCREEN");
    Screen* s = screenArg(name);
    noMore();
    // As with the window buttons, only a titled window can be closed, and a minimized one may be.
    if (s && s->design().window != WindowKind::Titled)
        return report("not offered", name, true);
    if (!reachable(s, nullptr, true))
        return report("not clickable", name, false);
    d_.runtime_.userClose(*s);
}

void ScriptDriver::Command::dump()
{
    const std::string_view name = requiredWord("SCREEN");
    const Screen* s = screenArg(name);
    noMore();
    // s is null for a known screen never created; dumpLine gets the name for that case.
    d_.write(dumpLine(name, s));
}

void ScriptDriver::Command::state()
{
    noMore();
    JsonWriter w;
    w.open('{').key("active");
    // With no active screen, the field is JSON null.
    if (const Screen* active = d_.runtime_.activeScreen())
        w.value(active->name());
    else
        w.value(nullptr);
    w.key("visible").open('[');
    // The screens are listed in the order visibleScreens gives them.
    for (const Screen* s : d_.runtime_.visibleScreens())
        w.value(s->name());
    w.close(']').field("ended", d_.runtime_.ended());
    d_.write(w.close('}').text());
}

void ScriptDriver::Command::shot()
{
    const std::string_view name = requiredWord("SCREEN");
    Screen* s = screenArg(name);
    const std::string_view file = rest();
    if (file.empty())
        fail(QStringLiteral("missing FILE after shot"));
    // A screen never created is reported with its line but is no script error.
    if (!s) {
        JsonWriter w;
        w.open('{').field("error", "never created").field("screen", name).field("line", d_.line_);
        d_.write(w.close('}').text());
        return;
    }
    const QString path = QFileInfo(qs(file)).absoluteFilePath();
    // The image is rendered at the factor the last scale command set.
    const QImage image = s->window()->image(d_.shotScale_);
    if (!image.save(path, "PNG"))
        fail(QStringLiteral("cannot write ") + path);
    JsonWriter w;
    // width and height are those of the saved image, in device pixels.
    w.open('{').field("shot", name).field("file", path).field("width", image.width()).field("height", image.height());
    d_.write(w.close('}').text());
}

// The later shots at N device pixels per pixel, as on a desktop scaled by N.
void ScriptDriver::Command::scale()
{
    const std::string_view text = requiredWord("N");
    noMore();
    const auto n = wholeNumber(text, false);
    // Only 1 to 4 is accepted.
    if (!n || *n < 1 || *n > 4)
        fail(QStringLiteral("malformed number: ") + qs(text));
    d_.shotScale_ = int(*n);
}

// ---- ScriptDriver ----------------------------------------------------------------------------

ScriptDriver::ScriptDriver(Runtime& runtime, ScriptedServices& services, Output output, ScreenName startScreen)
    : runtime_(runtime), services_(services), output_(std::move(output)), startScreen_(startScreen)
{
    // Each service event becomes one output line at once, in between the answers of the commands.
    services_.setEventSink([this](const QJsonObject& event) { write(eventLine(event)); });
}

// Clearing the sink stops the services from calling a lambda that holds this driver's pointer.
ScriptDriver::~ScriptDriver() { services_.setEventSink({}); }

void ScriptDriver::write(const std::string& line) { output_(line); }

bool ScriptDriver::feed(std::string_view line)
{
    // Once stopped, no line is counted or run.
    if (stopped())
        return false;
    // Every line counts, blank and comment lines included, so the line numbers in errors match the
    // script.
    ++line_;
    // A CRLF line end loses its CR.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const auto first = std::find_if_not(line.begin(), line.end(), isBlank);
    if (first == line.end() || *first == '#')
        return true;
    try {
        Command command(*this, line.substr(std::size_t(first - line.begin())));
        command.run();
    } catch (const Command::Stop&) {
    } catch (const std::exception& e) {
        JsonWriter w;
        write(w.open('{')
                  .field("error", QStringLiteral("internal fault: ") + QString::fromLocal8Bit(e.what()))
                  .field("line", line_)
                  .close('}')
                  .text());
        // Any other exception prints an internal fault with the line and sets status 1.
        status_ = 1;
    }
    return !stopped();
}

}  // namespace tabulon
