// Screens as they look at 1x and 2x, on their rendered pixels: the jubilee help text's last
// line whole, the notice's even border, the pool coupon's heading over its columns and the
// observations' scroll bar whole; and where the dialogs open and how wide.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "app_fixture.h"
#include "calendar/screens.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "names/sundials.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "runtime/desktop_services.h"
#include "runtime/fonts.h"
#include "runtime/screen_kit.h"
#include "runtime/widgets.h"
#include "sundials/screens.h"
#include "toolbox/screens.h"

using namespace tabulon;
using tabulon::testing::TestApp;

namespace {

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// Whether a pixel is of `colour` or a smoothed edge that leans to it (each channel within half
// the scale).
bool near(const QImage& img, int x, int y, QRgb colour)
{
    const QRgb c = img.pixel(x, y);
    return std::abs(qRed(c) - qRed(colour)) < 128 && std::abs(qGreen(c) - qGreen(colour)) < 128
        && std::abs(qBlue(c) - qBlue(colour)) < 128;
}

// The device-pixel rectangle of a control's widget in its screen's image.
QRect deviceRect(const Control& c, int scale)
{
    const QRect r = c.widget()->geometry();
    return {r.topLeft() * scale, r.size() * scale};
}

// The bounds of the pixels of `colour` inside `area`, one rectangle per run of rows with any.
QList<QRect> inkLines(const QImage& img, const QRect& area, QRgb colour)
{
    QList<QRect> lines;
    QRect current;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRect row;
        for (int x = area.left(); x <= area.right(); ++x)
            if (rgb(img, x, y) == colour)
                row |= QRect(x, y, 1, 1);
        if (row.isNull()) {
            if (!current.isNull())
                lines << current;
            current = {};
        } else {
            current |= row;
        }
    }
    if (!current.isNull())
        lines << current;
    return lines;
}

// The middles of the runs of columns holding `colour` inside `area`.
QList<double> inkColumns(const QImage& img, const QRect& area, QRgb colour)
{
    QList<double> middles;
    int start = -1;
    for (int x = area.left(); x <= area.right() + 1; ++x) {
        bool any = false;
        for (int y = area.top(); x <= area.right() && y <= area.bottom() && !any; ++y)
            any = near(img, x, y, colour);
        if (any && start < 0)
            start = x;
        if (!any && start >= 0) {
            middles << (start + x - 1) / 2.0;
            start = -1;
        }
    }
    return middles;
}

}  // namespace

