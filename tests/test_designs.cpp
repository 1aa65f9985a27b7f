// Every screen's design as the substitute faces render it, at scale 1 and 2: each label's and
// button's caption fits its box (a text the design sizes a box for must not wrap into hiding,
// be cut off at an edge or touch the border of a box the user sees), and so does the fullest
// result each tool can put into a label.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "alarm/screens.h"
#include "app_fixture.h"
#include "calendar/screens.h"
#include "driver/script_driver.h"
#include "names/alarm.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "names/sundials.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "runtime/fonts.h"
#include "runtime/widgets.h"
#include "sundials/screens.h"
#include "toolbox/screens.h"

using namespace tabulon;
using tabulon::testing::TestApp;

namespace {

QString nameOf(const Control& c)
{
    QString name = qs(c.name());
    if (c.index() >= 0)
        name += QStringLiteral("(%1)").arg(c.index());
    return name;
}

// The ink of `text` drawn into `rect` with `flags` and `font`, unclipped, at `scale` device
// pixels per pixel: the bounds of the pixels at least a quarter covered, in pixels, in the
// coordinates of `rect`.
QRectF inkOf(const QFont& font, const QRect& rect, int flags, const QString& text, qreal scale)
{
    const QRect laidOut = QFontMetrics(font).boundingRect(rect, flags, text);
    const QRect area = rect.united(laidOut).adjusted(-40, -40, 40, 40);
    QImage image(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(rect.translated(-area.topLeft()), flags | Qt::TextDontClip, text);
    p.end();
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 64) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    return QRectF(left / scale, top / scale, (right + 1 - left) / scale, (bottom + 1 - top) / scale)
        .translated(area.topLeft());
}

// Where a control's caption must stay, and how it is drawn: a label draws from the top of the
// space a pixel inside its border, aligned as the design says, word-wrapped unless it sizes
// itself to its text; a button centres it inside its outline and bevel. In a box the user sees
// (a border, or a background of its own), the text keeps a pixel from the box's left and right
// edges, but for the one a left- or right-aligned text starts from.
struct CaptionLayout {
    QRect drawn;  // the rectangle the text is drawn into
    int flags = 0;
    QRect room;  // where its ink must stay
};

std::optional<CaptionLayout> layoutOf(const Control& c)
{
    const ControlDesign& d = c.design();
    const QRect box(0, 0, toPixels(c.width()), toPixels(c.height()));
    if (d.kind == Kind::CommandButton)
        return CaptionLayout{box, Qt::AlignCenter | Qt::TextWordWrap, box.adjusted(2, 2, -3, -3)};
    if (d.kind != Kind::Label)
        return std::nullopt;
    // Inside a border, the text keeps a pixel from it.
    const QRect inner = d.bordered ? box.adjusted(2, 1, -2, -1) : box;
    int flags = Qt::AlignTop | (d.autoSize ? 0 : Qt::TextWordWrap);
    switch (d.alignment) {
    case Align::Left: flags |= Qt::AlignLeft; break;
    case Align::Right: flags |= Qt::AlignRight; break;
    case Align::Centre: flags |= Qt::AlignHCenter; break;
    }
    // In a box without a border, a pixel from the edges the text does not start from.
    const bool boxed = d.opaque && c.backColor() != c.screen().backColor() && !d.bordered;
    const int left = boxed && d.alignment != Align::Left ? 1 : 0, right = boxed && d.alignment != Align::Right ? 1 : 0;
    return CaptionLayout{inner, flags, inner.adjusted(left, 0, -right, 0)};
}

// The captions of a screen's labels and buttons, as they stand, that do not fit.
QStringList misfitsOf(Screen& screen, qreal scale)
{
    QStringList misfits;
    for (const auto& c : screen.controls()) {
        const QString caption = qs(c->caption());
        const std::optional<CaptionLayout> layout = layoutOf(*c);
        if (caption.trimmed().isEmpty() || !layout)
            continue;
        // The font its widget draws with, which takes what the control's face leaves unset from
        // its screen's.
        const QFont font = c->widget() ? c->widget()->font() : fontFor(c->fontDesign());
        // A label of two lines or more breaks where the design's runs of blanks put the breaks.
        const bool lines = layout->drawn.height() + 1 >= 2 * QFontMetricsF(font).lineSpacing();
        const QString drawn = (layout->flags & Qt::TextWordWrap) && c->kind() == Kind::Label && lines
            ? captionWithBreaks(caption)
            : caption;
        const QRectF ink = inkOf(font, layout->drawn, layout->flags, drawn, scale);
        // A descender may lose one device pixel at scale 2.
        if (!QRectF(layout->room).adjusted(0, 0, 0, 0.5).contains(ink))
            misfits << QStringLiteral("%1 \"%2\" inks %3,%4 %5x%6 px, room %7,%8 %9x%10")
                           .arg(nameOf(*c), caption)
                           .arg(ink.x())
                           .arg(ink.y())
                           .arg(ink.width())
                           .arg(ink.height())
                           .arg(layout->room.x())
                           .arg(layout->room.y())
                           .arg(layout->room.width())
                           .arg(layout->room.height());
    }
    return misfits;
}

// Script lines (tabulon-script's commands) on a control of a screen.
QString click(ScreenName screen, const QString& control)
{
    return QStringLiteral("click %1.%2").arg(qs(screen), control);
}
QString select(ScreenName screen, const char* list, const char* item)
{
    return QStringLiteral("select %1.%2 %3").arg(qs(screen), list, item);
}

}  // namespace

