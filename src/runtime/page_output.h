// Where and how a printed page goes out: painted as vectors onto a printer or a PDF, and the
// folder that keeps the pages saved as PDF when no printer is installed.
#pragma once

#include <QString>

class QPrinter;

namespace tabulon {

struct PrintedPage;

// Paints the page onto a printer that has not begun yet, at its physical size (96 logical
// pixels to the inch), its top-left corner at the top-left of the printable area. False when
// the printer could not take it.
bool paintPageOn(QPrinter& printer, const PrintedPage& page);

// Writes the page as a one-page PDF: real text in the screens' faces, lines at any zoom.
bool writePagePdf(const PrintedPage& page, const QString& file);

// The folder of pages saved without a printer: the documents folder when it exists, else the
// home folder. Nothing is created.
QString savedPagesFolder();

}  // namespace tabulon
