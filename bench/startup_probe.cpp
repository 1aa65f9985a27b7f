// A process to time and weigh from outside: it starts, shows its first window, exits as soon
// as that window has painted its first frame, and reports nothing itself.
//
//   tabulon-probe tabulon      the application's start: Form1 loads, shows and paints
//   tabulon-probe tabulon-all  the same, then every screen shown once and hidden again
//   tabulon-probe bare         a bare Qt window of Form1's size with as many widgets (11 labels,
//                              4 timers): the yardstick
//
// The application runs under the scripted services so that no prompt waits for a user. It
// leaves with exit(), not quit(): its screens refuse to close, and quit() asks them first.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cstring>
#include <memory>

#include "names/shell.h"
#include "runtime/application.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"

namespace {

int bare(QApplication& app)
{
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(644, 465);
    window.move(-3, -10);
    for (int i = 0; i < 11; ++i) {
        auto* label = new QLabel(QStringLiteral("Etiqueta %1").arg(i), &window);
        label->move(20 + 50 * i, 30 * i);
    }
    std::vector<std::unique_ptr<QTimer>> timers;
    for (int i = 0; i < 4; ++i) {
        timers.push_back(std::make_unique<QTimer>());
        timers.back()->start(100);
    }
    tabulon::whenFirstPainted(&window, [] { QCoreApplication::exit(0); });
    window.show();
    return app.exec();
}

int application(QApplication& app, bool allScreens)
{
    tabulon::setUpApplication(app);
    tabulon::ScriptedServices services;
    tabulon::Runtime runtime(services);
    tabulon::registerAllScreens(runtime);
    runtime.start(tabulon::screens::kStart);
    tabulon::whenFirstPainted(runtime.screen(tabulon::screens::kStart).window(), [&] {
        if (allScreens) {
            for (tabulon::ScreenName name : runtime.screenNames()) {
                tabulon::Screen& screen = runtime.screen(name);
                runtime.dispatch(screen, QStringLiteral("probe"), [&] { screen.show(); });
                QCoreApplication::processEvents();
                runtime.dispatch(screen, QStringLiteral("probe"), [&] {
                    if (name != tabulon::screens::kStart)
                        screen.hide();
                });
                QCoreApplication::processEvents();
            }
        }
        QCoreApplication::exit(0);
    });
    return app.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "tabulon";
    tabulon::prepareApplication();
    QApplication app(argc, argv);
    if (std::strcmp(mode, "bare") == 0)
        return bare(app);
    return application(app, std::strcmp(mode, "tabulon-all") == 0);
}
