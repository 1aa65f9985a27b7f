#include "shell/application.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "shell/fonts.h"

namespace tabulon {

void prepareApplication()
{
    // Geometry is in logical pixels; let fractional desktop scales through so text and
    // drawings stay sharp at 125 % or 150 %.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void setUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Tabulon"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tabulon"));
    QApplication::setDesktopFileName(QStringLiteral("tabulon"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/tabulon-48.png")));
    // One look everywhere, whatever the desktop's theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Hidden screens and a closed clock never end the application: only "Salir" does.
    app.setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
}

}  // namespace tabulon
