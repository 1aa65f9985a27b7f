// What the desktop program and the headless driver both do before the first screen: the
// widget style, the font substitutions and the application's name and icon.
#pragma once

#include <functional>

class QApplication;
class QWidget;

namespace tabulon {

// Call before constructing the QApplication.
void prepareApplication();
// Call once the QApplication exists.
void setUpApplication(QApplication& app);
// The windows' icon. Loading an image costs a first frame about a millisecond, so the desktop
// program sets it once its start screen has been painted.
void setApplicationIcon();
// Runs `then` once, right after the window's first paint.
void whenFirstPainted(QWidget* window, std::function<void()> then);

}  // namespace tabulon
