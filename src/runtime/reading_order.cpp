/*
 * Turns a print surface's text operations into lines in reading order. Each non-blank text becomes
 * a piece boxed around its visible characters, measured with its font's metrics and converted to
 * twips. Pieces are sorted by top, then left. They are grouped into rows by their vertical middle:
 * body texts first, then notes, merged after. Each row, sorted left to right, is parted into cells
 * at wide gaps, and its cells are joined into the line.
 */
#include "runtime/reading_order.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <map>

#include "runtime/fonts.h"
#include "runtime/surface.h"
#include "runtime/twips.h"

namespace tabulon {

std::vector<ReadingLine> printedLines(const PrintSurface& surface)
{
    struct Piece {
        QRectF place;
        const QString* text;
        bool note;
    };
    // One metrics object for each font the surface uses, built the first time an op of that font
    // is met.
    std::map<int, QFontMetricsF> metrics;
    std::vector<Piece> pieces;
    for (const DrawOp& op : surface.ops()) {
        if (op.kind != DrawOp::Kind::Text || op.text.trimmed().isEmpty())
            continue;
        auto m = metrics.find(op.font);
        if (m == metrics.end())
            m = metrics.emplace(op.font, QFontMetricsF(fontFor(surface.fontOf(op)))).first;
        // What shows of it: its blanks take room but print nothing.
        const QFontMetricsF& fm = m->second;
        // The blank-text check above ensures a non-space character, so both scans stop inside the
        // text: "  12 " gives first 2 and last 4, measuring "12" and shifting left by the advance
        // of two blanks.
        qsizetype first = 0, last = op.text.size();
        while (op.text[first].isSpace())
            ++first;
        while (op.text[last - 1].isSpace())
            --last;
        const double left = op.x1 + fm.horizontalAdvance(op.text.left(first)) * kTwipsPerPixel;
        const double width = fm.horizontalAdvance(op.text.mid(first, last - first)) * kTwipsPerPixel;
        pieces.push_back({QRectF(left, op.y1, width, fm.height() * kTwipsPerPixel), &op.text, op.note});
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.place.top() != b.place.top() ? a.place.top() < b.place.top() : a.place.left() < b.place.left();
    });

    // A piece whose middle lies within the height of the line begun above it belongs to that
    // line. Notes make lines of their own, each after the line it stands on.
    std::vector<std::vector<const Piece*>> rows;
    // Each pass leaves its rows ordered by top; inplace_merge is stable, so a note row whose top
    // equals a body row's comes after it.
    for (const bool notes : {false, true}) {
        const std::size_t first = rows.size();
        QRectF band;
        for (const Piece& piece : pieces) {
            if (piece.note != notes)
                continue;
            const double middle = piece.place.center().y();
            // The band is the first piece's box: with top 100 and height 240, a piece whose middle
            // is 300 joins the row, and one at 340 begins another.
            if (rows.size() == first || middle < band.top() || middle >= band.bottom()) {
                rows.emplace_back();
                band = piece.place;
            }
            rows.back().push_back(&piece);
        }
        std::inplace_merge(
            rows.begin(), rows.begin() + std::ptrdiff_t(first), rows.end(),
            [](const auto& a, const auto& b) { return a.front()->place.top() < b.front()->place.top(); });
    }

    std::vector<ReadingLine> lines;
    lines.reserve(rows.size());
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](const Piece* a, const Piece* b) { return a->place.left() < b->place.left(); });
        ReadingLine line;
        QString cell;
        QRectF cellPlace;
        const auto endCell = [&] {
            if (const QString text = cell.simplified(); !text.isEmpty())
                line.cells.push_back({text, cellPlace});
            cell.clear();
            cellPlace = QRectF();
        };
        for (const Piece* piece : row) {
            // A gap of more than a third of the line's height stands for a blank.
            if (!cellPlace.isNull() && piece->place.left() - cellPlace.right() > piece->place.height() / 3)
                endCell();
            cell += *piece->text;
            cellPlace = cellPlace.isNull() ? piece->place : cellPlace.united(piece->place);
        }
        endCell();
        if (line.cells.empty())
            continue;
        QStringList texts;
        for (const ReadingCell& c : line.cells) {
            texts << c.text;
            line.place = line.place.isNull() ? c.place : line.place.united(c.place);
        }
        line.text = texts.join(QLatin1Char(' '));
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tabulon