class TestDesigns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(*qApp); }

    void labelCaptionsFitTheirBoxes_data()
    {
        QTest::addColumn<ScreenName>("screen");
        for (const ScreenName name : testing::registeredScreens())
            QTest::newRow(name) << name;
    }
    void labelCaptionsFitTheirBoxes()
    {
        QFETCH(ScreenName, screen);
        TestApp app;
        Screen& s = app.screen(screen);
        for (const qreal scale : {1.0, 2.0}) {
            const QStringList misfits = misfitsOf(s, scale);
            QVERIFY2(misfits.isEmpty(), qPrintable(QStringLiteral("at %1x: ").arg(scale) + misfits.join("; ")));
        }
    }

    // The fullest results the tools put into labels: two-digit days, the longest month and
    // weekday names, four-digit years, the latest time of day. A script (tabulon-script's
    // commands) brings each about as a user would; then every caption of the screen must fit.
    void resultsFitTheirBoxes_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<ScreenName>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("result");

        const QStringList calendarIndex{"start", click(screens::kStart, "Label18"), click(screens::kStart, "Label2"),
                                        click(screens::kCalendarCover, "Label4")};
        const auto calendarTool = [&](const char* answer, const char* entry) {
            return calendarIndex
                + QStringList{QStringLiteral("answer %1").arg(answer), click(screens::kCalendarIndex, entry)};
        };
        QTest::newRow("weekday: long date on a Sunday")
            << calendarTool("27,09,2020", "Label24") << screens::kWeekday << "Label1"
            << "DOMINGO";
        QTest::newRow("weekday: long date, its words")
            << calendarTool("17,09,2021", "Label24") << screens::kWeekday << "Label14"
            << " 17 de Septiembre de  2021";
        QTest::newRow("weekday: long date on a Wednesday")
            << calendarTool("30,09,2020", "Label24") << screens::kWeekday << "Label1"
            << "Miércoles";
        QTest::newRow("month sheet: September")
            << calendarTool("09,2028", "Label16") << screens::kMonthSheet << "Label52"
            << "Septiembre";
        QTest::newRow("thirteenths: September and December on Tuesdays")
            << calendarTool("2022", "Label22") << screens::kThirteenths << "Label2"
            << "Septiembre";
        QTest::newRow("thirteenths: September and December on Fridays")
            << calendarTool("2024", "Label22") << screens::kThirteenths << "Label7"
            << "Diciembre";
        QTest::newRow("days between: the first day and the last of four-digit years")
            << calendarTool("15,10,1582,31,12,9999", "Label17") << screens::kDaysBetween << "Label15"
            << "3074323";
        QTest::newRow("day of the year: the last of September")
            << calendarTool("30,09", "Label18") << screens::kDayOfYear << "Label8"
            << "Septiembre";
        QTest::newRow("date of a day of the year: in September")
            << calendarTool("273", "Label19") << screens::kDateOfYearDay << "Label5"
            << "Septiembre";
        QTest::newRow("coincidences: the last day of the year")
            << calendarTool("31,12", "Label23") << screens::kWeekdayCoincidences << "Label1"
            << "365";

        const QStringList clock{"start",
                                "clock 23:59:58",
                                click(screens::kStart, "Label18"),
                                click(screens::kStart, "Label2"),
                                click(screens::kCalendarCover, "Command4"),
                                click(screens::kAlarmExplanation, "Command1"),
                                "wait 500"};
        QTest::newRow("alarm clock: its time") << clock << screens::kAlarmClock << "lblTime"
                                               << "23:59:58";
        QTest::newRow("alarm warning: the time it went off")
            << clock + QStringList{"answer 23:59:59", click(screens::kAlarmClock, "Label3"), "wait 1000"}
            << screens::kAlarmWarning << "Label3"
            << "23:59:59";

        const QStringList numerinaIndex{"start", click(screens::kStart, "Label18"), click(screens::kStart, "Label4"),
                                        click(screens::kNumerinaCover, "Command2")};
        QTest::newRow("factorisation: the largest number")
            << numerinaIndex + QStringList{"answer 9999", click(screens::kNumerinaIndex, "Label3")}
            << screens::kFactorisation << "Label2"
            << "9999";
        QTest::newRow("sticks: whose turn") << numerinaIndex
                + QStringList{click(screens::kNumerinaIndex, "Label11"), click(screens::kSticks, "Label32")}
                                            << screens::kSticks << "Label34"
                                            << "Juega el azul";

        const QStringList values{"start", click(screens::kStart, "Label18"), click(screens::kStart, "Label3"),
                                 click(screens::kSundialCover, "Command3")};
        QTest::newRow("horizontal values: Volver after printing") << values
                + QStringList{click(screens::kSundialIndex, "Command1"),
                              select(screens::kHorizontalValues, "gg(0)", "40"),
                              click(screens::kHorizontalValues, "Label4"), click(screens::kHorizontalValues, "Label5")}
                                                                  << screens::kHorizontalValues << "Label6"
                                                                  << "Volver";
        QTest::newRow("vertical values: Volver after printing") << values
                + QStringList{click(screens::kSundialIndex, "Command2"),
                              select(screens::kVerticalValues, "gg(0)", "40"),
                              click(screens::kVerticalValues, "Label4"), click(screens::kVerticalValues, "Label5")}
                                                                << screens::kVerticalValues << "Label6"
                                                                << "Volver";
    }
    void resultsFitTheirBoxes()
    {
        QFETCH(QStringList, script);
        QFETCH(ScreenName, screen);
        QFETCH(QString, control);
        QFETCH(QString, result);
        TestApp app;
        QStringList output;
        ScriptDriver driver(app.runtime, app.services, [&output](std::string_view line) { output << qs(line); });
        for (const QString& line : script)
            driver.feed(line.toStdString());
        QVERIFY2(driver.exitStatus() == 0, qPrintable(output.join('\n')));
        Screen& s = app.screen(screen);
        QCOMPARE(qs(s.control(control.toStdString()).caption()), result);
        QVERIFY(s.control(control.toStdString()).shown());
        for (const qreal scale : {1.0, 2.0}) {
            const QStringList misfits = misfitsOf(s, scale);
            QVERIFY2(misfits.isEmpty(), qPrintable(QStringLiteral("at %1x: ").arg(scale) + misfits.join("; ")));
        }
    }

    // The notice window's five lines stand clear of its border, with about as much room above
    // them as below: their ink keeps two pixels from the border's pixel on every side.
    void noticeStaysInsideItsBorder()
    {
        TestApp app;
        ScriptDriver driver(app.runtime, app.services, [](std::string_view) {});
        for (const QString& line : {QStringLiteral("start"), click(screens::kStart, "Label18"),
                                    click(screens::kStart, "Label2"), click(screens::kCalendarCover, "Check1")})
            driver.feed(line.toStdString());
        QVERIFY(app.isVisible(screens::kNotice));
        for (const int scale : {1, 2}) {
            const QImage image = app.screen(screens::kNotice).window()->image(scale);
            // The ink inside the border (one pixel, drawn on up to three device pixels at 2x).
            const int border = 2 * scale - 1;
            QRect ink;
            for (int y = border; y < image.height() - border; ++y)
                for (int x = border; x < image.width() - border; ++x)
                    if ((image.pixel(x, y) & 0xFFFFFF) != kWhite)
                        ink |= QRect(x, y, 1, 1);
            const int above = ink.top(), below = image.height() - 1 - ink.bottom();
            const int left = ink.left(), right = image.width() - 1 - ink.right();
            const QString margins = QStringLiteral("at %1x: %2 above, %3 below, %4 left, %5 right")
                                        .arg(scale)
                                        .arg(above)
                                        .arg(below)
                                        .arg(left)
                                        .arg(right);
            QVERIFY2(std::min({above, below, left, right}) >= 3 * scale, qPrintable(margins));
            QVERIFY2(std::abs(above - below) <= 3 * scale, qPrintable(margins));
        }
    }

    // An auto-sized title keeps its left edge and takes its text's width: a face much wider or
    // narrower than the design's shifts a centred title off its place.
    void autoSizedLabelsKeepTheirDesignWidth_data() { labelCaptionsFitTheirBoxes_data(); }
    void autoSizedLabelsKeepTheirDesignWidth()
    {
        QFETCH(ScreenName, screen);
        TestApp app;
        Screen& s = app.screen(screen);
        QStringList misfits;
        for (const auto& c : s.controls()) {
            const ControlDesign& d = c->design();
            if (d.kind != Kind::Label || !d.autoSize || d.caption.empty() || c->fontDesign().points < 12)
                continue;
            if (std::abs(c->width() - d.width) > 0.15 * d.width)
                misfits
                    << QStringLiteral("%1 is %2 twips wide, designed %3").arg(qs(d.name)).arg(c->width()).arg(d.width);
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    }
};

QTEST_MAIN(TestDesigns)
#include "test_designs.moc"
