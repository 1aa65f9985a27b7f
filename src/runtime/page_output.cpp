#include "runtime/page_output.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

#include "runtime/services.h"

namespace tabulon {

bool paintPageOn(QPrinter& printer, const PrintedPage& page)
{
    printer.setDocName(QStringLiteral("Tabulon"));
    // The page's own unit, the pixel at 96 to the inch, is the printer's: the texts keep the
    // sizes and advances they have on the screen, and a printer or a PDF, which take vectors,
    // lose nothing by it.
    printer.setResolution(96);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scale = printer.resolution() / 96.0;
    painter.scale(scale, scale);
    page.paint(painter);
    return painter.end();
}

bool writePagePdf(const PrintedPage& page, const QString& file)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return paintPageOn(printer, page) && QFileInfo(file).size() > 0;
}

QString savedPagesFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

}  // namespace tabulon
