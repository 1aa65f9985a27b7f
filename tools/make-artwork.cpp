// make-artwork: draws the artwork of Tabulon into a directory.
//
//   make-artwork <directory>            writes the artwork into the directory
//   make-artwork --compare <directory>  fails, naming the files, when the artwork there is not
//                                       what this tool draws (the build's test runs it on assets/)
//
// The artwork:
//   backdrop.png  640 x 480, two colours (black and blue #0000FF): the picture behind the
//                 titles of the start screen, a collage of a keyboard, a mouse with its cable
//                 and a compact disc. It is painted in greys first and then reduced to the two
//                 colours by an 8 x 8 ordered (Bayer) dither. A grey level is the share of blue
//                 dots it turns into, so the picture is painted dark: the red, cyan, green and
//                 yellow titles that bounce over it must stay readable.
//   tabulon.svg   the application icon, a calendar page with a bold T whose shadow falls as
//   tabulon.png   on a sundial; the PNG (256 x 256) is the same drawing, for builds without SVG
//                 support.
//   alarm.png     64 x 64, the icon of the alarm clock window: a round clock with two bells.
//
// Everything is drawn with QPainter on QImage (no fonts, no platform plugin), so the output
// depends on nothing but this file and Qt's raster engine.

#include <QColor>
#include <QConicalGradient>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string_view>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Backdrop
// ---------------------------------------------------------------------------------------------

constexpr int kBackdropWidth = 640;
constexpr int kBackdropHeight = 480;

// A grey of level v in [0, 1]; after dithering, v is the share of blue dots.
QColor grey(double v) { return QColor::fromRgbF(float(v), float(v), float(v)); }

// The desk: almost black, with a faint glow left of centre so that the empty corners dither to
// solid black and the middle to sparse dots.
void drawDesk(QPainter& p)
{
    QRadialGradient glow(QPointF(300, 250), 420);
    glow.setColorAt(0.0, grey(0.07));
    glow.setColorAt(0.6, grey(0.03));
    glow.setColorAt(1.0, grey(0.0));
    p.fillRect(QRectF(0, 0, kBackdropWidth, kBackdropHeight), glow);
}

// Keyboard geometry, in key units (u): a 15 u main block, a 3 u navigation block and a 4 u
// numeric pad, with a function row 1.25 u above the five main rows.
struct Key {
    double x, y, w, h;
};

constexpr double kKeyUnit = 24.0;  // pixels per u in the keyboard's own plane
constexpr double kCaseMargin = 16.0;  // pixels of case around the keys
constexpr double kTopStrip = 18.0;  // extra case above the keys, for the lights
constexpr double kBoardWidthU = 22.5;
constexpr double kBoardHeightU = 6.25;

// Appends a row of keys at height y, starting at x, with the given widths; a negative width
// is a gap of that size.
void addRow(std::vector<Key>& keys, double x, double y, std::initializer_list<double> widths)
{
    for (double w : widths) {
        if (w > 0)
            keys.push_back({x, y, w, 1.0});
        x += std::abs(w);
    }
}

std::vector<Key> keyboardLayout()
{
    std::vector<Key> keys;
    // Main block: each row adds up to 15 u.
    addRow(keys, 0, 0, {1, -1, 1, 1, 1, 1, -0.5, 1, 1, 1, 1, -0.5, 1, 1, 1, 1});
    addRow(keys, 0, 1.25, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2});
    addRow(keys, 0, 2.25, {1.5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.5});
    addRow(keys, 0, 3.25, {1.75, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.25});
    addRow(keys, 0, 4.25, {2.25, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.75});
    addRow(keys, 0, 5.25, {1.25, 1.25, 1.25, 6.25, 1.25, 1.25, 1.25, 1.25});
    // Navigation block from 15.25 u: three keys, two rows of three, then the arrows.
    addRow(keys, 15.25, 0, {1, 1, 1});
    addRow(keys, 15.25, 1.25, {1, 1, 1});
    addRow(keys, 15.25, 2.25, {1, 1, 1});
    addRow(keys, 16.25, 4.25, {1});
    addRow(keys, 15.25, 5.25, {1, 1, 1});
    // Numeric pad from 18.5 u; "+" and Enter are two rows high, "0" two keys wide.
    addRow(keys, 18.5, 1.25, {1, 1, 1, 1});
    addRow(keys, 18.5, 2.25, {1, 1, 1});
    addRow(keys, 18.5, 3.25, {1, 1, 1});
    addRow(keys, 18.5, 4.25, {1, 1, 1});
    addRow(keys, 18.5, 5.25, {2, 1});
    keys.push_back({21.5, 2.25, 1, 2});
    keys.push_back({21.5, 4.25, 1, 2});
    return keys;
}

