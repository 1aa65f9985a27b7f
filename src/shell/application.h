// What the desktop program and the headless driver both do before the first screen: the
// widget style, the font substitutions and the application's name and icon.
#pragma once

class QApplication;

namespace tabulon {

// Call before constructing the QApplication.
void prepareApplication();
// Call once the QApplication exists.
void setUpApplication(QApplication& app);

}  // namespace tabulon
