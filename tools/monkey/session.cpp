/*
 * Runs script lines through a ScriptDriver over the real runtime and returns the first fault that
 * each command shows. feed installs keepWarning for the length of the command, times it in process
 * CPU time, and then checks in a fixed order: the driver's exit status, each printed line
 * (checkLine), the answers the command owes (the ended rule, the Expect, dump and state through
 * checkDump and checkState), checkInvariants, and last the time limit. The driver's print callback
 * fills output_, and checkLine fills objects_ in the same order. feed clears both at every line.
 * runScript feeds a whole script to a fresh Session.
 */
#include "session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <utility>

#include "driver/script_driver.h"
#include "protocol.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"

namespace tabulon::monkey {

namespace {

// CPU time used by the whole process, in milliseconds; for example 1 s and 500000000 ns give
// 1500.0.
double processMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The runtime's own warnings of the running command ("tabulon: Form13 in Label7_Click: ..."):
// a failure's report carries them.
std::vector<std::string>* gWarnings = nullptr;
// The handler that was installed before feed's; it is restored after the command and gets only
// fatal messages.
QtMessageHandler gPreviousHandler = nullptr;

// While gWarnings is set, keeps up to 100 messages; non-fatal messages are not passed on, so they
// are silenced during a command.
void keepWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (gWarnings && gWarnings->size() < 100)
        gWarnings->push_back(message.toStdString());
    if (type == QtFatalMsg && gPreviousHandler)
        gPreviousHandler(type, context, message);
}

// Commands that only report; they are still accepted after the end.
bool isOutputCommand(const std::string& word) { return word == "dump" || word == "state" || word == "shot"; }

// The only event names checkLine accepts; any other value of "event" is a protocol fault.
constexpr std::string_view kEvents[] = {"load", "activate", "prompt", "message", "beep", "print", "failure", "end"};

// The top-level keys of a line appear in this order (first occurrences).
bool keysInOrder(const std::string& text, std::initializer_list<std::string_view> keys)
{
    // Each needle is `"key":` and its first occurrence must not come before the previous key's, so
    // {"active":null,"visible":[],"ended":false} passes for active, visible, ended; a missing key
    // fails.
    std::size_t last = 0;
    for (const std::string_view key : keys) {
        std::string needle(1, '"');
        needle.append(key).append("\":");
        const auto at = text.find(needle);
        if (at == std::string::npos || at < last)
            return false;
        last = at;
    }
    return true;
}

// Turns a name's string_view into a std::string for concatenation with +.
std::string str(std::string_view s) { return std::string(s); }

}  // namespace

std::atomic<long long>& commandStartedMs()
{
    // The function-local static is created once, on first call, and shared by every caller.
    static std::atomic<long long> started{0};
    return started;
}