// One keycap seen from above: a dark skirt around a lighter, slightly dished top that sits
// towards the back of the key.
void drawKey(QPainter& p, const QRectF& cell)
{
    const QRectF skirt = cell.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(grey(0.16));
    p.drawRoundedRect(skirt, 3, 3);

    const QRectF top = skirt.adjusted(3, 2, -3, -5);
    QLinearGradient dish(top.topLeft(), top.bottomLeft());
    dish.setColorAt(0.0, grey(0.62));
    dish.setColorAt(0.5, grey(0.42));
    dish.setColorAt(1.0, grey(0.50));
    p.setBrush(dish);
    p.drawRoundedRect(top, 2.5, 2.5);
}

// The keyboard's three lights above the numeric pad.
void drawKeyboardLights(QPainter& p, double left, double top)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        const QPointF centre(left + (18.9 + i * 1.15) * kKeyUnit, top + 6);
        QRadialGradient lamp(centre, 5);
        lamp.setColorAt(0.0, grey(i == 1 ? 1.0 : 0.35));
        lamp.setColorAt(1.0, grey(0.12));
        p.setBrush(lamp);
        p.drawEllipse(centre, 5, 3.5);
    }
}

// The keyboard, drawn flat in its own plane and then laid on the desk in perspective across the
// lower half of the picture, running off its left and bottom edges.
void drawKeyboard(QPainter& p)
{
    const double width = kBoardWidthU * kKeyUnit + 2 * kCaseMargin;
    const double height = kBoardHeightU * kKeyUnit + 2 * kCaseMargin + kTopStrip;
    const QRectF plane(0, 0, width, height);

    QTransform onDesk;
    const QPolygonF corners({plane.topLeft(), plane.topRight(), plane.bottomRight(), plane.bottomLeft()});
    const QPolygonF placed({QPointF(-10, 262), QPointF(560, 196), QPointF(660, 452), QPointF(-50, 560)});
    if (!QTransform::quadToQuad(corners, placed, onDesk))
        return;

    p.save();
    p.setTransform(onDesk, true);

    // Case: lit from the back, with a bright bevel along its back edge.
    QLinearGradient body(0, 0, 0, height);
    body.setColorAt(0.0, grey(0.34));
    body.setColorAt(1.0, grey(0.14));
    p.setPen(QPen(grey(0.02), 3));
    p.setBrush(body);
    p.drawRoundedRect(plane, 14, 14);
    p.setPen(QPen(grey(0.75), 2));
    p.drawLine(QPointF(14, 2.5), QPointF(width - 14, 2.5));

    // The well in which the keys sit.
    const double left = kCaseMargin;
    const double top = kCaseMargin + kTopStrip;
    p.setPen(Qt::NoPen);
    p.setBrush(grey(0.03));
    p.drawRoundedRect(QRectF(left - 4, top - 4, kBoardWidthU * kKeyUnit + 8, kBoardHeightU * kKeyUnit + 8), 5, 5);
    drawKeyboardLights(p, left, kCaseMargin - 4);

    for (const Key& k : keyboardLayout())
        drawKey(p, QRectF(left + k.x * kKeyUnit, top + k.y * kKeyUnit, k.w * kKeyUnit, k.h * kKeyUnit));
    p.restore();
}

