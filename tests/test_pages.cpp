// Printed pages as a desktop without a printer keeps them: a PDF drawn from the screen's own
// drawing operations, whose text extracts to the values the screen shows and whose rendering
// is the screen's image; and the folder it goes to.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <map>
#include <optional>

#include "app_fixture.h"
#include "names/shell.h"
#include "names/sundials.h"
#include "names/toolbox.h"
#include "runtime/desktop_services.h"
#include "runtime/page_output.h"
#include "runtime/widgets.h"
#include "sundials/screens.h"
#include "toolbox/screens.h"

using tabulon::DrawOp;
using tabulon::qs;
using tabulon::Screen;
using tabulon::testing::TestApp;

namespace {

// Brings the application to the page of `what` and prints it.
void printPage(TestApp& app, tabulon::ScreenName what)
{
    app.start();
    if (what == tabulon::screens::kHorizontalValues || what == tabulon::screens::kVerticalValues) {
        // The hour-line values at latitude 40°, declination -20°.
        app.open(tabulon::screens::kSundialCover);
        app.open(tabulon::screens::kSundialIndex);
        app.click(tabulon::screens::kSundialIndex,
                  what == tabulon::screens::kHorizontalValues ? "Command1" : "Command2");
        app.select(what, "gg", 0, "40");
        app.select(what, "gg", 1, "-20");
        app.click(what, "Label4");  // "Solución"
        app.click(what, "Label5");  // "Imprimir"
    } else {
        // The vertex table and figure of the regular polygon of 12 sides.
        app.click(tabulon::screens::kStart, "Label18");
        app.click(tabulon::screens::kStart, "Label4");
        app.click(tabulon::screens::kNumerinaCover, "Command2");
        app.click(tabulon::screens::kNumerinaIndex, "Label5");
        app.select(tabulon::screens::kPolygons, "n", -1, "12");
        app.click(tabulon::screens::kPolygons, "Command3");
    }
}

// The printed lines: the texts drawn at one y, glued in the order of x, blanks simplified.
QStringList printedLines(const Screen& s)
{
    std::map<double, std::vector<const DrawOp*>> byY;
    for (const DrawOp& op : s.surface().ops())
        if (op.kind == DrawOp::Kind::Text)
            byY[op.y1].push_back(&op);
    QStringList lines;
    for (auto& [y, ops] : byY) {
        std::sort(ops.begin(), ops.end(), [](const DrawOp* a, const DrawOp* b) { return a->x1 < b->x1; });
        QString line;
        for (const DrawOp* op : ops)
            line += op->text;
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

// Runs a tool of poppler-utils: its output, or nothing when it failed.
std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The grey level of a pixel, 0 (black) to 255 (white).
int grey(QRgb c) { return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100; }

// How far a rendering of a page is from the screen's image, the rendering moved by (dx, dy).
// Outlines rasterised by another renderer differ from the screen's at the edges of glyphs and
// smoothed lines (grey levels, a hinted stem a pixel aside), so they are compared where it
// matters: the share of pixels that differ by more than half the scale from each of their
// counterparts in the other image's 3 x 3 neighbourhood (the edges of glyphs make up a few
// thousandths); and the share of ink that moved, from the ink per row and per column summed
// over 5 pixels, which any missing part, shifted column or wrong size changes, and a stem a
// pixel aside does not.
struct Likeness {
    double farShare, inkShare;
};

Likeness likeness(const QImage& rendered, const QImage& shown, int dx, int dy)
{
    const auto renderedGrey = [&](int x, int y) {
        return rendered.rect().contains(x + dx, y + dy) ? grey(rendered.pixel(x + dx, y + dy)) : 255;
    };
    int far = 0;
    std::vector<long> rows(std::size_t(shown.height())), rowsShown(rows.size());
    std::vector<long> columns(std::size_t(shown.width())), columnsShown(columns.size());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int g = renderedGrey(x, y);
            int nearest = 255;
            for (int ny = -1; ny <= 1; ++ny)
                for (int nx = -1; nx <= 1; ++nx)
                    if (shown.rect().contains(x + nx, y + ny))
                        nearest = std::min(nearest, std::abs(g - grey(shown.pixel(x + nx, y + ny))));
            far += nearest > 128;
            const int ink = 255 - g, inkShown = 255 - grey(shown.pixel(x, y));
            rows[std::size_t(y)] += ink;
            rowsShown[std::size_t(y)] += inkShown;
            columns[std::size_t(x)] += ink;
            columnsShown[std::size_t(x)] += inkShown;
        }
    long moved = 0, total = 0;
    for (const auto& [a, b] : {std::pair{&rows, &rowsShown}, std::pair{&columns, &columnsShown}})
        for (std::size_t i = 0; i < a->size(); ++i) {
            long sa = 0, sb = 0;
            for (std::size_t j = i >= 2 ? i - 2 : 0; j < std::min(a->size(), i + 3); ++j) {
                sa += (*a)[j];
                sb += (*b)[j];
            }
            moved += std::abs(sa - sb);
            total += sb;
        }
    return {double(far) / (shown.width() * shown.height()), total > 0 ? double(moved) / double(total) : 0.0};
}

}  // namespace

class TestPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pdfHoldsThePage_data();
    void pdfHoldsThePage();
    void savedPagesFolder_data();
    void savedPagesFolder();
    void desktopSavesAndTellsWhere();
};

