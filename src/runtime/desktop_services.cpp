#include "runtime/desktop_services.h"

#include "runtime/twips.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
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

// The modal prompt: title, wrapped prompt, one-line answer with the default all selected.
class PromptDialog final : public QDialog {
public:
    explicit PromptDialog(const PromptRequest& request)
    {
        setWindowTitle(request.title);
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
        setModal(true);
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

}  // namespace

DesktopServices::DesktopServices() : random_(QRandomGenerator::system()->generate64()) { }

QString DesktopServices::inputPrompt(const PromptRequest& request)
{
    PromptDialog dialog(request);
    return dialog.exec() == QDialog::Accepted ? dialog.answer() : QString();
}

void DesktopServices::messageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tabulon"), text, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    box.exec();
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
    // a printer the page goes to a PDF in the documents folder, named for what and when.
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    QPrinter printer(QPrinter::HighResolution);
    if (!printerInfo.isNull()) {
        printer.setPrinterName(printerInfo.printerName());
    } else {
        const QString file
            = QDir(documentsFolder())
                  .absoluteFilePath(
                      QStringLiteral("Tabulon - %1 - %2.pdf")
                          .arg(page.title.isEmpty() ? page.screen : page.title,
                               QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"))));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }
    printer.setDocName(QStringLiteral("Tabulon"));
    QPainter painter;
    if (!painter.begin(&printer)) {
        qWarning("tabulon: the page could not be printed");
        return false;
    }
    const double scale = printer.resolution() / 96.0;
    painter.scale(scale, scale);
    page.paint(painter);
    return painter.end();
}

void DesktopServices::applicationEnded()
{
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace tabulon
