// Every screen's design as the substitute faces render it: each label's design caption fits
// its box (a text the design sizes a label for must not wrap into hiding or be cut off).
#include <QFontMetrics>
#include <QTest>

#include "app_fixture.h"
#include "runtime/application.h"
#include "runtime/fonts.h"

using namespace tabulon;
using tabulon::testing::TestApp;

class TestDesigns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(*qApp); }

    void labelCaptionsFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("screen");
        TestApp app;
        for (const std::string& name : app.runtime.screenNames())
            QTest::newRow(name.c_str()) << QString::fromStdString(name);
    }
    void labelCaptionsFitTheirBoxes()
    {
        QFETCH(QString, screen);
        TestApp app;
        const ScreenDesign& design = app.screen(screen.toStdString()).design();
        QStringList misfits;
        for (const ControlDesign& c : design.controls) {
            if (c.kind != Kind::Label || c.caption.empty() || c.autoSize)
                continue;
            // A control's own face takes what it leaves unset from its screen's, as its widget
            // does: a bold label on a screen of the small regular face is as narrow as that face.
            const QFont screenFont = fontFor(design.font);
            const QFontMetrics fm(c.fontSpec ? fontFor(*c.fontSpec, design.font).resolve(screenFont) : screenFont);
            const int border = c.bordered ? 2 : 0;
            const int width = c.width / 15 - border, height = c.height / 15 - border;
            const QString caption = QString::fromUtf8(c.caption.data(), qsizetype(c.caption.size()));
            const QRect needed
                = fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap | Qt::AlignHCenter, caption);
            // Lines the box holds: a single line may lose a little of its descent and still read.
            const int lines = (needed.height() + fm.lineSpacing() / 2) / fm.lineSpacing();
            const int room = std::max(1, (height + 1) / fm.lineSpacing());
            // On one line what counts is the ink: a glyph's side bearings may pass the edge, and
            // blanks at the end take no room.
            QString inked = caption;
            while (inked.endsWith(' '))
                inked.chop(1);
            const int inkWidth = lines == 1 ? fm.tightBoundingRect(inked).width() : needed.width();
            if (inkWidth > width || lines > room)
                misfits << QStringLiteral("%1 needs %2x%3 px in %4x%5")
                               .arg(QString::fromUtf8(c.name.data(), qsizetype(c.name.size())))
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(width)
                               .arg(height);
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    }

    // An auto-sized title keeps its left edge and takes its text's width: a face much wider or
    // narrower than the design's shifts a centred title off its place.
    void autoSizedLabelsKeepTheirDesignWidth_data() { labelCaptionsFitTheirBoxes_data(); }
    void autoSizedLabelsKeepTheirDesignWidth()
    {
        QFETCH(QString, screen);
        TestApp app;
        Screen& s = app.screen(screen.toStdString());
        QStringList misfits;
        for (const auto& c : s.controls()) {
            const ControlDesign& d = c->design();
            if (d.kind != Kind::Label || !d.autoSize || d.caption.empty() || c->fontSpec().points < 12)
                continue;
            if (std::abs(c->width() - d.width) > 0.15 * d.width)
                misfits << QStringLiteral("%1 is %2 twips wide, designed %3")
                               .arg(QString::fromUtf8(d.name.data(), qsizetype(d.name.size())))
                               .arg(c->width())
                               .arg(d.width);
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    }
};

QTEST_MAIN(TestDesigns)
#include "test_designs.moc"