void TestPages::pdfHoldsThePage_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::newRow("horizontal sundial values") << tabulon::screens::kHorizontalValues;
    QTest::newRow("vertical sundial values") << tabulon::screens::kVerticalValues;
    QTest::newRow("polygon of 12 sides") << tabulon::screens::kPolygons;
}

// The PDF of a page: a few tens of KB, its faces embedded, its text the values the screen
// printed, line by line in reading order, and its rendering at 96 pixels to the inch the
// screen's own image at its real size.
void TestPages::pdfHoldsThePage()
{
    QFETCH(tabulon::ScreenName, screen);
    QTemporaryDir pages;
    TestApp app;
    app.services.setPrinterDirectory(pages.path());
    printPage(app, screen);
    QCOMPARE(app.eventsOf("print").size(), std::size_t(1));
    // The page as the screen stands now, as a desktop without a printer saves it.
    Screen& s = app.screen(screen);
    const QString pdf = pages.filePath("page.pdf");
    QVERIFY(tabulon::writePagePdf(s.printedPage(), pdf));
    // The page leaves the focus mark out, which the window shows around its control.
    if (QWidget* f = s.window()->focusWidget())
        f->clearFocus();
    const QImage png = s.window()->image();
    QVERIFY2(QFileInfo(pdf).size() < 100 * 1024, qPrintable(QString::number(QFileInfo(pdf).size())));

    // Every face in it is embedded: no substitution by the reader.
    const QStringList fonts = run("pdffonts", {pdf}).value_or(QString()).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts)
        QVERIFY2(
            font.contains(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"))),
            qPrintable(font));

    // The values as text, in the order they stand on the page.
    const QString text = run("pdftotext", {"-layout", pdf, "-"}).value_or(QString()).simplified();
    const QStringList lines = printedLines(s);
    QVERIFY(lines.size() > 10);
    qsizetype from = 0;
    for (const QString& line : lines) {
        const qsizetype at = text.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("«%1» not after %2 in: %3").arg(line).arg(from).arg(text)));
        from = at + line.size();
    }

    // The rendering, at 96 pixels to the inch: the page stands at the top-left of the printable
    // area, at the screen's size.
    QPrinter printer;
    const QPoint origin = (printer.pageLayout().paintRect(QPageLayout::Inch).topLeft() * 96).toPoint();
    QVERIFY(
        run("pdftoppm",
            {"-r", "96", "-png", "-singlefile", "-x", QString::number(origin.x()), "-y", QString::number(origin.y()),
             "-W", QString::number(png.width()), "-H", QString::number(png.height()), pdf, pages.filePath("render")}));
    const QImage rendered = QImage(pages.filePath("render.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(rendered.size(), png.size());
    const QImage shown = png.convertToFormat(QImage::Format_RGB32);
    // The page's corner on the rendering falls between pixels: the best of the renderings
    // moved by a pixel or none counts.
    Likeness best{1.0, 1.0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const Likeness l = likeness(rendered, shown, dx, dy);
            if (l.inkShare < best.inkShare)
                best = l;
        }
    // Measured: no far pixel, and under a tenth of the ink moved (about 5 % for the tables, 8 %
    // for the polygon, whose thin smoothed sides each renderer weighs differently). A missing
    // axis or line of text is hundreds of far pixels; a page drawn at another size or place
    // moves most of its ink.
    QVERIFY2(best.farShare < 0.001, qPrintable(QStringLiteral("%1 of the pixels differ").arg(best.farShare)));
    QVERIFY2(best.inkShare < 0.12, qPrintable(QStringLiteral("the ink differs by %1").arg(best.inkShare)));
}

void TestPages::savedPagesFolder_data()
{
    QTest::addColumn<bool>("documentsExist");
    QTest::newRow("documents folder") << true;
    QTest::newRow("no documents folder: home") << false;
}

// Pages saved without a printer go to the documents folder when there is one, else to the
// home folder, and no folder is made for them.
void TestPages::savedPagesFolder()
{
    QFETCH(bool, documentsExist);
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    // A home without a user-dirs file: its documents folder is Documents.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
    const QString documents = home.filePath("Documents");
    if (documentsExist)
        QVERIFY(QDir().mkpath(documents));
    const QString folder = tabulon::savedPagesFolder();
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(QDir(folder).canonicalPath(), QDir(documentsExist ? documents : home.path()).canonicalPath());
    QCOMPARE(QFileInfo::exists(documents), documentsExist);
}

// On a desktop without a printer, the page goes to a PDF in the home folder when there is no
// documents folder, and a message box in Spanish says where; no folder is made.
void TestPages::desktopSavesAndTellsWhere()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed here: pages go to it");
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
    tabulon::DesktopServices desktop;
    tabulon::PrintedPage page{qs(tabulon::screens::kPolygons), "Polígono", QSize(100, 50),
                              [](QPainter& p) { p.drawText(10, 20, QStringLiteral("x= 0,433")); }};
    QString told;
    QTimer::singleShot(0, [&told] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    const bool printed = desktop.printPage(page);
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QVERIFY(printed);
    const QStringList saved = QDir(home.path()).entryList({"Tabulon - Polígono - *.pdf"}, QDir::Files);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(told,
             QStringLiteral("No hay impresora: la página se ha guardado en «%1».")
                 .arg(QDir::toNativeSeparators(QDir(home.path()).filePath(saved[0]))));
    QCOMPARE(QDir(home.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(run("pdftotext", {QDir(home.path()).filePath(saved[0]), "-"}).value_or(QString()).contains("x= 0,433"));
}

QTEST_MAIN(TestPages)
#include "test_pages.moc"
