#include "runtime/results_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "runtime/reading_order.h"
#include "runtime/runtime.h"
#include "runtime/widgets.h"

namespace tabulon {

namespace {

// A piece of text where it stands on the screen, in twips.
struct Piece {
    double left, top, right, bottom;
    QString text;
};

// The printed lines, a piece for each of their cells, so that a table set in columns keeps them.
void addPrinted(const PrintSurface& surface, std::vector<Piece>& pieces)
{
    for (const ReadingLine& line : printedLines(surface))
        for (const ReadingCell& cell : line.cells)
            pieces.push_back({cell.place.left(), cell.place.top(), cell.place.right(), cell.place.bottom(), cell.text});
}

// Where a control stands on the screen: its frames move it.
QRectF placeOf(const Control& c)
{
    QRectF r(c.left(), c.top(), c.width(), c.height());
    for (std::string_view frame = c.design().container; !frame.empty();) {
        const Control& f = c.screen().control(frame);
        r.translate(f.left(), f.top());
        frame = f.design().container;
    }
    return r;
}

void addControls(const Screen& screen, std::vector<Piece>& pieces)
{
    for (const auto& c : screen.controls()) {
        if (!c->shown())
            continue;
        QString text;
        if (c->kind() == Kind::Label && c->caption() != c->design().caption)
            text = qs(c->caption());  // written by the program: a result
        else if (c->kind() == Kind::TextBox)
            text = qs(c->text());
        text = text.simplified();
        if (text.isEmpty())
            continue;
        const QRectF r = placeOf(*c);
        pieces.push_back({r.left(), r.top(), r.right(), r.bottom(), text});
    }
}

}  // namespace

QString resultsText(const Screen& screen)
{
    std::vector<Piece> pieces;
    pieces.reserve(screen.surface().ops().size() + screen.controls().size());
    addPrinted(screen.surface(), pieces);
    addControls(screen, pieces);
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    // A piece joins the row above when its middle lies within that row's first piece.
    QStringList rows;
    std::size_t i = 0;
    while (i < pieces.size()) {
        const Piece& first = pieces[i];
        std::vector<const Piece*> row{&first};
        for (++i; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            if ((p.top + p.bottom) / 2 >= first.bottom)
                break;
            row.push_back(&p);
        }
        std::stable_sort(row.begin(), row.end(), [](const Piece* a, const Piece* b) { return a->left < b->left; });
        QStringList cells;
        for (const Piece* p : row)
            if (const QString cell = p->text.trimmed(); !cell.isEmpty())
                cells << cell;
        if (!cells.isEmpty())
            rows << cells.join(QLatin1Char('\t'));
    }
    return rows.isEmpty() ? QString() : rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool copyResults(const Screen& screen)
{
    // Nothing to copy leaves what the user copied before on the clipboard.
    const QString text = resultsText(screen);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (text.isEmpty() || !clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

namespace {

// A text box takes Ctrl+C for its own selection before the window's shortcut sees it; without
// a selection it has nothing to copy, and the screen's results are copied instead.
class CopyWithoutSelection final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !dynamic_cast<ScreenWindow*>(widget->window()))
            return false;
        const auto* line = qobject_cast<QLineEdit*>(widget);
        const auto* text = qobject_cast<QPlainTextEdit*>(widget);
        if ((line && !line->hasSelectedText()) || (text && !text->textCursor().hasSelection())) {
            event->ignore();
            return true;
        }
        return false;
    }
};

}  // namespace

void offerResultsCopy(QWidget& window, const Screen& screen)
{
    static const bool filterInstalled = [] {
        qApp->installEventFilter(new CopyWithoutSelection);
        return true;
    }();
    Q_UNUSED(filterInstalled);
    // A shortcut of the window: a text box with the focus takes Ctrl+C for its own selection.
    auto* copy = new QAction(&window);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(copy, &QAction::triggered, &window, [&screen] { copyResults(screen); });
    window.addAction(copy);
}

}  // namespace tabulon