// The compact disc, shiny side up, tilted a little, in the upper right of the picture. Its
// reflections are two bright wedges that turn with the viewing angle (a conical gradient), a
// few faint grooves, and a sparkle on the rim; the centre hole shows whatever lies below.
void drawCompactDisc(QPainter& p)
{
    constexpr double R = 150.0;
    p.save();
    p.translate(478, 128);
    p.rotate(-18);
    p.scale(1.0, 0.86);

    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), R, R);
    disc.addEllipse(QPointF(0, 0), 0.12 * R, 0.12 * R);
    disc.setFillRule(Qt::OddEvenFill);

    // Drop shadow, offset towards the viewer.
    QRadialGradient shade(QPointF(10, 18), R + 12);
    shade.setColorAt(0.9, QColor(0, 0, 0, 255));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QPointF(10, 18), R + 12, R + 12);

    QConicalGradient sheen(QPointF(0, 0), 35);
    sheen.setColorAt(0.00, grey(0.22));
    sheen.setColorAt(0.06, grey(0.85));
    sheen.setColorAt(0.10, grey(0.45));
    sheen.setColorAt(0.18, grey(0.14));
    sheen.setColorAt(0.32, grey(0.30));
    sheen.setColorAt(0.44, grey(0.12));
    sheen.setColorAt(0.50, grey(0.22));
    sheen.setColorAt(0.56, grey(0.95));
    sheen.setColorAt(0.61, grey(0.40));
    sheen.setColorAt(0.70, grey(0.12));
    sheen.setColorAt(0.84, grey(0.28));
    sheen.setColorAt(1.00, grey(0.22));
    p.setBrush(sheen);
    p.drawPath(disc);

    // Grooves: faint dark rings across the data area.
    p.setBrush(Qt::NoBrush);
    for (double r = 0.40 * R; r < 0.95 * R; r += 0.09 * R) {
        p.setPen(QPen(QColor(0, 0, 0, 70), 2));
        p.drawEllipse(QPointF(0, 0), r, r);
    }

    // The clear hub: darker plastic with its stacking ring, and the edge of the data area.
    QPainterPath hub;
    hub.addEllipse(QPointF(0, 0), 0.33 * R, 0.33 * R);
    hub.addEllipse(QPointF(0, 0), 0.12 * R, 0.12 * R);
    hub.setFillRule(Qt::OddEvenFill);
    QRadialGradient hubShade(QPointF(0, 0), 0.33 * R);
    hubShade.setColorAt(0.35, grey(0.30));
    hubShade.setColorAt(1.0, grey(0.10));
    p.setPen(Qt::NoPen);
    p.setBrush(hubShade);
    p.drawPath(hub);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(0.65), 2));
    p.drawEllipse(QPointF(0, 0), 0.22 * R, 0.22 * R);
    p.setPen(QPen(grey(0.55), 1.5));
    p.drawEllipse(QPointF(0, 0), 0.33 * R, 0.33 * R);
    p.setPen(QPen(grey(0.02), 2));
    p.drawEllipse(QPointF(0, 0), 0.12 * R, 0.12 * R);

    // Rim: a thin bright edge, darker away from the light.
    QConicalGradient rim(QPointF(0, 0), 35);
    rim.setColorAt(0.0, grey(0.9));
    rim.setColorAt(0.25, grey(0.3));
    rim.setColorAt(0.5, grey(0.9));
    rim.setColorAt(0.75, grey(0.3));
    rim.setColorAt(1.0, grey(0.9));
    p.setPen(QPen(QBrush(rim), 3));
    p.drawEllipse(QPointF(0, 0), R - 1.5, R - 1.5);
    p.restore();
}

// A four-pointed sparkle, as light caught on an edge.
void drawSparkle(QPainter& p, QPointF centre, double size)
{
    QRadialGradient glow(centre, size);
    glow.setColorAt(0.0, grey(1.0));
    glow.setColorAt(0.45, grey(0.75));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -size));
    star.quadTo(centre, centre + QPointF(size, 0));
    star.quadTo(centre, centre + QPointF(0, size));
    star.quadTo(centre, centre + QPointF(-size, 0));
    star.quadTo(centre, centre + QPointF(0, -size));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawPath(star);
    p.drawEllipse(centre, size * 0.3, size * 0.3);
}

