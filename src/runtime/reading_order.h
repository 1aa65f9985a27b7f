// What a screen has printed, as a reader takes it in: line by line from the top, each line from
// left to right. Texts drawn side by side on one line (the items of one print statement, or
// numbers set in columns) make one line; a wide gap between them reads as a blank. Lines,
// boxes and arcs say nothing and are left out.
//
// Screen readers get these lines as the screen's static texts, and the driver's dump lists
// them, so the two always agree.
#pragma once

#include <QRectF>
#include <QString>

#include <vector>

namespace tabulon {

class PrintSurface;

struct PrintedLine {
    QString text;  // blanks collapsed, never empty
    QRectF place;  // twips, from the top-left corner of the client area
};

std::vector<PrintedLine> printedLines(const PrintSurface& surface);

}  // namespace tabulon
