// PrintSurface: the retained drawing surface of a screen's client area.
//
// Handlers append operations (texts, lines, filled boxes, arcs); painting only replays them,
// so the output survives covering and hiding, prints as crisp text at any scale, and can be
// dumped as data. Positions are twips with fractions; the print position moves exactly as a
// print statement moves it:
//
//   print {7, "x="}   draws " 7 " at CurrentX, then "x=" right after it, then goes to the next
//                     line (CurrentX 0, CurrentY + the font's line height).
//
// Widths and line heights are those of the rendered font, at 15 twips per pixel.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/design.h"

class QPainter;
class QPen;

namespace tabulon {

// A design colour as Qt takes it, opaque.
inline QColor qcolor(Rgb rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

// One item of a print statement: a text drawn unchanged, or a number drawn with its sign
// blank and a trailing blank.
class PrintItem {
public:
    PrintItem(const char* text) : value_(std::string(text)) { }
    PrintItem(std::string text) : value_(std::move(text)) { }
    PrintItem(std::string_view text) : value_(std::string(text)) { }
    PrintItem(double number) : value_(number) { }
    PrintItem(int number) : value_(double(number)) { }

    // " 5 ", "-5 ", " 2,5 ".
    std::string text() const;

private:
    std::variant<std::string, double> value_;
};

struct DrawOp {
    enum class Kind : std::uint8_t { Text, Line, Box, Arc };
    Kind kind;
    double x1, y1, x2, y2;  // text: x1, y1 = top-left; arc: x1, y1 = centre, x2 = radius
    double a = 0, b = 0;  // arc start and end angle, radians
    Rgb color;
    int font = 0;  // index into the surface's fonts (texts)
    QString text;
    int width = 1;  // lines and arcs: pixels
    LineStyle style = LineStyle::Solid;
    bool note = false;  // texts: printed as a note of its own beside a line (printNote)
};

// Strokes a straight line from `a` to `b`, given in logical pixels, as Tabulon draws every line,
// on the drawing surface and as a Line control alike: `width` pixels wide, flat ends (a line ends
// where its coordinates say) when wider than one pixel. A line along a pixel row or column (or
// off it by less than half a pixel from end to end) is centred so that it covers whole pixels,
// which keeps it crisp and in the same place at any scale; other lines are smoothed. Leaves the painter with that pen
// and smoothing.
void strokeLine(QPainter& painter, QPointF a, QPointF b, Rgb color, int width, LineStyle style);

class PrintSurface {
public:
    PrintSurface(FontDesign font, Rgb foreColor);

    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }

    Rgb foreColor() const { return fore_; }
    void setForeColor(Rgb rgb) { fore_ = rgb; }
    const FontDesign& font() const { return fonts_[currentFont_]; }
    void setFontSize(double points);
    // Lines and arcs drawn afterwards: their width in pixels (at least 1) and style.
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    void setDrawStyle(LineStyle style) { drawStyle_ = style; }

    void cls();
    void print(std::initializer_list<PrintItem> items);
    void print(std::span<const PrintItem> items);
    // Prints as print() does, a note that is no part of the line it stands on: a reader takes
    // it as a line of its own, after that line. It draws as any text.
    void printNote(std::initializer_list<PrintItem> items);
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, Rgb color);
    void box(double x1, double y1, double x2, double y2, Rgb color);
    void arc(double x, double y, double r, double a, double b);

    // Width in twips of a text in the current font.
    double textWidth(const QString& text) const;
    // Line height in twips of the current font (ascent + descent).
    double lineHeight() const;

    const std::vector<DrawOp>& ops() const { return ops_; }
    const FontDesign& fontOf(const DrawOp& op) const { return fonts_[op.font]; }

    // Replays the display list; the painter works in logical pixels.
    void paint(QPainter& painter) const;

    // The display list as text, one operation a line, for golden files and review:
    //   text 700 1500 #FFFF00 "Wide Latin" 12 bold " 1612 "
    //   line 100 200 1500 200 #FF0000 width 3 dash
    //   box 0 0 150 300 #FF0000
    //   arc 1440 1800 1170 3.14159 6.28319 #FFFFFF width 1 solid
    QString dump() const;

private:
    void printText(const QString& text);
    int fontIndex(const FontDesign& fontDesign);
    double numberWidth(const QString& text) const;

    std::vector<DrawOp> ops_;
    std::vector<FontDesign> fonts_;
    std::vector<QFont> qfonts_;
    int currentFont_ = 0;
    QFontMetricsF metrics_;
    // Advances in twips of the characters of number texts in the current font, measured once:
    // shaping every printed number again would cost more than all the rest of printing.
    mutable std::array<double, 16> numberAdvances_{};
    mutable bool numberAdvancesKnown_ = false;
    double x_ = 0, y_ = 0;
    Rgb fore_;
    int drawWidth_ = 1;
    LineStyle drawStyle_ = LineStyle::Solid;
};

}  // namespace tabulon
