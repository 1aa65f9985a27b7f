// The engine of tabulon-script: runs a script against the application, one command line at a
// time, and writes what happens as JSON lines, one object per line.
//
//   start                        {"event":"load","screen":"Form1"}
//   click Form1.Label18
//   dump Form1                   {"screen":"Form1","created":true,"visible":true,...}
//
// The driver acts as a user's hand does: its clicks, double clicks, keys and typing are real Qt
// mouse and key events sent to the widgets (runtime/user_input.h), which take the same path as
// a user's from the widget's event on; the title bar's minimise and close buttons, which
// belong to the window manager, reach the runtime as the window's own events do
// (Runtime::userMinimize, userClose). Prompts and time go through the scripted services
// (queued answers, virtual time). So a script does what a user can do and nothing more: a
// hidden or covered control cannot be clicked. It also takes the services' event sink and
// prints every event in the order it happens.
//
// The run stops at the first line that a script cannot mean (an unknown command, screen,
// control, index or list item, a malformed number): status 2, after an {"error": ...} naming
// the line. An exception that escapes the runtime is an internal fault: status 1. Otherwise
// the status stays 0. docs/scripting.md is the reference of the protocol.
#pragma once

#include "names/shell.h"
#include <functional>
#include <string>
#include <string_view>

namespace tabulon {

class Runtime;
class ScriptedServices;

class ScriptDriver {
public:
    // Receives each JSON line, without its line end.
    using Output = std::function<void(std::string_view line)>;

    // The runtime must have its screens registered and run on `services`; `start` starts it
    // with `startScreen`.
    ScriptDriver(Runtime& runtime, ScriptedServices& services, Output output, ScreenName startScreen = screens::kStart);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Runs the next line of the script (without its line end; a trailing carriage return is
    // dropped). Returns false once the run has stopped; later lines are then ignored.
    bool feed(std::string_view line);

    bool stopped() const { return status_ != 0; }
    // 0 while every command ran, 2 after a bad line, 1 after an internal fault.
    int exitStatus() const { return status_; }

private:
    class Command;  // one line being run

    void write(const std::string& line);

    Runtime& runtime_;
    ScriptedServices& services_;
    Output output_;
    ScreenName startScreen_;
    int line_ = 0;
    int status_ = 0;
    bool started_ = false;
    int shotScale_ = 1;  // device pixels per pixel of the shots
};

}  // namespace tabulon
