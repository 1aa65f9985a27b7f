// What the window manager is told about the application's windows beyond what Qt says of them.
//
// The window model on a desktop: the start screen is the application's one entry in the task
// list, the alarm clock (which the user can minimise) has its own, and every other screen is a
// plain frameless window of the normal type that the task list and pager leave out. Screens
// are not transient for one another, so that the window manager stacks them as the runtime
// raises them (a transient window would stay above its parent for good). A prompt or message
// box is a dialog transient for the screen that asked, a real mapped window that every window
// manager accepts as an owner, and offers neither minimise nor maximise; a screen that comes up
// while it is open (the alarm's warning) becomes its owner, so that it stays above that too.
#pragma once

#include <qwindowdefs.h>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace tabulon {

// Keeps a top-level window out of the task list and the pager (_NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER). The window manager forgets the state when a window is hidden, so
// this is called before each show; it asks for the state at once when the window is showing.
// Does nothing on a platform other than X11.
void keepOutOfTaskList(QWidget* window);

// Makes the mapped dialog transient for `owner` now (WM_TRANSIENT_FOR): Qt writes it only when it
// maps a window. Does nothing on a platform other than X11.
void setTransientFor(QWidget* dialog, QWidget* owner);

// Whether the application runs in a Wayland session through XWayland, where the compositor
// stacks X windows by itself: a window mapped anew goes on top, a request to raise one does not.
bool onXWayland();

// Whether a mouse button is held down now, as the window system knows it: a window manager
// moves the keyboard at the press, before the application hears of it.
bool mouseButtonHeld();

// Where the keyboard is as the X server says: the id of the window that has the input focus (0
// for none), or nothing on a platform other than X11. Qt's own focus window can miss a window
// manager's fall-back that follows a window it activated itself.
std::optional<WId> keyboardWindow();

// Moves the keyboard to the mapped window at once (SetInputFocus), as a client may among its own
// windows while one of them has it; does nothing otherwise, under XWayland, or on a platform
// other than X11.
// For a window manager that turns down the application's request to activate it (KWin, when
// it has just activated another window of the application on a late request of Qt's).
void takeKeyboard(QWidget* window);

// Calls `moved`, after the event, whenever the X server says the keyboard came to one of the
// application's windows; false (and nothing installed) on a platform other than X11.
bool watchKeyboard(QObject* context, std::function<void()> moved);

}  // namespace tabulon
