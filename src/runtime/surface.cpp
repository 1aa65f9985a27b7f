/*
 * Records a screen's drawing as a list of operations in twips and moves the print position as each
 * call does. paint() replays that list onto a QPainter in logical pixels, and dump() writes it as
 * text. fonts_ and qfonts_ are parallel and only grow, so the font index stored in each text
 * operation stays valid after the size changes. Widths come from the current font's metrics, and
 * number texts are measured from a per-character cache that setFontSize() invalidates.
 * strokeLine() snaps lines that run along a pixel row or column and smooths the rest.
 */
#include "runtime/surface.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/values.h"
#include "runtime/fonts.h"
#include "runtime/text.h"
#include "runtime/twips.h"

namespace tabulon {

namespace {

// Twips to logical pixels: at 15 twips per pixel, (1500, 300) becomes (100, 20).
QPointF px(double xTwips, double yTwips) { return {xTwips / kTwipsPerPixel, yTwips / kTwipsPerPixel}; }

}  // namespace

std::string PrintItem::text() const
{
    if (const auto* s = std::get_if<std::string>(&value_))
        return *s;
    // Any value that is not a string is a double.
    const double n = std::get<double>(value_);
    // Sign blank or minus, the plain text of the magnitude, one trailing blank.
    std::string out = n < 0 ? "-" : " ";
    out += numberText(std::fabs(n));
    out += ' ';
    return out;
}

// Index 0 is the initial font, and currentFont_ starts there, with fonts_ and qfonts_ one entry
// each.
PrintSurface::PrintSurface(FontDesign font, Rgb foreColor)
    : fonts_{font}, qfonts_{fontFor(font)}, metrics_(qfonts_[0]), fore_(foreColor)
{ }

int PrintSurface::fontIndex(const FontDesign& fontDesign)
{
    // A linear search reuses an equal design. Otherwise the design is appended to both vectors at
    // once, keeping their indices aligned.
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i] == fontDesign)
            return int(i);
    fonts_.push_back(fontDesign);
    qfonts_.push_back(fontFor(fontDesign));
    return int(fonts_.size() - 1);
}

void PrintSurface::setFontSize(double points)
{
    // A copy, because fontIndex() may push to fonts_ and reallocate it; only the size changes, and
    // the face and styles stay.
    FontDesign fontDesign = fonts_[currentFont_];
    fontDesign.points = points;
    currentFont_ = fontIndex(fontDesign);
    metrics_ = QFontMetricsF(qfonts_[currentFont_]);
    // The cached advances belong to the previous font.
    numberAdvancesKnown_ = false;
}

void PrintSurface::cls()
{
    ops_.clear();
    x_ = 0;
    y_ = 0;
}

namespace {

// The characters of number texts: digits, blank, sign, decimal comma and point. They have no
// kerning or ligatures among them, so a number's width is the sum of its characters' advances.
constexpr std::string_view kNumberChars = "0123456789 ,.-+";

int numberCharIndex(QChar c)
{
    const char16_t u = c.unicode();
    // A non-ASCII character gives -1. For an ASCII character outside the set, find() returns npos,
    // which the int conversion also turns into -1.
    return u < 128 ? int(kNumberChars.find(char(u))) : -1;
}

}  // namespace

double PrintSurface::numberWidth(const QString& text) const
{
    if (!numberAdvancesKnown_) {
        // The 15 number characters fill the first 15 of the 16 slots.
        for (std::size_t i = 0; i < kNumberChars.size(); ++i)
            numberAdvances_[i] = metrics_.horizontalAdvance(QChar(kNumberChars[i])) * kTwipsPerPixel;
        numberAdvancesKnown_ = true;
    }
    double width = 0;
    for (QChar c : text) {
        const int i = numberCharIndex(c);
        // Any other character makes the whole text fall back to full measuring, signalled by -1.
        if (i < 0)
            return -1;
        width += numberAdvances_[std::size_t(i)];
    }
    return width;
}

double PrintSurface::textWidth(const QString& text) const
{
    const double fast = numberWidth(text);
    return fast >= 0 ? fast : metrics_.horizontalAdvance(text) * kTwipsPerPixel;
}

double PrintSurface::lineHeight() const { return metrics_.height() * kTwipsPerPixel; }