// The mouse lies in its own frame: origin at the middle of the body, nose towards -y.
constexpr double kMouseLength = 170.0;
constexpr double kMouseWidth = 104.0;
const QPointF kMousePlace(135, 190);
constexpr double kMouseTurn = 24.0;  // degrees clockwise from pointing straight up

QTransform mouseFrame()
{
    QTransform t;
    t.translate(kMousePlace.x(), kMousePlace.y());
    t.rotate(kMouseTurn);
    return t;
}

// The mouse's cable: it leaves the nose, loops once between the mouse and the disc, and runs off
// the left edge of the picture.
void drawMouseCable(QPainter& p)
{
    const QPointF nose = mouseFrame().map(QPointF(0, -kMouseLength / 2));
    QPainterPath cable(nose);
    cable.cubicTo(nose + QPointF(40, -60), QPointF(290, -10), QPointF(300, 70));
    cable.cubicTo(QPointF(305, 140), QPointF(220, 130), QPointF(215, 70));
    cable.cubicTo(QPointF(205, -10), QPointF(70, 90), QPointF(-20, 30));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(0.0), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(cable);
    p.setPen(QPen(grey(0.30), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(cable);
    p.setPen(QPen(grey(0.80), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(cable.translated(-1.5, -1.5));
}

// Outline of the mouse body: broad and round at the back, narrower at the nose.
QPainterPath mouseBody()
{
    const double h = kMouseLength / 2;
    const double w = kMouseWidth / 2;
    QPainterPath body(QPointF(0, -h));
    body.cubicTo(QPointF(w * 0.85, -h), QPointF(w * 0.9, -h * 0.5), QPointF(w, 0));
    body.cubicTo(QPointF(w * 1.1, h * 0.7), QPointF(w * 0.6, h), QPointF(0, h));
    body.cubicTo(QPointF(-w * 0.6, h), QPointF(-w * 1.1, h * 0.7), QPointF(-w, 0));
    body.cubicTo(QPointF(-w * 0.9, -h * 0.5), QPointF(-w * 0.85, -h), QPointF(0, -h));
    return body;
}

// The mouse: a shaded shell lit from the upper left, two buttons split down the middle and a
// ribbed wheel between them.
void drawMouse(QPainter& p)
{
    const double h = kMouseLength / 2;
    const QPainterPath body = mouseBody();
    p.save();
    p.setTransform(mouseFrame(), true);

    // Soft shadow below and to the right.
    QRadialGradient shadow(QPointF(10, 14), h + 16);
    shadow.setColorAt(0.75, QColor(0, 0, 0, 255));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(10, 14), kMouseWidth / 2 + 16, h + 16);

    QRadialGradient shell(QPointF(-18, -10), kMouseLength * 0.75, QPointF(-22, -25));
    shell.setColorAt(0.0, grey(0.95));
    shell.setColorAt(0.25, grey(0.60));
    shell.setColorAt(0.70, grey(0.28));
    shell.setColorAt(1.0, grey(0.10));
    p.setPen(QPen(grey(0.0), 3));
    p.setBrush(shell);
    p.drawPath(body);

    // Buttons: a seam across at 40 % of the length, bowed towards the back as the shell curves
    // down, and one down the middle to the nose.
    const double seamY = -h + 0.40 * kMouseLength;
    QPainterPath seam(QPointF(-kMouseWidth, seamY - 6));
    seam.quadTo(QPointF(0, seamY + 12), QPointF(kMouseWidth, seamY - 6));
    p.setClipPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(0.02), 3));
    p.drawPath(seam);
    p.drawLine(QPointF(0, -h), QPointF(0, seamY + 3));
    p.setPen(QPen(grey(0.85), 1.2));
    p.drawPath(seam.translated(0, 2.5));
    p.setClipping(false);

    // Wheel, in its slot across the middle seam.
    const QRectF slot(-7, -h + 22, 14, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(grey(0.02));
    p.drawRoundedRect(slot, 6, 6);
    QLinearGradient wheelShade(slot.topLeft(), slot.topRight());
    wheelShade.setColorAt(0.0, grey(0.7));
    wheelShade.setColorAt(1.0, grey(0.2));
    p.setBrush(wheelShade);
    const QRectF wheel = slot.adjusted(3, 4, -3, -4);
    p.drawRoundedRect(wheel, 3.5, 3.5);
    p.setPen(QPen(grey(0.05), 1));
    for (double y = wheel.top() + 4; y < wheel.bottom() - 2; y += 4)
        p.drawLine(QPointF(wheel.left(), y), QPointF(wheel.right(), y));
    p.restore();
}

// Paints the collage in greys: desk, keyboard, cable, disc, mouse, from back to front.
QImage paintBackdropGreys()
{
    QImage image(kBackdropWidth, kBackdropHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawDesk(p);
    drawKeyboard(p);
    drawMouseCable(p);
    drawCompactDisc(p);
    drawSparkle(p, QPointF(395, 238), 26);
    drawSparkle(p, QPointF(588, 52), 16);
    drawMouse(p);
    drawSparkle(p, QPointF(112, 150), 14);
    return image;
}

// Reduces greys to black and blue with the 8 x 8 Bayer matrix: a pixel of grey v (in [0, 1])
// turns blue when v exceeds its cell's threshold (index + 0.5) / 64, so a flat area of v shows
// round(64 v) blue dots in every 8 x 8 tile, in the familiar cross-hatched pattern.
QImage ditherToBlueAndBlack(const QImage& greys)
{
    static constexpr std::array<std::array<int, 8>, 8> bayer{{
        {0, 32, 8, 40, 2, 34, 10, 42},
        {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38},
        {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},
        {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37},
        {63, 31, 55, 23, 61, 29, 53, 21},
    }};
    QImage out(greys.size(), QImage::Format_Mono);
    out.setColorTable({qRgb(0, 0, 0), qRgb(0, 0, 255)});
    for (int y = 0; y < greys.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(greys.constScanLine(y));
        for (int x = 0; x < greys.width(); ++x) {
            const double v = qGray(line[x]) / 255.0;
            const double threshold = (bayer[y & 7][x & 7] + 0.5) / 64.0;
            out.setPixel(x, y, v > threshold ? 1 : 0);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Application icon
// ---------------------------------------------------------------------------------------------

// The icon is a short list of filled shapes on a 256 x 256 canvas, so that the same drawing is
// written both as SVG text and as a PNG.
struct IconShape {
    enum class Kind { Rect, Polygon };
    Kind kind;
    QRectF rect;  // Rect: the rectangle, with corner radius `radius`
    double radius;
    QPolygonF points;  // Polygon: the corners
    QColor fill;  // invalid: no fill
    QColor stroke;  // invalid: no outline
    double strokeWidth;
};

IconShape iconRect(QRectF r, double radius, QColor fill, QColor stroke = {}, double width = 0)
{
    return {IconShape::Kind::Rect, r, radius, {}, fill, stroke, width};
}

IconShape iconPolygon(QPolygonF points, QColor fill)
{
    return {IconShape::Kind::Polygon, {}, 0, std::move(points), fill, {}, 0};
}

// A calendar page with a red band and two binder rings, a navy T in the middle, and the T's
// long shadow across the page, as a gnomon's on a sundial.
std::vector<IconShape> tabulonIcon()
{
    const QColor navy(0x00, 0x00, 0x80);
    const QColor red(0xD0, 0x18, 0x18);
    const QColor paper(0xFF, 0xFF, 0xFF);
    const QColor shadow(0xB4, 0xBC, 0xD8);
    const QRectF page(20, 34, 216, 204);
    return {
        iconRect(page.translated(6, 8), 26, QColor(0x00, 0x00, 0x40)),
        iconRect(page, 26, paper),
        iconRect(QRectF(page.left(), page.top(), page.width(), 84), 26, red),
        iconRect(QRectF(page.left(), page.top() + 60, page.width(), 28), 0, paper),
        iconRect(page.adjusted(0, 60, 0, -136), 0, red),
        iconPolygon(QPolygonF({QPointF(146, 218), QPointF(146, 196), QPointF(216, 152), QPointF(216, 178)}), shadow),
        iconRect(QRectF(62, 112, 132, 34), 4, navy),
        iconRect(QRectF(111, 112, 34, 106), 4, navy),
        iconRect(page, 26, {}, navy, 10),
        iconRect(QRectF(66, 14, 24, 52), 12, navy),
        iconRect(QRectF(166, 14, 24, 52), 12, navy),
    };
}

QString svgColour(const QColor& c) { return c.isValid() ? c.name(QColor::HexRgb).toUpper() : QStringLiteral("none"); }

QString svgNumber(double v) { return QString::number(v, 'g', 6); }

QString svgElement(const IconShape& s)
{
    QString paint = QStringLiteral(" fill=\"%1\"").arg(svgColour(s.fill));
    if (s.stroke.isValid())
        paint
            += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"").arg(svgColour(s.stroke), svgNumber(s.strokeWidth));
    if (s.kind == IconShape::Kind::Rect) {
        QString corner;
        if (s.radius > 0)
            corner = QStringLiteral(" rx=\"%1\"").arg(svgNumber(s.radius));
        return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5%6/>\n")
            .arg(svgNumber(s.rect.x()), svgNumber(s.rect.y()), svgNumber(s.rect.width()), svgNumber(s.rect.height()),
                 corner, paint);
    }
    QStringList corners;
    for (const QPointF& pt : s.points)
        corners << svgNumber(pt.x()) + u',' + svgNumber(pt.y());
    return QStringLiteral("  <polygon points=\"%1\"%2/>\n").arg(corners.join(u' '), paint);
}

QString iconSvg(const std::vector<IconShape>& shapes)
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\""
                                 " viewBox=\"0 0 256 256\">\n  <title>Tabulon</title>\n");
    for (const IconShape& s : shapes)
        svg += svgElement(s);
    svg += QStringLiteral("</svg>\n");
    return svg;
}

void paintIconShape(QPainter& p, const IconShape& s)
{
    p.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
    p.setPen(s.stroke.isValid() ? QPen(s.stroke, s.strokeWidth) : QPen(Qt::NoPen));
    if (s.kind == IconShape::Kind::Rect)
        p.drawRoundedRect(s.rect, s.radius, s.radius);
    else
        p.drawPolygon(s.points);
}

QImage iconImage(const std::vector<IconShape>& shapes)
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const IconShape& s : shapes)
        paintIconShape(p, s);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Alarm clock icon
// ---------------------------------------------------------------------------------------------

// One bell: a dome on the clock's shoulder, tilted outwards by `tilt` degrees.
void drawBell(QPainter& p, QPointF base, double tilt)
{
    p.save();
    p.translate(base);
    p.rotate(tilt);
    QPainterPath dome(QPointF(-11, 0));
    dome.cubicTo(QPointF(-11, -14), QPointF(11, -14), QPointF(11, 0));
    dome.closeSubpath();
    QRadialGradient metal(QPointF(-3, -8), 16);
    metal.setColorAt(0.0, QColor(0xFF, 0xF4, 0xA0));
    metal.setColorAt(1.0, QColor(0xC8, 0x88, 0x00));
    p.setPen(QPen(QColor(0x20, 0x10, 0x00), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(metal);
    p.drawPath(dome);
    p.restore();
}

// A hand of the clock from the centre to `length` at `degrees` clockwise from twelve.
void drawHand(QPainter& p, QPointF centre, double degrees, double length, double width)
{
    const double a = degrees * std::numbers::pi / 180.0;
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(length * std::sin(a), -length * std::cos(a)));
}

// A red round alarm clock on two feet, with two brass bells and the hammer between them,
// showing ten past ten. Strokes are at least 2.5 px so that it still reads at 16 px.
QImage alarmIcon()
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x20, 0x10, 0x00);
    const QPointF centre(32, 36);

    p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 52), QPointF(14, 60));
    p.drawLine(QPointF(44, 52), QPointF(50, 60));
    p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 14), QPointF(32, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(32, 6), 3.5, 3.5);
    drawBell(p, QPointF(15, 17), -40);
    drawBell(p, QPointF(49, 17), 40);

    QRadialGradient body(centre - QPointF(7, 7), 28);
    body.setColorAt(0.0, QColor(0xFF, 0x60, 0x50));
    body.setColorAt(1.0, QColor(0xB0, 0x00, 0x00));
    p.setPen(QPen(ink, 2.5));
    p.setBrush(body);
    p.drawEllipse(centre, 23, 23);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(QColor(0xFF, 0xFF, 0xF4));
    p.drawEllipse(centre, 17, 17);

    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::FlatCap));
    for (int hour = 0; hour < 12; hour += 3) {
        const double a = hour * 30 * std::numbers::pi / 180.0;
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(centre + dir * 12.5, centre + dir * 16.0);
    }
    drawHand(p, centre, 305, 9, 4.5);
    drawHand(p, centre, 60, 13, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0x00, 0x00));
    p.drawEllipse(centre, 2.5, 2.5);
    return image;
}

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream(&file) << text;
    return file.error() == QFile::NoError;
}

