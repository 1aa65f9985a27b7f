// Tabulon on the desktop: the start screen, and everything behind it.
#include <QApplication>

#include "names/shell.h"
#include "runtime/application.h"
#include "runtime/desktop_services.h"
#include "runtime/runtime.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"

int main(int argc, char** argv)
{
    // A false result from choosePlatform ends the program with status 1 before any application
    // object is made.
    if (!tabulon::choosePlatform(argc, argv))
        return 1;
    // prepareApplication runs before the QApplication is constructed and setUpApplication after
    // it, so their order against the constructor matters.
    tabulon::prepareApplication();
    QApplication app(argc, argv);
    tabulon::setUpApplication(app);

    tabulon::DesktopServices services;
    tabulon::Runtime runtime(services);
    tabulon::registerAllScreens(runtime);
    runtime.start(tabulon::screens::kStart);
    // If starting the first screen already ended the runtime, main returns 0 without entering the
    // event loop.
    if (runtime.ended())
        return 0;
    // The application icon is set only once the start screen's window has first been painted.
    tabulon::whenFirstPainted(runtime.screen(tabulon::screens::kStart).window(), tabulon::setApplicationIcon);
    return QApplication::exec();
}
