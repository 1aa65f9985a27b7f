// A screen's results as plain text in reading order, and the ways a user takes them: Ctrl+C on
// the screen and the screen's accessible action "Copiar resultados" put them on the clipboard.
#pragma once

#include <QString>

class QWidget;

namespace tabulon {

class Screen;

// What the screen shows as results, as plain text in reading order: the printed lines, the
// captions its program wrote into labels and the texts of its text boxes, where they stand,
// row by row from the top and from left to right within a row (pieces of a row apart from
// each other are separated by a tab, rows by a line break). Only what the user sees counts.
QString resultsText(const Screen& screen);

// Puts the screen's results on the clipboard; a screen that shows none leaves the clipboard as
// it was (false).
bool copyResults(const Screen& screen);

// Ctrl+C on the screen's window (outside a text box, which copies its own selection) copies
// the screen's results; the window's accessible actions offer the same. Nothing shows.
void offerResultsCopy(QWidget& window, const Screen& screen);

}  // namespace tabulon