void PrintSurface::printText(const QString& text)
{
    // The text is placed at the current position, colour and font. Only x moves here; print()
    // moves to the next line after its last item.
    ops_.push_back({DrawOp::Kind::Text, x_, y_, 0, 0, 0, 0, fore_, currentFont_, text});
    x_ += textWidth(text);
}

void PrintSurface::print(std::initializer_list<PrintItem> items) { print(std::span(items.begin(), items.size())); }

void PrintSurface::print(std::span<const PrintItem> items)
{
    for (const auto& item : items)
        printText(qs(item.text()));
    // Runs after all items, so a print statement with several items stays on one line.
    x_ = 0;
    y_ += lineHeight();
}

void PrintSurface::printNote(std::initializer_list<PrintItem> items)
{
    // Notes where this print's operations begin, so only its own texts are flagged.
    const std::size_t first = ops_.size();
    print(items);
    for (std::size_t i = first; i < ops_.size(); ++i)
        ops_[i].note = true;
}

void PrintSurface::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, fore_); }

void PrintSurface::line(double x1, double y1, double x2, double y2, Rgb color)
{
    // Lines take the current draw width and style; boxes take neither.
    ops_.push_back({DrawOp::Kind::Line, x1, y1, x2, y2, 0, 0, color, 0, {}, drawWidth_, drawStyle_});
    x_ = x2;
    y_ = y2;
}

void PrintSurface::box(double x1, double y1, double x2, double y2, Rgb color)
{
    ops_.push_back({DrawOp::Kind::Box, x1, y1, x2, y2, 0, 0, color, 0, {}});
    x_ = x2;
    y_ = y2;
}

void PrintSurface::arc(double x, double y, double r, double a, double b)
{
    // x2 holds the radius, as dump() and paint() read it.
    ops_.push_back({DrawOp::Kind::Arc, x, y, r, 0, a, b, fore_, 0, {}, drawWidth_, drawStyle_});
    x_ = x;
    y_ = y;
}

