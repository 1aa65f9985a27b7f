// One run of the application under a script, checked line by line: the same ScriptDriver as
// tabulon-script, over the real screens, with every line it prints and the runtime's state
// checked after each command.
//
//   Session session;
//   session.feed("start");                 // no fault
//   session.feed("click Form1.Label18");   // the menu; a fault would be returned
//
// What counts as a fault:
//  - "internal fault": the driver stopped with status 1 (an exception escaped);
//  - "failure": a run-time failure that no handler trapped ({"event":"failure",...}), "internal"
//    ones included;
//  - "protocol": a printed line that is no strict JSON object, an invalid UTF-8 string, a whole
//    number not written as an integer, an unknown event, a `dump` or `state` that disagrees
//    with the runtime, an answer that disagrees with what the caller expected (Expect);
//  - "invariant": the active screen is not visible, a hidden screen shows a control or its
//    window, a shown control's widget is hidden or a hidden one's shown, screens shown after
//    the end;
//  - "slow": a command took more than the time limit of processor time (a `wait` is given one
//    second more for every hour of virtual time it lets pass, as its ticks all run).
// A crash or a hang ends the process: the caller that needs them (the reducer) runs sessions
// in a child process.
#pragma once

#include <QJsonObject>

#include "names/shell.h"
#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tabulon {
class Runtime;
class ScriptDriver;
class ScriptedServices;
}  // namespace tabulon

namespace tabulon::monkey {

struct Fault {
    std::string kind;  // "internal fault", "failure", "protocol", "invariant", "slow", "crash", "hang"
    std::string detail;  // what happened, for a person
    // What a reduced script must still show to count as the same fault: the kind and the
    // stable part of the detail (screen, handler, failure kind, the rule broken).
    std::string signature;
    int line = 0;  // the script line that showed it, from 1
};

// What the caller expects of an input command (the monkey knows what it aimed at).
enum class Expect { Nothing, Reachable, NotClickable };

struct SessionOptions {
    std::string startScreen{screens::kStart};
    double limitMs = 1000;  // processor time a command may take; 0: no limit
    bool badLinesAreFaults = false;  // the monkey writes only good lines; a fuzzer does not
};

class Session {
public:
    explicit Session(SessionOptions options = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one script line and checks what it did. Once the driver has stopped (a bad line),
    // further lines are ignored and return nothing.
    std::optional<Fault> feed(const std::string& line, Expect expect = Expect::Nothing);

    Runtime& runtime() { return *runtime_; }
    bool stopped() const;
    int exitStatus() const;
    int lineNumber() const { return line_; }

    // What the last command printed, line by line, and as objects.
    const std::vector<std::string>& output() const { return output_; }
    const std::vector<QJsonObject>& objects() const { return objects_; }
    // Screens loaded so far.
    const std::set<std::string>& loaded() const { return loaded_; }
    // Processor time of the last command, milliseconds.
    double lastMs() const { return lastMs_; }

private:
    std::optional<Fault> checkLine(const std::string& text, const std::string& command);
    std::optional<Fault> checkDump(const QJsonObject& dump);
    std::optional<Fault> checkState(const QJsonObject& state);
    std::optional<Fault> checkInvariants();
    Fault fault(std::string kind, std::string detail, std::string signature) const;

    SessionOptions options_;
    std::unique_ptr<ScriptedServices> services_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<ScriptDriver> driver_;
    std::vector<std::string> output_;
    std::vector<QJsonObject> objects_;
    std::set<std::string> loaded_;
    int line_ = 0;
    double lastMs_ = 0;
};

// The first word of a script line (its command), after leading blanks.
std::string commandWord(const std::string& line);

// When the running command began (steady clock, milliseconds), 0 between commands: a
// watchdog reads it to tell a hang.
std::atomic<long long>& commandStartedMs();
long long steadyMs();

// Runs a whole script (lines separated by "\n") in a fresh session; the first fault, if any.
std::optional<Fault> runScript(const std::string& script, SessionOptions options = {});

}  // namespace tabulon::monkey
