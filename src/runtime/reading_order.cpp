#include "runtime/reading_order.h"

#include <QFontMetricsF>

#include <algorithm>
#include <map>

#include "runtime/fonts.h"
#include "runtime/surface.h"
#include "runtime/twips.h"

namespace tabulon {

std::vector<PrintedLine> printedLines(const PrintSurface& surface)
{
    struct Piece {
        QRectF place;
        const QString* text;
    };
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
        qsizetype first = 0, last = op.text.size();
        while (op.text[first].isSpace())
            ++first;
        while (op.text[last - 1].isSpace())
            --last;
        const double left = op.x1 + fm.horizontalAdvance(op.text.left(first)) * kTwipsPerPixel;
        const double width = fm.horizontalAdvance(op.text.mid(first, last - first)) * kTwipsPerPixel;
        pieces.push_back({QRectF(left, op.y1, width, fm.height() * kTwipsPerPixel), &op.text});
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.place.top() != b.place.top() ? a.place.top() < b.place.top() : a.place.left() < b.place.left();
    });

    // A piece whose middle lies within the height of the line begun above it belongs to that
    // line.
    std::vector<std::vector<const Piece*>> rows;
    QRectF band;
    for (const Piece& piece : pieces) {
        const double middle = piece.place.center().y();
        if (rows.empty() || middle < band.top() || middle >= band.bottom()) {
            rows.emplace_back();
            band = piece.place;
        }
        rows.back().push_back(&piece);
    }

    std::vector<PrintedLine> lines;
    lines.reserve(rows.size());
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](const Piece* a, const Piece* b) { return a->place.left() < b->place.left(); });
        QString text;
        QRectF place;
        for (const Piece* piece : row) {
            // A gap of more than a third of the line's height stands for a blank.
            if (!place.isNull() && piece->place.left() - place.right() > piece->place.height() / 3)
                text += QLatin1Char(' ');
            text += *piece->text;
            place = place.isNull() ? piece->place : place.united(piece->place);
        }
        text = text.simplified();
        if (!text.isEmpty())
            lines.push_back({text, place});
    }
    return lines;
}

}  // namespace tabulon