long long steadyMs()
{
    using namespace std::chrono;
    // Steady clock, so changes to the wall clock do not affect it.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A blank line gives ""; the word stops at a space, tab or '\r', so "  click Form1.Label18\r"
// gives "click".
std::string commandWord(const std::string& line)
{
    std::size_t begin = line.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    std::size_t end = line.find_first_of(" \t\r", begin);
    return line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// services_ is built before runtime_, which takes a reference to it; the driver is created only
// after every screen is registered, and each line it prints is appended to output_.
Session::Session(SessionOptions options)
    : options_(std::move(options)),
      services_(std::make_unique<ScriptedServices>()),
      runtime_(std::make_unique<Runtime>(*services_))
{
    registerAllScreens(*runtime_);
    driver_ = std::make_unique<ScriptDriver>(
        *runtime_, *services_, [this](std::string_view line) { output_.emplace_back(line); },
        ScreenName(options_.startScreen.c_str()));
}

// The driver goes first because it refers to the runtime and services, and the runtime goes before
// the services it was given.
Session::~Session()
{
    driver_.reset();
    runtime_.reset();
}

bool Session::stopped() const { return driver_->stopped(); }
int Session::exitStatus() const { return driver_->exitStatus(); }

// The signature is prefixed with the kind, and the fault records the current script line.
Fault Session::fault(std::string kind, std::string detail, std::string signature) const
{
    return Fault{kind, std::move(detail), kind + ": " + signature, line_};
}

std::optional<Fault> Session::feed(const std::string& line, Expect expect)
{
    if (driver_->stopped())
        return std::nullopt;
    // Counted before the driver runs, so the first line's faults carry 1.
    ++line_;
    output_.clear();
    objects_.clear();
    const std::string word = commandWord(line);
    // Taken before the command runs, so the command that ends the run is not held to the
    // after-the-end rule.
    const bool endedBefore = runtime_->ended();

    std::vector<std::string> warnings;
    // gWarnings points at this local vector only while the driver runs, and it is reset to null
    // before the vector is destroyed.
    gWarnings = &warnings;
    gPreviousHandler = qInstallMessageHandler(keepWarning);
    const double begin = processMs();
    // Nonzero only while the driver runs, so a watchdog can tell how long the current command has
    // been going.
    commandStartedMs() = steadyMs();
    driver_->feed(line);
    commandStartedMs() = 0;
    lastMs_ = processMs() - begin;
    qInstallMessageHandler(gPreviousHandler);
    gWarnings = nullptr;

    // The detail is the last printed line, or "no answer" when nothing was printed.
    if (driver_->exitStatus() == 1)
        return fault("internal fault", output_.empty() ? std::string("no answer") : output_.back(), word);

    // Lines are checked in print order and the first fault wins; a failure gets the collected
    // warnings appended, each as " [warning]".
    for (const std::string& text : output_)
        if (auto f = checkLine(text, word)) {
            if (f->kind == "failure")
                for (const std::string& w : warnings)
                    f->detail += " [" + w + "]";
            return f;
        }

    // Status 2 is a refused line: a fault only when bad lines count, otherwise nothing, and later
    // lines are then ignored because the driver has stopped.
    if (driver_->exitStatus() == 2) {
        if (options_.badLinesAreFaults)
            return fault("protocol", "a good line was refused: " + line + " -> " + output_.back(), "refused " + word);
        return std::nullopt;
    }

    // The answers that the command itself owes.
    const auto notClickable = [](const QJsonObject& o) { return o.value("error").toString() == "not clickable"; };
    // After the end, any input command (not an output command, blank line or '#' comment) must get
    // exactly one answer, {"error":"ended"}; the Expect checks are then skipped.
    if (endedBefore && !isOutputCommand(word) && !word.empty() && word[0] != '#') {
        if (objects_.size() != 1 || objects_[0].value("error").toString() != "ended")
            return fault("protocol", "input after the end answered other than {\"error\":\"ended\"}: " + line,
                         "after the end " + word);
    } else if (expect == Expect::Reachable && std::any_of(objects_.begin(), objects_.end(), notClickable)) {
        return fault("protocol", "a shown control or visible screen was not clickable: " + line, "refused " + word);
    } else if (expect == Expect::NotClickable && (objects_.size() != 1 || !notClickable(objects_[0]))) {
        return fault("protocol", "a hidden target was not refused: " + line, "clicked hidden " + word);
    }
    // Exactly one object without "event" or "error" is allowed; events may come around it.
    if (word == "dump" || word == "state") {
        const auto answers = std::count_if(objects_.begin(), objects_.end(), [](const QJsonObject& o) {
            return !o.contains("event") && !o.contains("error");
        });
        if (answers != 1)
            return fault("protocol", word + " gave " + std::to_string(answers) + " answers", word + " answers");
        // objects_[i] matches output_[i] because every printed line parsed (a parse fault would
        // have returned already).
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            if (objects_[i].contains("event") || objects_[i].contains("error"))
                continue;
            if (word == "dump") {
                // A screen that is not created needs only screen and created in order; a created
                // one needs the full field order.
                if (!keysInOrder(output_[i], {"screen", "created"})
                    || (objects_[i].value("created").toBool()
                        && !keysInOrder(output_[i],
                                        {"screen", "created", "visible", "active", "left", "top", "width", "height",
                                         "backColor", "foreColor", "caption", "windowState", "currentX", "currentY",
                                         "controls", "printed"})))
                    return fault("protocol", "dump fields out of order: " + output_[i].substr(0, 200), "dump order");
                if (auto f = checkDump(objects_[i]))
                    return f;
            } else {
                if (!keysInOrder(output_[i], {"active", "visible", "ended"}))
                    return fault("protocol", "state fields out of order: " + output_[i], "state order");
                if (auto f = checkState(objects_[i]))
                    return f;
            }
        }
    }

    if (auto f = checkInvariants())
        return f;

    // For example, "wait 3600000" (an hour of virtual time) raises a 1000 ms limit to 2000;
    // from_chars reads the first run of digits, and a number too large for long long leaves ms at
    // 0.
    if (options_.limitMs > 0) {
        double allowance = options_.limitMs;
        if (word == "wait") {
            // A wait runs every tick that falls due: a second more per virtual hour.
            const auto digits = line.find_first_of("0123456789");
            long long ms = 0;
            if (digits != std::string::npos)
                std::from_chars(line.data() + digits, line.data() + line.size(), ms);
            allowance += double(ms) / 3600.0;
        }
        if (lastMs_ > allowance)
            return fault("slow", line + " took " + std::to_string(int(lastMs_)) + " ms", word);
    }
    return std::nullopt;
}

std::optional<Fault> Session::checkLine(const std::string& text, const std::string& command)
{
    // The signature keeps the protocol message only up to " at byte", so the same error at another
    // position counts as the same fault.
    if (const std::string wrong = protocolFault(text); !wrong.empty())
        return fault("protocol", wrong + ": " + text.substr(0, 300), wrong.substr(0, wrong.find(" at byte")));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return fault("protocol", "not read back as an object: " + text.substr(0, 300), "unreadable");
    const QJsonObject o = doc.object();
    // Appended before the event checks, so objects_ stays in step with output_ up to the line that
    // faults.
    objects_.push_back(o);
    if (o.contains("event")) {
        const std::string event = o.value("event").toString().toStdString();
        // "event" must be the line's first key.
        if (text.rfind("{\"event\":", 0) != 0
            || std::find(std::begin(kEvents), std::end(kEvents), event) == std::end(kEvents))
            return fault("protocol", "unknown event: " + text, "event " + event);
        if (event == "load")
            loaded_.insert(o.value("screen").toString().toStdString());
        if (event == "failure") {
            const std::string screen = o.value("screen").toString().toStdString();
            const std::string handler = o.value("handler").toString().toStdString();
            const std::string kind = o.value("kind").toString().toStdString();
            return fault("failure", text + " after " + command, screen + " " + handler + " " + kind);
        }
    }
    return std::nullopt;
}

// Compares a dump with the runtime's created screen of that name; the signature keeps the first
// word of the complaint, so "shown disagrees for Label7" gives "dump shown".
std::optional<Fault> Session::checkDump(const QJsonObject& dump)
{
    const std::string name = dump.value("screen").toString().toStdString();
    const Screen* s = runtime_->findCreated(name);
    const auto wrong = [&](const std::string& what) {
        return fault("protocol", "dump " + name + ": " + what, "dump " + what.substr(0, what.find(' ')));
    };
    if (dump.value("created").toBool() != (s != nullptr))
        return wrong("created disagrees");
    if (!s)
        return std::nullopt;
    if (dump.value("visible").toBool() != s->visible())
        return wrong("visible disagrees");
    if (dump.value("active").toBool() != s->active())
        return wrong("active disagrees");
    const QJsonArray controls = dump.value("controls").toArray();
    // Controls are compared by position against the design order, so the counts must match first.
    if (std::size_t(controls.size()) != s->controls().size())
        return wrong("controls are missing");
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QJsonObject c = controls[i].toObject();
        const Control& control = *s->controls()[std::size_t(i)];
        if (c.value("name").toString().toStdString() != control.name())
            return wrong("controls out of design order");
        if (c.value("shown").toBool() != control.shown() || c.value("visible").toBool() != control.visible())
            return wrong("shown disagrees for " + str(control.name()));
        if (!s->visible() && c.value("shown").toBool())
            return wrong("shown on a hidden screen: " + str(control.name()));
    }
    return std::nullopt;
}