namespace {

QPen penFor(Rgb color, int width, LineStyle style)
{
    QPen pen(qcolor(color), width);
    // Flat ends: a line ends where its coordinates say, at any width and scale, and so do the
    // dashes and dots of a styled line (a pixel-wide solid line keeps its last pixel).
    pen.setCapStyle(width > 1 || style != LineStyle::Solid ? Qt::FlatCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (style) {
    case LineStyle::Solid: break;
    // QPen dash lengths are in units of the pen width, so dividing by the width keeps dashes at 6
    // pixels on and 3 off. Width 3 gives {2, 1}, which is 6 and 3 pixels.
    case LineStyle::Dash: pen.setDashPattern({6.0 / width, 3.0 / width}); break;
    case LineStyle::Dot: pen.setDashPattern({1.0 / width, 2.0 / width}); break;
    }
    return pen;
}

}  // namespace

void strokeLine(QPainter& painter, QPointF a, QPointF b, Rgb color, int width, LineStyle style)
{
    // A line that drifts by less than half a pixel over its length runs along its row or column.
    const double dx = std::abs(a.x() - b.x()), dy = std::abs(a.y() - b.y());
    // Horizontal is tested first, so a near-point with dx and dy both below 0.5 counts as
    // horizontal.
    const bool horizontal = dy < 0.5 && dy <= dx, vertical = !horizontal && dx < 0.5;
    const bool smooth = !horizontal && !vertical;
    if (!smooth) {
        // An odd width is centred on the middle of a pixel, an even one on a pixel edge.
        const double half = (width % 2) ? 0.5 : 0.0;
        const auto snap = [half](double v) { return std::floor(v) + half; };
        if (horizontal) {
            // Both ends take the mean of the two, so a line that drifts slightly lands on a single
            // row.
            a.setY(snap((a.y() + b.y()) / 2));
            b.setY(a.y());
        } else {
            a.setX(snap((a.x() + b.x()) / 2));
            b.setX(a.x());
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setPen(penFor(color, width, style));
    // A zero-length line is drawn as a point, so it still shows.
    if (a == b)
        painter.drawPoint(a);
    else
        painter.drawLine(a, b);
}

void PrintSurface::paint(QPainter& painter) const
{
    if (ops_.empty())
        return;
    painter.save();
    // -1 matches no font, so the first text sets its font; later texts switch only when the font
    // changes.
    int font = -1;
    double ascent = 0;
    for (const DrawOp& op : ops_) {
        switch (op.kind) {
        case DrawOp::Kind::Text: {
            if (op.font != font) {
                font = op.font;
                painter.setFont(qfonts_[std::size_t(font)]);
                ascent = QFontMetricsF(qfonts_[std::size_t(font)]).ascent();
            }
            painter.setPen(qcolor(op.color));
            // The item's top-left corner stands at the print position.
            const QPointF topLeft = px(op.x1, op.y1);
            // drawText() takes the baseline, so adding the ascent puts the text's top at the print
            // position.
            painter.drawText(QPointF(topLeft.x(), topLeft.y() + ascent), op.text);
            break;
        }
        case DrawOp::Kind::Line:
            strokeLine(painter, px(op.x1, op.y1), px(op.x2, op.y2), op.color, op.width, op.style);
            break;
        case DrawOp::Kind::Box: {
            // The rectangle, border included, in the box's colour.
            const QRectF r = QRectF(px(op.x1, op.y1), px(op.x2, op.y2)).normalized();
            painter.setRenderHint(QPainter::Antialiasing, false);
            // Widened by one pixel so that the far corner is included: (0,0)-(10,20) fills 11 by
            // 21 pixels.
            painter.fillRect(r.adjusted(0, 0, 1, 1), qcolor(op.color));
            break;
        }
        case DrawOp::Kind::Arc: {
            // Angles grow counter-clockwise from 3 o'clock, as QPainter's do (in 1/16 degree).
            const double r = op.x2 / kTwipsPerPixel;
            const QPointF c = px(op.x1, op.y1);
            const double start = op.a * 180.0 / std::numbers::pi;
            // A negative span wraps once: start 3π/2 and end π/2 give -180°, which becomes 180°,
            // drawn counter-clockwise from the start.
            double span = (op.b - op.a) * 180.0 / std::numbers::pi;
            if (span < 0)
                span += 360.0;
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(penFor(op.color, op.width, op.style));
            // drawArc() takes sixteenths of a degree, rounded to whole units.
            painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(std::lround(start * 16)),
                            int(std::lround(span * 16)));
            break;
        }
        }
    }
    painter.restore();
}

namespace {

// Up to 10 significant digits with no trailing zeros: 1500 gives "1500" and 3.14159265 gives
// "3.14159265".
QString number(double v) { return QString::number(v, 'g', 10); }

// Six zero-padded hex digits in upper case: 0xFF gives "#0000FF".
QString colourText(Rgb rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper(); }

QString strokeText(const DrawOp& op)
{
    static const char* const kStyles[] = {"solid", "dash", "dot"};
    return QStringLiteral(" width %1 %2").arg(op.width).arg(QLatin1String(kStyles[int(op.style)]));
}

}  // namespace

QString PrintSurface::dump() const
{
    QString out;
    for (const DrawOp& op : ops_) {
        switch (op.kind) {
        case DrawOp::Kind::Text: {
            // The operation's own font, not the current one.
            const FontDesign& f = fontOf(op);
            QString style;
            if (f.bold())
                style += QStringLiteral(" bold");
            if (f.italic())
                style += QStringLiteral(" italic");
            if (f.underline())
                style += QStringLiteral(" underline");
            out += QStringLiteral("text %1 %2 %3 \"%4\" %5%6 \"%7\"\n")
                       .arg(number(op.x1), number(op.y1), colourText(op.color), qs(f.face), number(f.points), style,
                            op.text);
            break;
        }
        case DrawOp::Kind::Line:
            out += QStringLiteral("line %1 %2 %3 %4 %5%6\n")
                       .arg(number(op.x1), number(op.y1), number(op.x2), number(op.y2), colourText(op.color),
                            strokeText(op));
            break;
        case DrawOp::Kind::Box:
            out += QStringLiteral("box %1 %2 %3 %4 %5\n")
                       .arg(number(op.x1), number(op.y1), number(op.x2), number(op.y2), colourText(op.color));
            break;
        case DrawOp::Kind::Arc:
            out += QStringLiteral("arc %1 %2 %3 %4 %5 %6%7\n")
                       .arg(number(op.x1), number(op.y1), number(op.x2), number(op.a), number(op.b),
                            colourText(op.color), strokeText(op));
            break;
        }
    }
    return out;
}

}  // namespace tabulon
