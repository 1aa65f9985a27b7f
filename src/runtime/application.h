// What the desktop program and the headless driver both do before the first screen: the
// widget style, the font substitutions and the application's name and icon.
#pragma once

#include <functional>

class QApplication;
class QWidget;

namespace tabulon {

// Call before constructing the QApplication.
void prepareApplication();
// The desktop program's window system, before the QApplication: on a Wayland session that
// also offers an X server (XWayland), X11, where the screens can stand at their design places
// and be raised by the application; Wayland itself when there is no X server. A platform the
// user chose (QT_QPA_PLATFORM, or -platform on the command line) is left alone.
//
// False when there is no desktop to show on (neither an X server nor a Wayland compositor
// answers, as over ssh): it says so on the standard error in one line, with how to try the
// program all the same, and the program ends with a failure instead of Qt's abort.
bool choosePlatform(int argc, char** argv);
// Call once the QApplication exists.
void setUpApplication(QApplication& app);
// The windows' icon. Loading an image costs a first frame about a millisecond, so the desktop
// program sets it once its start screen has been painted.
void setApplicationIcon();
// Runs `then` once, right after the window's first paint.
void whenFirstPainted(QWidget* window, std::function<void()> then);

}  // namespace tabulon