// "active" is null exactly when no screen is active; "visible" must list the runtime's visible
// screens by name, in the same order.
std::optional<Fault> Session::checkState(const QJsonObject& state)
{
    const Screen* active = runtime_->activeScreen();
    const QJsonValue a = state.value("active");
    if ((active == nullptr) != a.isNull() || (active && a.toString().toStdString() != active->name()))
        return fault("protocol", "state: active disagrees", "state active");
    const QJsonArray visible = state.value("visible").toArray();
    const auto screens = runtime_->visibleScreens();
    bool same = std::size_t(visible.size()) == screens.size();
    for (qsizetype i = 0; same && i < visible.size(); ++i)
        same = visible[i].toString().toStdString() == screens[std::size_t(i)]->name();
    if (!same)
        return fault("protocol", "state: visible screens disagree", "state visible");
    if (state.value("ended").toBool() != runtime_->ended())
        return fault("protocol", "state: ended disagrees", "state ended");
    return std::nullopt;
}

// Checks the runtime's screens and Qt widgets against each other after each command, whatever the
// command was.
std::optional<Fault> Session::checkInvariants()
{
    Runtime& rt = *runtime_;
    const auto visible = rt.visibleScreens();
    const Screen* active = rt.activeScreen();
    if (rt.ended()) {
        if (!visible.empty() || active)
            return fault("invariant", "screens remain after the end", "after the end");
    } else {
        if (active && !active->visible())
            return fault("invariant", "the active screen " + str(active->name()) + " is not visible",
                         "active not visible " + str(active->name()));
        if (!active && !visible.empty())
            return fault("invariant", "screens are visible but none is active", "none active");
    }
    for (ScreenName registered : rt.screenNames()) {
        const std::string name(registered);
        const Screen* s = rt.findCreated(name);
        // Screens that are not created, or have no window yet, are skipped.
        if (!s || !s->window())
            continue;
        const QWidget* window = s->window();
        if (!s->visible()) {
            if (window->isVisible())
                return fault("invariant", "the window of the hidden screen " + name + " is shown",
                             "hidden window shown " + name);
            for (const auto& c : s->controls())
                if (c->shown())
                    return fault("invariant", "the hidden screen " + name + " shows " + str(c->name()),
                                 "hidden screen shows " + name + "." + str(c->name()));
            continue;
        }
        // A missing window is a fault only in the Normal window state; the other states are not
        // checked here.
        if (s->windowState() == WindowState::Normal && !window->isVisible())
            return fault("invariant", "the visible screen " + name + " has no window shown",
                         "visible window hidden " + name);
        // Widgets are compared only once they are synced and the window is shown, since
        // isVisibleTo is measured against that window; a control without a widget is skipped.
        if (!s->widgetsSynced() || !window->isVisible())
            continue;
        for (const auto& c : s->controls()) {
            const QWidget* w = c->widget();
            if (w && w->isVisibleTo(window) != c->shown())
                return fault(
                    "invariant",
                    name + "." + str(c->name())
                        + (c->shown() ? " is shown but its widget is hidden" : " is hidden but its widget is shown"),
                    "widget disagrees " + name + "." + str(c->name()));
        }
    }
    return std::nullopt;
}

std::optional<Fault> runScript(const std::string& script, SessionOptions options)
{
    Session session(std::move(options));
    std::size_t begin = 0;
    // The <= lets the text after the last '\n' be fed as well, so "a\nb" feeds "a" and "b", and
    // "a\n" feeds "a" and then "".
    while (begin <= script.size() && !session.stopped()) {
        std::size_t end = script.find('\n', begin);
        if (end == std::string::npos)
            end = script.size();
        if (auto f = session.feed(script.substr(begin, end - begin)))
            return f;
        begin = end + 1;
    }
    return std::nullopt;
}

}  // namespace tabulon::monkey
