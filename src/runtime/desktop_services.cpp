#include "runtime/desktop_services.h"

#include "runtime/fonts.h"
#include "runtime/twips.h"
#include "runtime/window_hints.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace tabulon {

namespace {

class QtTimerHandle final : public TimerHandle {
public:
    QtTimerHandle(int intervalMs, std::function<void()> tick)
    {
        timer_.setInterval(intervalMs);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(tick));
        timer_.start();
    }

private:
    QTimer timer_;
};

// Prompts and message boxes: dialogs of the whole application rather than of the screen that
// asks, so that they stay above every screen, also one that comes up while they are open (the
// alarm's warning), and out of the task list; modal to the whole application, of a fixed size
// with only a close button (no minimise, no maximise), in the screens' own face. `role` names
// the window from outside (WM_WINDOW_ROLE).
void makeDialogOfTheScreens(QDialog& dialog, const QString& role)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowRole(role);
    dialog.setFont(fontFor(kDefaultFont));
    if (dialog.layout())
        dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Undoes a minimise of a prompt or message box. The flags ask for no minimise button, but a
// window manager may offer one all the same (openbox lets no hint take a button away), and a
// minimised modal dialog would leave the application blocked with nothing on the desktop to
// answer.
class StaysUp final : public QObject {
public:
    explicit StaysUp(QDialog& dialog) : QObject(&dialog), dialog_(dialog) { dialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && dialog_.isMinimized())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    dialog_.setWindowState(dialog_.windowState() & ~Qt::WindowMinimized);
                    dialog_.show();
                    dialog_.raise();
                    dialog_.activateWindow();
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    QDialog& dialog_;
};

// Shows the dialog and waits for its answer, out of the task list.
int runDialog(QDialog& dialog)
{
    dialog.winId();
    keepOutOfTaskList(&dialog);
    new StaysUp(dialog);
    return dialog.exec();
}

// The modal prompt: title, wrapped prompt, one-line answer with the default all selected.

class PromptDialog final : public QDialog {
public:
    explicit PromptDialog(const PromptRequest& request) : QDialog(nullptr)
    {
        setWindowTitle(request.title);
        auto* layout = new QVBoxLayout(this);
        auto* prompt = new QLabel(request.prompt, this);
        prompt->setWordWrap(true);
        prompt->setFixedWidth(360);
        layout->addWidget(prompt);
        answer_ = new QLineEdit(request.defaultAnswer, this);
        answer_->selectAll();
        layout->addWidget(answer_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        makeDialogOfTheScreens(*this, QStringLiteral("InputPrompt"));
        adjustSize();
        if (request.xTwips && request.yTwips) {
            move(toPixels(*request.xTwips), toPixels(*request.yTwips));
        } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // Centred across, about a third down the desktop.
            const QRect desk = screen->availableGeometry();
            move(desk.x() + (desk.width() - width()) / 2, desk.y() + (desk.height() - height()) / 3);
        }
        answer_->setFocus();
    }
    QString answer() const { return answer_->text(); }

private:
    QLineEdit* answer_;
};

QString documentsFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    QDir().mkpath(dir);
    return dir;
}

// "Tabulon - what - when.pdf", or "... (2).pdf" and on when that name is taken: a saved page
// never replaces another.
QString freePageName(const QString& folder, const QString& what)
{
    const QString stem = QStringLiteral("Tabulon - %1 - %2")
                             .arg(what, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")));
    const QDir dir(folder);
    QString name = dir.absoluteFilePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = dir.absoluteFilePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    return name;
}

}  // namespace

DesktopServices::DesktopServices() : random_(QRandomGenerator::system()->generate64()) { }

QString DesktopServices::inputPrompt(const PromptRequest& request)
{
    PromptDialog dialog(request);
    return runDialog(dialog) == QDialog::Accepted ? dialog.answer() : QString();
}

void DesktopServices::messageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tabulon"), text, QMessageBox::Ok, nullptr);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    makeDialogOfTheScreens(box, QStringLiteral("MessageBox"));
    runDialog(box);
}

double DesktopServices::secondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

std::unique_ptr<TimerHandle> DesktopServices::startTimer(int intervalMs, std::function<void()> tick)
{
    return std::make_unique<QtTimerHandle>(intervalMs, std::move(tick));
}

void DesktopServices::beep() { QApplication::beep(); }

bool DesktopServices::printPage(const PrintedPage& page)
{
    // One page at the screen's physical size (1440 twips to the inch, so 96 pixels to the
    // inch), the client area's top-left corner at the top-left of the printable area. Without
    // a printer the page goes to a PDF in the documents folder, named for what and when. A
    // page that can go nowhere is reported to the user.
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    QPrinter printer(QPrinter::HighResolution);
    QString file;
    if (!printerInfo.isNull()) {
        printer.setPrinterName(printerInfo.printerName());
    } else {
        file = freePageName(documentsFolder(), page.title.isEmpty() ? page.screen : page.title);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }
    printer.setDocName(QStringLiteral("Tabulon"));
    QPainter painter;
    bool done = painter.begin(&printer);
    if (done) {
        const double scale = printer.resolution() / 96.0;
        painter.scale(scale, scale);
        page.paint(painter);
        done = painter.end() && (file.isEmpty() || QFileInfo(file).size() > 0);
    }
    if (!done) {
        if (!file.isEmpty())
            QFile::remove(file);
        messageBox(file.isEmpty() ? QStringLiteral("No se ha podido imprimir la página en la impresora «%1».")
                                        .arg(printerInfo.printerName())
                                  : QStringLiteral("No hay impresora, y la página no se ha podido guardar en «%1».")
                                        .arg(QDir::toNativeSeparators(file)));
    }
    return done;
}

void DesktopServices::applicationEnded()
{
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace tabulon
