#include "runtime/desktop_services.h"

#include "runtime/application.h"
#include "runtime/fonts.h"
#include "runtime/page_output.h"
#include "runtime/twips.h"
#include "runtime/window_hints.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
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
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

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

// Prompts and message boxes: dialogs transient for the screen that asks (window_hints.h), modal
// to the whole application, of a fixed size with only a close button (no minimise, no
// maximise), in the screens' own face. `role` names the window from outside (WM_WINDOW_ROLE).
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

// Where a prompt without a place of its own opens: centred across the screens' 640 x 480 area
// at the desktop's top-left corner, about a third down it, inside the desktop. On a wide
// desktop the middle of the desktop would be far from the screens it belongs to.
constexpr double kScreensWidth = 9600, kScreensHeight = 7200;  // twips: 640 x 480 pixels

QPoint placeOverTheScreens(QSize size)
{
    QRect area(0, 0, toPixels(kScreensWidth), toPixels(kScreensHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        area = area.intersected(desk).isEmpty() ? desk : area.intersected(desk);
    }
    return {area.x() + std::max(0, (area.width() - size.width()) / 2),
            area.y() + std::max(0, (area.height() - size.height()) / 3)};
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

// Shows the dialog and waits for its answer, out of the task list. Not QDialog::exec(), which
// ends when the dialog is hidden: the runtime maps a dialog anew above a screen that comes up
// while it is open (Runtime::raise).
int runDialog(QDialog& dialog)
{
    dialog.winId();
    keepOutOfTaskList(&dialog);
    new StaysUp(dialog);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    // Once on the desktop the dialog has the keyboard. A window manager may map it and leave
    // the keyboard where it was: mutter does, when the user clicked another screen while the
    // dialog was on its way, and the X server then reports no move the runtime would answer.
    whenFirstPainted(&dialog, [&dialog] { takeKeyboard(&dialog); });
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
    return dialog.result();
}

// As a dialog goes, the keyboard goes to the screen it stands over, before the window manager
// finds out: left to fall back, it may pass it to another window of the application first (the
// start screen, under openbox), which a screen reader would announce.
void handBackKeyboard(QDialog& dialog)
{
    if (const QWindow* handle = dialog.windowHandle(); handle && handle->transientParent())
        takeKeyboard(QWidget::find(handle->transientParent()->winId()));
}

class MessageDialog final : public QMessageBox {
public:
    MessageDialog(const QString& text, QWidget* owner)
        : QMessageBox(QMessageBox::NoIcon, QStringLiteral("Tabulon"), text, QMessageBox::Ok, owner)
    { }
    void done(int result) override
    {
        handBackKeyboard(*this);
        QMessageBox::done(result);
    }
};

// The modal prompt: title, wrapped prompt, one-line answer with the default all selected.

class PromptDialog final : public QDialog {
public:
    explicit PromptDialog(const PromptRequest& request) : QDialog(request.owner)
    {
        setWindowTitle(request.title);
        auto* layout = new QVBoxLayout(this);
        auto* prompt = new QLabel(request.prompt, this);
        prompt->setWordWrap(true);
        prompt->setFixedWidth(360);
        layout->addWidget(prompt);
        answer_ = new QLineEdit(request.defaultAnswer, this);
        answer_->selectAll();
        // Named by its question, which a screen reader says whenever the box takes the focus.
        answer_->setAccessibleName(request.prompt.simplified());
        prompt->setBuddy(answer_);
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
        } else {
            move(placeOverTheScreens(size()));
        }
        answer_->setFocus();
    }
    QString answer() const { return answer_->text(); }
    void done(int result) override
    {
        handBackKeyboard(*this);
        QDialog::done(result);
    }

private:
    QLineEdit* answer_;
};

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

void keepTitleWhole(QMessageBox& box)
{
    // The window manager draws the title in its own, usually bold and larger, face beside the
    // title bar's buttons: room for it in a bold face half as large again, and for four buttons
    // of about 24 pixels and the bar's margins. A short message would make a box so narrow
    // that the title shows as "T…".
    QFont titleFont = box.font();
    titleFont.setBold(true);
    titleFont.setPixelSize(std::max(1, titleFont.pixelSize()) * 3 / 2);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 4 * 24 + 40;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        grid->addItem(
            new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
}

DesktopServices::DesktopServices() : random_(QRandomGenerator::system()->generate64()) { }

QString DesktopServices::inputPrompt(const PromptRequest& request)
{
    PromptDialog dialog(request);
    return runDialog(dialog) == QDialog::Accepted ? dialog.answer() : QString();
}

void DesktopServices::messageBox(const QString& text, QWidget* owner)
{
    MessageDialog box(text, owner);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    makeDialogOfTheScreens(box, QStringLiteral("MessageBox"));
    keepTitleWhole(box);
    // Over the screens it speaks for, like a prompt, not in the middle of a wide desktop.
    box.layout()->activate();
    box.move(placeOverTheScreens(box.sizeHint()));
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
    // One page at the screen's physical size, drawn as vectors. Without a printer the page
    // goes to a PDF in the documents folder (the home folder when there is none), named for
    // what and when, and the user is told where. A page that can go nowhere is reported.
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (!printerInfo.isNull()) {
        QPrinter printer;
        printer.setPrinterName(printerInfo.printerName());
        if (paintPageOn(printer, page))
            return true;
        messageBox(
            QStringLiteral("No se ha podido imprimir la página en la impresora «%1».").arg(printerInfo.printerName()),
            page.owner);
        return false;
    }
    const QString file = freePageName(savedPagesFolder(), page.title.isEmpty() ? page.screen : page.title);
    if (!writePagePdf(page, file)) {
        QFile::remove(file);
        messageBox(QStringLiteral("No hay impresora, y la página no se ha podido guardar en «%1».")
                       .arg(QDir::toNativeSeparators(file)),
                   page.owner);
        return false;
    }
    messageBox(
        QStringLiteral("No hay impresora: la página se ha guardado en «%1».").arg(QDir::toNativeSeparators(file)),
        page.owner);
    return true;
}

void DesktopServices::applicationEnded()
{
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace tabulon
