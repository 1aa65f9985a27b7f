// What a screen has printed, as a reader takes it in: line by line from the top, each line from
// left to right. Texts drawn side by side on one line (the items of one print statement, or
// numbers set in columns) make one line; a wide gap between them reads as a blank and parts
// the line's cells. A note printed beside a line (PrintSurface::printNote) is a line of its own,
// after it. Lines, boxes and arcs say nothing and are left out.
//
// Screen readers get these lines as the screen's static texts, and the driver's dump lists
// them, so the two always agree.
#pragma once

#include <QRectF>
#include <QString>

#include <vector>

namespace tabulon {

class PrintSurface;

// A run of texts on a line with no wide gap between them: a cell of a table set in columns.
struct ReadingCell {
    QString text;  // blanks collapsed, never empty
    QRectF place;  // twips, from the top-left corner of the client area
};

struct ReadingLine {
    QString text;  // its cells, a blank between them
    QRectF place;
    std::vector<ReadingCell> cells;  // left to right
};

std::vector<ReadingLine> printedLines(const PrintSurface& surface);

}  // namespace tabulon
