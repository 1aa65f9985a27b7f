// Tabulon on the desktop: the start screen, and everything behind it.
#include <QApplication>

#include "shell/application.h"
#include "shell/desktop_services.h"
#include "shell/runtime.h"
#include "shell/screens.h"
#include "shell/widgets.h"

int main(int argc, char** argv)
{
    tabulon::prepareApplication();
    QApplication app(argc, argv);
    tabulon::setUpApplication(app);

    tabulon::DesktopServices services;
    tabulon::Runtime runtime(services);
    tabulon::registerAllScreens(runtime);
    runtime.start("Form1");
    if (runtime.ended())
        return 0;
    tabulon::whenFirstPainted(runtime.screen("Form1").window(), tabulon::setApplicationIcon);
    return app.exec();
}