// What the tool writes, drawn in memory.
struct Artwork {
    QImage backdrop;
    QString svg;
    QImage icon;
    QImage alarm;
};

Artwork drawArtwork()
{
    const std::vector<IconShape> icon = tabulonIcon();
    return {ditherToBlueAndBlack(paintBackdropGreys()), iconSvg(icon), iconImage(icon), alarmIcon()};
}

// Qt versions round the colours of half-transparent pixels differently by a level, so a channel
// may differ by that much; anything more is another picture.
bool sameImage(const QString& path, const QImage& drawn)
{
    constexpr int kRounding = 1;
    const QImage stored = QImage(path).convertToFormat(QImage::Format_ARGB32);
    const QImage mine = drawn.convertToFormat(QImage::Format_ARGB32);
    bool same = !stored.isNull() && stored.size() == mine.size();
    for (int y = 0; same && y < mine.height(); ++y)
        for (int x = 0; same && x < mine.width(); ++x) {
            const QRgb a = stored.pixel(x, y), b = mine.pixel(x, y);
            same = std::abs(qRed(a) - qRed(b)) <= kRounding && std::abs(qGreen(a) - qGreen(b)) <= kRounding
                && std::abs(qBlue(a) - qBlue(b)) <= kRounding && std::abs(qAlpha(a) - qAlpha(b)) <= kRounding;
        }
    if (!same)
        std::fprintf(stderr, "make-artwork: %s is not what this tool draws\n", qPrintable(path));
    return same;
}

bool sameText(const QString& path, const QString& drawn)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()) == drawn)
        return true;
    std::fprintf(stderr, "make-artwork: %s is not what this tool draws\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool compare = argc == 3 && std::string_view(argv[1]) == "--compare";
    if (argc != 2 && !compare) {
        std::fprintf(stderr, "usage: make-artwork <directory>\n       make-artwork --compare <directory>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[argc - 1]) + u'/';
    const Artwork art = drawArtwork();
    if (compare) {
        // Every file is compared, so that one run names every stale picture.
        const bool same[] = {sameImage(dir + "backdrop.png", art.backdrop), sameText(dir + "tabulon.svg", art.svg),
                             sameImage(dir + "tabulon.png", art.icon), sameImage(dir + "alarm.png", art.alarm)};
        return std::ranges::all_of(same, std::identity{}) ? 0 : 1;
    }
    const bool ok = art.backdrop.save(dir + "backdrop.png") && writeText(dir + "tabulon.svg", art.svg)
        && art.icon.save(dir + "tabulon.png") && art.alarm.save(dir + "alarm.png");
    if (!ok) {
        std::fprintf(stderr, "make-artwork: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
