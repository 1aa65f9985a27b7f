/*
 * Drives a random, careless user through the application's screens and keeps the scripts that make
 * it fail. Campaign::run starts sessions until an event count or time budget is met. Each session
 * first replays either the shortest known way to the least used screen or a fresh start, then
 * issues random actions through act. Every line passes through step, which adds it to the
 * session's script and journal, feeds it to the Session, and gathers figures, prompt examples and
 * ways to screens. A fault ends the session, and record writes the script so far once per
 * signature; readScript, writeScript, joinLines and reduceLines load, save and shrink such
 * scripts.
 */
#include "monkey.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "alarm/screens.h"
#include "names/alarm.h"
#include "names/shell.h"
#include "runtime/runtime.h"

namespace tabulon::monkey {

namespace {

using Rng = std::mt19937_64;

// Key names for "key" lines; act indexes them with between(rng_, 0, 12), so that bound must track
// the thirteen entries here.
constexpr const char* kKeys[] = {"Escape", "Enter", "Space",  "Tab",      "Backtab", "Up", "Down",
                                 "Left",   "Right", "PageUp", "PageDown", "Home",    "End"};

// A uniform whole number in [lo, hi].
long long between(Rng& rng, long long lo, long long hi)
{
    // Both ends are included, so between(rng, 0, 4) yields one of five values and each case of
    // randomNumber's switch comes up equally often.
    return std::uniform_int_distribution<long long>(lo, hi)(rng);
}
// True when a draw from [0, 1) falls below p, so chance(rng, 0) is never true and chance(rng, 1)
// always is.
bool chance(Rng& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
template <typename T> const T& pick(Rng& rng, const std::vector<T>& v)
{
    // Every index from 0 to size-1 is equally likely; callers such as act check that a vector is
    // non-empty before picking from it.
    return v[std::size_t(between(rng, 0, long(v.size()) - 1))];
}

// A number of every size: whole or not, signed, with the decimal point or the comma.
std::string randomNumber(Rng& rng)
{
    // Fixed edge cases: signed zero, exponents past double's range, the smallest subnormal,
    // neighbours of the 16- and 32-bit integer limits, "&H"/"&O" prefixed forms, bare signs and
    // separators, and dates written with commas.
    static const std::vector<std::string> kOdd = {"0",           "-0",         "1e308",     "1e309",
                                                  "-1e999",      "1e-999",     "4.9e-324",  "1d3",
                                                  "&HFFFF",      "&H",         "&O777",     "&HFFFFFFFFFFFFFFFFF",
                                                  "NaN",         "inf",        "-",         "+",
                                                  ".",           ",",          "1.000.000", "2147483648",
                                                  "-2147483649", "32768",      "9999",      "10000",
                                                  "1582",        "15,10,1582", "0,0,0",     "99999999999999999999",
                                                  "1,5",         "1.5",        "-1",        "00000000001"};
    // Five shapes with equal odds: a fixed edge case, a whole number in [-100, 3000], a long digit
    // string, a decimal with either separator, or one digit with an exponent.
    switch (between(rng, 0, 4)) {
    case 0: return pick(rng, kOdd);
    case 1: return std::to_string(between(rng, -100, 3000));
    case 2: {
        std::string s = chance(rng, 0.3) ? "-" : "";
        // Up to 25 digits, more than a 64-bit integer holds; the first digit is never 0, so e.g.
        // digits 3 gives something like "407", with a 30% chance of a leading minus.
        const long digits = long(between(rng, 1, 25));
        for (long i = 0; i < digits; ++i)
            s += char('0' + between(rng, i == 0 ? 1 : 0, 9));
        return s;
    }
    case 3: {
        std::ostringstream out;
        // The fraction is printed unpadded, so parts 7 and 5 give "7,5" or "7.5".
        out << between(rng, -999, 999) << (chance(rng, 0.5) ? ',' : '.') << between(rng, 0, 99999);
        return out.str();
    }
    // Exponents from -400 to 400 give texts such as "3e-350" that fall outside double's range.
    default: return std::to_string(between(rng, 0, 9)) + "e" + std::to_string(between(rng, -400, 400));
    }
}

// A careless change to a worked example such as "09,01,1827": a field changed, dropped,
// doubled or made huge, commas added or removed, blanks or garbage around.
std::string mutate(Rng& rng, std::string s)
{
    // One to three edits in a row, each applied to the text the previous one left.
    const int edits = int(between(rng, 1, 3));
    for (int e = 0; e < edits; ++e) {
        // at may equal s.size(), a valid insert position; the erase and overwrite cases clamp it
        // to the last index with std::min.
        const std::size_t at = s.empty() ? 0 : std::size_t(between(rng, 0, long(s.size())));
        switch (between(rng, 0, 7)) {
        case 0: s.insert(at, randomNumber(rng)); break;
        case 1:
            if (!s.empty())
                s.erase(std::min(at, s.size() - 1), std::size_t(between(rng, 1, 4)));
            break;
        case 2: s.insert(at, ","); break;
        case 3: s.insert(at, " "); break;
        case 4:
            if (!s.empty())
                s[std::min(at, s.size() - 1)] = char('0' + between(rng, 0, 9));
            break;
        // Always prepends, ignoring at, so repeated edits can give "--12".
        case 5: s.insert(0, 1, '-'); break;
        case 6: s.append(1, ',').append(randomNumber(rng)); break;
        // One of nine garbage characters at position at; e.g. "1827" with at 2 and draw 4 becomes
        // "18.27".
        default: s.insert(s.begin() + long(std::min(at, s.size())), "abzZ.-+:/"[between(rng, 0, 8)]); break;
        }
    }
    return s;
}

// A text of every shape a user (or a cat on the keyboard) can give.
std::string randomText(Rng& rng, const std::string& example)
{
    // Fourteen cases with equal odds: the example returns unchanged 2 times in 14, mutated 3 in
    // 14, and padded in the last case; the others ignore it.
    switch (between(rng, 0, 13)) {
    case 0:
    case 1: return example;
    case 2:
    case 3:
    case 4: return mutate(rng, example);
    case 5: return randomNumber(rng);
    // Zero to three copies of one character, mostly spaces and otherwise tabs; zero copies gives
    // the empty string.
    case 6: return std::string(std::size_t(between(rng, 0, 3)), chance(rng, 0.8) ? ' ' : '\t');
    case 7: {  // long texts
        static const std::vector<std::string> kUnits = {"9", "a", ",", " ", "1,", "ñ", "12,12,2000,"};
        const std::string unit = pick(rng, kUnits);
        std::string s;
        // Whole units are appended, so the text can overshoot n by less than one unit:
        // "12,12,2000," with n 20 gives 22 characters.
        const std::size_t n = chance(rng, 0.5) ? 10000 : std::size_t(between(rng, 20, 300));
        while (s.size() < n)
            s += unit;
        return s;
    }
    case 8: {  // control characters (no line feed: it ends a script line)
        std::string s;
        for (long i = between(rng, 1, 6); i > 0; --i) {
            // Codes 1 to 31 leave out NUL, and a line feed (10) is swapped for code 1 so
            // writeScript keeps the text on one script line.
            char c = char(between(rng, 1, 31));
            s += c == '\n' ? '\x01' : c;
            if (chance(rng, 0.5))
                s += randomNumber(rng);
        }
        return s;
    }
    case 9: {  // invalid UTF-8, alone or inside a number
        static const std::vector<std::string> kBad
            = {"\xff", "\xfe\xff", "\xc3", "\xe2\x82", "\xed\xa0\x80", "\xc0\xaf", "\xf4\x90\x80\x80"};
        // The example before the piece and a number after it each come with even odds, so four
        // shapes occur.
        return (chance(rng, 0.5) ? example : "") + pick(rng, kBad) + (chance(rng, 0.5) ? randomNumber(rng) : "");
    }
    case 10: {  // many commas
        std::string s;
        // One to forty fields, each a number 0-99 plus a comma or a bare comma, giving runs such
        // as "7,,,42,".
        for (long i = between(rng, 1, 40); i > 0; --i)
            s += chance(rng, 0.5) ? std::to_string(between(rng, 0, 99)) + "," : ",";
        return s;
    }
    case 11: {
        static const std::vector<std::string> kWords
            = {"abc",       "Sí",        "ñÑáéíóú€",   "12:00 PM", "25:61",      "23:59:59",   "0:00",     "31/2/2000",
               "29,2,1900", "29,2,2000", "31,12,9999", "1,1,1",    "15,10,1582", "14,10,1582", "\"",       "\\",
               "{}",        "#",         "x,y,z",      "0:01",     "0:00:02",    "0:00:30",    "12:00 AM", "1:00"};
        return pick(rng, kWords);
    }
    case 12: return "";
    default: return " " + example + " ";
    }
}

// Names a control in script lines and keys clicks_ and enders_; an index of 0 or more is appended,
// so control "List" at index 2 on "Form1" gives "Form1.List(2)".
std::string targetOf(const Control& c)
{
    std::string t = std::string(c.screen().name()) + "." + std::string(c.name());
    if (c.index() >= 0)
        t += "(" + std::to_string(c.index()) + ")";
    return t;
}

bool takesClicks(const Control& c)
{
    // Controls of these kinds never count as clickable, so unreachable picks them as targets whose
    // click must be refused.
    return c.kind() != Kind::Shape && c.kind() != Kind::Line && c.kind() != Kind::Timer;
}
bool clickable(const Control& c) { return c.shown() && takesClicks(c); }
// Any window state other than Normal excludes the screen, so its controls are left out of act's
// targets and are offered to unreachable instead.
bool usable(const Screen& s) { return s.visible() && s.windowState() == WindowState::Normal; }

double now()
{
    using namespace std::chrono;
    // Only differences of this value are used: for the time budget and for the 30 s progress
    // report.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Holds what a campaign learns across sessions: figures, the seeded random source, ways to
// screens, use and click counts, and targets that ended the application.
class Campaign {
public:
    explicit Campaign(const CampaignOptions& options) : o_(options), rng_(options.seed) { }

    Figures run()
    {
        const double begin = now();
        double lastReport = begin;
        // Created before the first session so record can write fault files there.
        if (!o_.faultsDir.empty())
            QDir().mkpath(QString::fromStdString(o_.faultsDir));
        // The budget is checked before each session and between random actions, though not during
        // a session's opening way, so f_.commands can pass o_.events by a few lines.
        while (!done(begin)) {
            runSession(begin);
            ++f_.sessions;
            // Reported on stderr at most once per 30 s, and only between sessions.
            if (o_.progress && now() - lastReport > 30) {
                lastReport = now();
                std::fprintf(stderr, "monkey: %.0f s, %ld commands, %ld sessions, %zu screens reached, %zu faults\n",
                             now() - begin, f_.commands, f_.sessions, f_.reached.size(), f_.faults.size());
            }
        }
        f_.seconds = now() - begin;
        return f_;
    }

private:
    bool done(double begin) const
    {
        // A limit of zero or less is off; with both off, run never stops on its own.
        return (o_.events > 0 && f_.commands >= o_.events) || (o_.seconds > 0 && now() - begin >= o_.seconds);
    }

    void runSession(double begin)
    {
        // A new Session each time, so nothing carries over except what Campaign itself holds.
        Session session(SessionOptions{.limitMs = o_.limitMs, .badLinesAreFaults = true});
        // The script restarts and the journal is truncated per session, so a fault file, or the
        // journal left by a hang, holds only the current session from its first line.
        script_.clear();
        journal_.close();
        if (!o_.journal.empty())
            journal_.open(o_.journal, std::ios::trunc);
        // Registered screen names are taken once, from the first session's runtime.
        if (f_.registered.empty())
            for (ScreenName name : session.runtime().screenNames())
                f_.registered.insert(std::string(name));

        // Most sessions go first to the screen used least, by the shortest way known.
        std::vector<std::string> way;
        // used_[name] inserts 0 for a screen never active, so such a screen wins; ties keep the
        // first in map order; e.g. used_ {A: 5, B: 2} replays B's way.
        if (!ways_.empty() && chance(rng_, 0.75)) {
            std::string least;
            long fewest = -1;
            for (const auto& [name, lines] : ways_)
                if (const long n = used_[name]; fewest < 0 || n < fewest) {
                    fewest = n;
                    least = name;
                }
            way = ways_[least];
        } else {
            // Every recorded way is a prefix of a session's script, so every way, replayed or
            // fresh, starts with these three lines.
            way = {"seed " + std::to_string(between(rng_, 0, 999999)), "printer pages", "start"};
        }
        // A fault while replaying the way ends the session at once.
        for (const std::string& line : way)
            if (!step(session, line, Expect::Nothing))
                return;
        for (int i = 0; i < o_.sessionEvents && !done(begin) && !session.stopped(); ++i) {
            // After the end, zero to two more commands, each expected to be refused, then the
            // session stops.
            if (session.runtime().ended()) {
                // A command or two after the end, which must all be refused.
                for (int k = int(between(rng_, 0, 2)); k > 0; --k)
                    if (!step(session, chance(rng_, 0.5) ? "click Form1" : "wait 100", Expect::Nothing))
                        return;
                return;
            }
            if (!act(session))
                return;
        }
    }

    // Runs one line; false when it showed a fault (the session ends there).
    bool step(Session& session, const std::string& line, Expect expect)
    {
        // The line is journalled and flushed before it runs, so if it hangs and the watchdog ends
        // the process the journal already ends with it.
        script_.push_back(line);
        if (journal_.is_open())
            journal_ << line << '\n' << std::flush;
        const auto fault = session.feed(line, expect);
        // Every fed line counts, answers and opening ways included.
        ++f_.commands;
        if (session.lastMs() > f_.slowestMs) {
            f_.slowestMs = session.lastMs();
            // Only 80 characters are kept, since typed texts can be 10000 long.
            f_.slowestLine = line.substr(0, 80);
        }
        for (const std::string& s : session.loaded())
            f_.reached.insert(s);
        // A prompt's default becomes the example randomText works from, and a prompt with no
        // queued answer raises the answer odds in act to 60%; an end event marks the last target,
        // cutting its click weight to 3%.
        for (const QJsonObject& o : session.objects()) {
            const QString event = o.value("event").toString();
            if (event == "prompt") {
                example_ = o.value("default").toString().toStdString();
                unanswered_ = !o.value("queued").toBool();
            } else if (event == "end" && !lastTarget_.empty()) {
                enders_.insert(lastTarget_);
            }
        }
        // Recorded before the ways are updated, so a script that faulted never becomes a way.
        if (fault) {
            record(*fault);
            return false;
        }
        // The shortest way known to each screen that is up.
        if (!session.runtime().ended())
            for (const Screen* s : session.runtime().visibleScreens()) {
                auto& known = ways_[std::string(s->name())];
                if (known.empty() || known.size() > script_.size())
                    known = script_;
            }
        if (const Screen* active = session.runtime().activeScreen())
            ++used_[std::string(active->name())];
        return true;
    }

    void record(const Fault& fault)
    {
        // The post-increment counts every occurrence, but only the first of each signature is
        // written; without faultsDir they are only counted.
        if (f_.faults[fault.signature]++ > 0 || o_.faultsDir.empty())
            return;
        // Numbered from 1 in writing order: fault-1.txt, fault-2.txt and so on.
        const std::string path = o_.faultsDir + "/fault-" + std::to_string(f_.faultFiles.size() + 1) + ".txt";
        // Cut to 400 characters with line feeds flattened, so the detail stays one header line;
        // readScript then reads both lines back as header.
        std::string detail = fault.detail.substr(0, 400);
        std::replace(detail.begin(), detail.end(), '\n', ' ');
        writeScript(path, {"# fault: " + fault.kind + ": " + detail, "# signature: " + fault.signature}, script_);
        f_.faultFiles.push_back(path);
        std::fprintf(stderr, "monkey: fault (%s), written to %s\n", fault.signature.c_str(), path.c_str());
    }

    // One action of a careless user.
    bool act(Session& session)
    {
        Runtime& rt = session.runtime();
        // Cleared so an end event after a non-click action is not blamed on an earlier target.
        lastTarget_.clear();
        // Answers go into the queue before the click that asks, more often once a prompt has
        // gone unanswered.
        if (chance(rng_, unanswered_ ? 0.6 : 0.08)) {
            unanswered_ = false;
            // 15% cancel, otherwise an answer derived from the last prompt's example.
            const std::string line = chance(rng_, 0.15) ? "cancel" : "answer " + randomText(rng_, example_);
            if (!step(session, line, Expect::Nothing))
                return false;
        }

        std::vector<Screen*> screens;  // visible and not minimised, top first
        for (Screen* s : rt.visibleScreens())
            if (usable(*s))
                screens.push_back(s);
        std::vector<Control*> controls, lists, boxes;
        std::vector<double> weights;
        for (std::size_t i = 0; i < screens.size(); ++i)
            for (const auto& c : screens[i]->controls()) {
                if (!clickable(*c))
                    continue;
                const std::string t = targetOf(*c);
                // Top screen weighs 4, others 1, divided by one plus past clicks: a top-screen
                // control clicked 3 times weighs 4/4 = 1, and an ender 0.03 of that.
                double w = (i == 0 ? 4.0 : 1.0) / (1.0 + double(clicks_[t]));
                if (enders_.contains(t))
                    w *= 0.03;
                controls.push_back(c.get());
                weights.push_back(w);
                if (c->kind() == Kind::ListBox && !c->items().empty())
                    lists.push_back(c.get());
                if (c->kind() == Kind::TextBox)
                    boxes.push_back(c.get());
            }

        // Bands out of 1000: click 42%, select 8%, type 10%, clickat 6%, click screen 3%, key 9%,
        // unreachable 4%, wait 6%, clock 1.5%, seed 0.5%, window buttons 2.5%, dump 5%, state 2%,
        // shot 0.5%; when a band's list is empty the roll falls to the next band that can act,
        // e.g. roll 100 with no controls or lists but a box types.
        const long roll = between(rng_, 0, 999);
        if (roll < 420 && !controls.empty()) {
            // Picks an index with probability proportional to its weight.
            Control* c = controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(rng_)];
            return click(session, *c);
        }
        if (roll < 500 && !lists.empty()) {
            Control* c = pick(rng_, lists);
            ++clicks_[targetOf(*c)];
            lastTarget_ = targetOf(*c);
            return step(session, "select " + targetOf(*c) + " " + pick(rng_, c->items()), Expect::Reachable);
        }
        if (roll < 600 && !boxes.empty()) {
            Control* c = pick(rng_, boxes);
            return step(session, "type " + targetOf(*c) + " " + randomText(rng_, c->text()), Expect::Reachable);
        }
        if (roll < 660 && !screens.empty()) {
            const Screen& s = *(chance(rng_, 0.7) ? screens.front() : pick(rng_, screens));
            // Points reach 200 past each side; x equal to the width already counts as outside,
            // e.g. width 300 gives x in [-200, 500] with 300 and above expecting NotClickable.
            const long x = between(rng_, -200, long(s.design().width) + 200),
                       y = between(rng_, -200, long(s.design().height) + 200);
            const bool inside = x >= 0 && y >= 0 && x < s.design().width && y < s.design().height;
            // Only x gets the fraction.
            const std::string frac = chance(rng_, 0.2) ? ".5" : "";
            return step(session,
                        "clickat " + std::string(s.name()) + " " + std::to_string(x) + frac + " " + std::to_string(y),
                        inside ? Expect::Reachable : Expect::NotClickable);
        }
        if (roll < 690 && !screens.empty()) {
            const Screen& s = *pick(rng_, screens);
            return step(session, "click " + std::string(s.name()), Expect::Reachable);
        }
        if (roll < 780 && !screens.empty()) {
            const Screen& s = *(chance(rng_, 0.8) ? screens.front() : pick(rng_, screens));
            // Set so an end after a key press is credited to it and not to a control.
            lastTarget_ = std::string(s.name()) + " key";
            return step(session, "key " + std::string(s.name()) + " " + kKeys[between(rng_, 0, 12)], Expect::Reachable);
        }
        if (roll < 820)
            return unreachable(session);
        if (roll < 880) {
            long long ms;
            // 70% under 1 s, 25% up to a minute, 4.7% up to an hour, 0.3% up to a day.
            const long kind = between(rng_, 0, 999);
            if (kind < 700)
                ms = between(rng_, 0, 1000);
            else if (kind < 950)
                ms = between(rng_, 1000, 60000);
            else if (kind < 997)
                ms = between(rng_, 60000, 3600000);
            else
                ms = between(rng_, 3600000, 86400000);
            return step(session, "wait " + std::to_string(ms), Expect::Nothing);
        }
        if (roll < 895) {
            char text[16];
            // Hours unpadded and minutes and seconds padded to two digits, e.g. "7:05:09"; the
            // longest, "23:59:59", fits the buffer.
            std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", between(rng_, 0, 23), between(rng_, 0, 59),
                          between(rng_, 0, 59));
            return step(session, std::string("clock ") + text, Expect::Nothing);
        }
        if (roll < 900)
            return step(session, "seed " + std::to_string(between(rng_, -999999999, 999999999)), Expect::Nothing);
        if (roll < 925) {
            // The window buttons, on the alarm clock mostly: elsewhere they are not offered.
            const Screen* alarm = rt.findCreated(screens::kAlarmClock);
            // 80% the alarm clock when created and visible, else a usable screen, else the start
            // screen's name.
            std::string name = alarm && alarm->visible() && chance(rng_, 0.8) ? std::string(screens::kAlarmClock)
                : !screens.empty()                                            ? std::string(pick(rng_, screens)->name())
                                                                              : std::string(screens::kStart);
            const long which = between(rng_, 0, 9);
            // 50% minimize, 40% restore, 10% close.
            const char* word = which < 5 ? "minimize" : which < 9 ? "restore" : "close";
            return step(session, std::string(word) + " " + name, Expect::Nothing);
        }
        if (roll < 975) {
            const auto names = rt.screenNames();
            std::string name(pick(rng_, names));
            // 60% a usable screen when there is one; otherwise any registered name, created or
            // not.
            if (!screens.empty() && chance(rng_, 0.6))
                name = std::string(pick(rng_, screens)->name());
            return step(session, "dump " + name, Expect::Nothing);
        }
        if (roll < 995)
            return step(session, "state", Expect::Nothing);
        if (!screens.empty())
            return step(session, "shot " + std::string(pick(rng_, screens)->name()) + " shot.png", Expect::Nothing);
        return step(session, "state", Expect::Nothing);
    }

    bool click(Session& session, Control& c)
    {
        const std::string t = targetOf(c);
        ++clicks_[t];
        lastTarget_ = t;
        // Lists with items are selected 70% of the time and text boxes typed into 70%, else plain
        // clicks; every branch counts the click first.
        if (c.kind() == Kind::ListBox && !c.items().empty() && chance(rng_, 0.7))
            return step(session, "select " + t + " " + pick(rng_, c.items()), Expect::Reachable);
        if (c.kind() == Kind::TextBox && chance(rng_, 0.7))
            return step(session, "type " + t + " " + randomText(rng_, c.text()), Expect::Reachable);
        return step(session, "click " + t, Expect::Reachable);
    }

    // A click on what the user cannot reach: a hidden control, a shape, a line, a timer, a
    // control of a hidden screen. The driver must refuse it and change nothing.
    bool unreachable(Session& session)
    {
        std::vector<const Control*> hidden;
        // Only created screens are searched; a control qualifies when it cannot take a click or
        // its screen is not usable.
        for (ScreenName name : session.runtime().screenNames())
            if (const Screen* s = session.runtime().findCreated(name))
                for (const auto& c : s->controls())
                    if (!clickable(*c) || !usable(*s))
                        hidden.push_back(c.get());
        if (hidden.empty())
            return step(session, "state", Expect::Nothing);
        const Control& c = *pick(rng_, hidden);
        return step(session, "click " + targetOf(c), Expect::NotClickable);
    }

    CampaignOptions o_;
    Rng rng_;
    Figures f_;
    std::vector<std::string> script_;
    std::ofstream journal_;
    std::map<std::string, std::vector<std::string>> ways_;  // screen -> shortest script that showed it
    std::map<std::string, long> used_;  // screen -> steps it was active
    std::map<std::string, long> clicks_;  // target -> clicks
    std::set<std::string> enders_;  // targets whose click ended the application
    // Used until the first prompt supplies a default.
    std::string example_ = "1997";  // the last prompt's worked example
    std::string lastTarget_;
    bool unanswered_ = false;
};

}  // namespace

Figures runCampaign(const CampaignOptions& options) { return Campaign(options).run(); }

ScriptFile readScript(const std::string& path)
{
    // Leading lines starting with '#' form the header; after the first other line, '#' lines are
    // script lines. A file that cannot be opened gives an empty header and no lines.
    ScriptFile file;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    bool inHeader = true;
    while (std::getline(in, line)) {
        if (inHeader && line.rfind("#", 0) == 0) {
            file.header.push_back(line);
            continue;
        }
        inHeader = false;
        file.lines.push_back(line);
    }
    return file;
}

bool writeScript(const std::string& path, const std::vector<std::string>& header, const std::vector<std::string>& lines)
{
    // Header then lines, each ending with '\n', so readScript reads them back unchanged unless the
    // first script line starts with '#'.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& h : header)
        out << h << '\n';
    for (const std::string& l : lines)
        out << l << '\n';
    return bool(out);
}

std::string joinLines(const std::vector<std::string>& lines)
{
    // Each line gets its own '\n', so an empty vector gives "".
    std::string s;
    for (const std::string& l : lines)
        s += l + '\n';
    return s;
}

// Zeller's ddmin: try dropping chunks of the lines, halving the chunk size each time nothing
// can be dropped, down to single lines, until no single line can go.
std::vector<std::string> reduceLines(std::vector<std::string> lines,
                                     const std::function<bool(const std::vector<std::string>&)>& stillFails)
{
    // Starts at half the lines, e.g. 10 lines gives chunk 5; empty or single-line input returns
    // unchanged.
    std::size_t chunk = std::max<std::size_t>(1, lines.size() / 2);
    for (;;) {
        bool dropped = false;
        for (std::size_t at = 0; at < lines.size();) {
            std::vector<std::string> candidate;
            candidate.reserve(lines.size());
            candidate.insert(candidate.end(), lines.begin(), lines.begin() + long(at));
            candidate.insert(candidate.end(), lines.begin() + long(std::min(lines.size(), at + chunk)), lines.end());
            // The empty script is never tried, so at least one line always remains.
            if (!candidate.empty() && stillFails(candidate)) {
                // On success the next chunk slides into position at, so at stays where it is.
                lines = std::move(candidate);
                dropped = true;
            } else {
                at += chunk;
            }
        }
        // A pass that dropped anything repeats at the same size; e.g. 8 lines where only the sixth
        // matters end as that single line after passes at chunks 4, 2 and 1.
        if (chunk == 1 && !dropped)
            return lines;
        if (!dropped)
            chunk = std::max<std::size_t>(1, chunk / 2);
    }
}

}  // namespace tabulon::monkey