class TestScreenLooks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(*qApp); }

    void scales_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }

    // The jubilee help text: the last line is "Jue = 4, Vie = 5, Sáb = 6, Dom = 7" whole, as the
    // design's runs of blanks set it, not its "7" alone on a line of its own; and it stays in
    // its label.
    void jubileeHelpEndsWhole_data() { scales_data(); }
    void jubileeHelpEndsWhole()
    {
        QFETCH(int, scale);
        TestApp app;
        Screen& s = app.screen(screens::kJubilees);
        const QImage img = s.window()->image(scale);
        const QRect label = deviceRect(s.control("Label2"), scale);
        const QList<QRect> lines = inkLines(img, label.adjusted(0, 0, 0, 0), kCyan);
        QVERIFY(lines.size() >= 3);
        // The last two lines are as wide as each other give or take a word, the last one the
        // widest: a lone "7" would be a few pixels wide.
        const QRect last = lines.last(), before = lines[lines.size() - 2];
        QVERIFY2(last.width() > label.width() * 9 / 10,
                 qPrintable(QStringLiteral("last line %1 px of %2").arg(last.width()).arg(label.width())));
        QVERIFY(before.width() > label.width() / 2);
        QVERIFY(label.contains(last));
    }

    // The notice's border: one pixel on every side at 1x, two device pixels on every side at
    // 2x, with the notice's white inside it and nothing outside.
    void noticeBorderIsEven_data() { scales_data(); }
    void noticeBorderIsEven()
    {
        QFETCH(int, scale);
        TestApp app;
        const QImage img = app.screen(screens::kNotice).window()->image(scale);
        const int w = img.width(), h = img.height();
        for (const QPoint& p : {QPoint(w / 2, 0), QPoint(0, h / 2)}) {
            const bool across = p.x() == 0;
            for (int i = 0; i < scale; ++i) {
                // From the top or left edge inwards, and from the bottom or right edge inwards.
                const QPoint in = across ? QPoint(i, p.y()) : QPoint(p.x(), i);
                const QPoint out = across ? QPoint(w - 1 - i, p.y()) : QPoint(p.x(), h - 1 - i);
                QCOMPARE(rgb(img, in.x(), in.y()), QRgb(kBlack));
                QCOMPARE(rgb(img, out.x(), out.y()), QRgb(kBlack));
            }
            const QPoint in = across ? QPoint(scale, p.y()) : QPoint(p.x(), scale);
            const QPoint out = across ? QPoint(w - 1 - scale, p.y()) : QPoint(p.x(), h - 1 - scale);
            QCOMPARE(rgb(img, in.x(), in.y()), QRgb(kWhite));
            QCOMPARE(rgb(img, out.x(), out.y()), QRgb(kWhite));
        }
    }

    // The coupon's column numbers stand over their columns: the middle of each digit of the
    // heading within three pixels of the middle of the "1"s below it (the digits' shapes put
    // their middles up to two pixels apart), column 9 as well as column 1; blanks two pixels
    // short a column drift it by 16 pixels at column 9.
    void poolHeadingStandsOverItsColumns_data() { scales_data(); }
    void poolHeadingStandsOverItsColumns()
    {
        QFETCH(int, scale);
        TestApp app;
        app.start();
        Screen& s = app.open(screens::kFootballPool);
        const QImage img = s.window()->image(scale);
        const QRect heading = deviceRect(s.control("Label4"), scale);
        const QList<double> digits = inkColumns(img, heading, kYellow);
        // The signs: the home wins in cyan in every column (each column varies at most 9 of 15).
        const QRect signs(heading.left(), 500 * scale / 15, heading.width(), 3000 * scale / 15);
        const QList<double> columns = inkColumns(img, signs, kCyan);
        QCOMPARE(digits.size(), 9);
        QCOMPARE(columns.size(), 9);
        for (int k = 0; k < 9; ++k)
            QVERIFY2(
                std::abs(digits[k] - columns[k]) <= 3 * scale,
                qPrintable(
                    QStringLiteral("column %1: heading at %2, signs at %3").arg(k + 1).arg(digits[k]).arg(columns[k])));
    }

    // The observations' scroll bar, at the window's right and bottom edges: its bottom arrow
    // keeps the dark line at its foot, inside the window.
    void observationsScrollBarIsWhole_data() { scales_data(); }
    void observationsScrollBarIsWhole()
    {
        QFETCH(int, scale);
        TestApp app;
        Screen& s = app.screen(screens::kSundialObservations);
        const QImage img = s.window()->image(scale);
        QWidget* text = s.control("Text1").widget();
        const QScrollBar* bar = static_cast<QAbstractScrollArea*>(text)->verticalScrollBar();
        QVERIFY(bar && bar->isVisibleTo(s.window()));
        const QRect r(bar->mapTo(s.window(), QPoint(0, 0)) * scale, bar->size() * scale);
        QVERIFY2(QRect(QPoint(0, 0), img.size()).contains(r), "the scroll bar reaches out of the window");
        QCOMPARE(r.bottom(), img.height() - 1);
        QCOMPARE(r.right(), img.width() - 1);
        // The bar's line on its left, in the middle of its height: the colour of its edges.
        const QRgb line = rgb(img, r.left(), r.center().y());
        QVERIFY(qGray(line) < 0xD0);
        const auto edge = [&](int x, int y) { return std::abs(qGray(img.pixel(x, y)) - qGray(line)) <= 8; };
        for (int i = 0; i < scale; ++i) {
            QVERIFY(edge(r.center().x(), r.bottom() - i));  // the bottom arrow's foot
            QVERIFY(edge(r.center().x(), r.top() + i));  // the top arrow's top
            QVERIFY(edge(r.right() - i, r.center().y()));  // its right side
        }
    }

    // A message box is wide enough that its title shows whole beside the title bar's buttons.
    void messageBoxKeepsItsTitle()
    {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tabulon"), QStringLiteral("Sí"));
        box.setFont(fontFor(kDefaultFont));
        keepTitleWhole(box);
        box.adjustSize();
        QFont title = box.font();
        title.setBold(true);
        QVERIFY2(box.width() >= 2 * QFontMetrics(title).horizontalAdvance(box.windowTitle()) + 100,
                 qPrintable(QString::number(box.width())));
    }

    // A prompt without a place of its own opens over the screens' 640 x 480 area, centred
    // across it, not in the middle of a wider desktop.
    void promptOpensOverTheScreens()
    {
        DesktopServices desktop;
        QRect opened;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                opened = dialog->geometry();
                dialog->close();
            }
        });
        desktop.inputPrompt({QStringLiteral("¿A qué hora?"), QStringLiteral("Alarma"), QString(), {}, {}});
        QVERIFY(!opened.isNull());
        const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(desk.width() > 640, "the desktop is as narrow as the screens: nothing to tell");
        QVERIFY2(std::abs(opened.center().x() - 320) <= 1, qPrintable(QString::number(opened.center().x())));
        QVERIFY(opened.bottom() < 480);
    }
};

QTEST_MAIN(TestScreenLooks)
#include "test_screen_looks.moc"
