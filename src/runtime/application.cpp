#include "runtime/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>
#include <string_view>

#include "runtime/fonts.h"

namespace tabulon {

void prepareApplication()
{
    // Geometry is in logical pixels; let fractional desktop scales through so text and
    // drawings stay sharp at 125 % or 150 %.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

namespace {

// Whether the compositor's socket is there: WAYLAND_DISPLAY names it, in the runtime folder
// unless it is a whole path.
bool waylandAnswers()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    const QString path = QDir::isAbsolutePath(name) ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + name;
    return QFileInfo(path).exists();
}

bool xServerAnswers()
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return false;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return ok;
}

}  // namespace

bool choosePlatform(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "-platform" || arg == "--platform" || arg.starts_with("-platform=")
            || arg.starts_with("--platform="))
            return true;
    }
    const bool xServer = xServerAnswers();
    if (!xServer && !waylandAnswers()) {
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty())
            std::fputs("tabulon: no hay escritorio donde mostrarse (DISPLAY y WAYLAND_DISPLAY no están definidas); "
                       "para probarlo sin él: xvfb-run -a tabulon\n",
                       stderr);
        else
            std::fprintf(stderr,
                         "tabulon: no se puede abrir la pantalla «%s»; para probarlo sin escritorio: "
                         "xvfb-run -a tabulon\n",
                         display.constData());
        return false;
    }
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    // On Wayland a client cannot place its windows; XWayland lets the screens keep their places.
    // Should the X server not answer after all, Wayland is the fallback.
    if (wayland && xServer)
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    else if (!xServer)
        qputenv("QT_QPA_PLATFORM", "wayland");
    return true;
}

void setUpApplication(QApplication& app)
{
    // No display name: the window system would append it to every window's title.
    QApplication::setApplicationName(QStringLiteral("Tabulon"));
    QApplication::setDesktopFileName(QStringLiteral("tabulon"));
    // One look everywhere, whatever the desktop's theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Hidden screens and a closed clock never end the application: only "Salir" does.
    QApplication::setQuitOnLastWindowClosed(false);
    // A prompt or message box comes back to the top whenever the application is raised.
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &app, [](Qt::ApplicationState state) {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && state == Qt::ApplicationActive) {
            modal->raise();
            modal->activateWindow();
        }
    });
    installFontSubstitutions();
}

void setApplicationIcon() { QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/tabulon-48.png"))); }

namespace {

class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has been delivered, not inside it.
            QTimer::singleShot(0, watched, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void whenFirstPainted(QWidget* window, std::function<void()> then) { new FirstPaint(window, std::move(then)); }

}  // namespace tabulon
