// The whole application under the scripted services, for tests that drive screens in-process:
// clicks as a user makes them, queued prompt answers, virtual time, and the events recorded.
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/text.h"
#include "runtime/user_input.h"
#include "suite/all_screens.h"

namespace tabulon {

// A failed comparison of two screens names them.
inline char* toString(const ScreenName& screen) { return qstrdup(screen); }

}  // namespace tabulon

namespace tabulon::testing {

// A user's click on a control of a screen, as tables of roads through the screens write it.
struct Click {
    ScreenName screen;
    const char* control;
};
using Clicks = QList<Click>;

// The text that stands for Cancel in a table of answers.
inline const QString kCancelled = QStringLiteral("<cancel>");

class TestApp {
public:
    TestApp() : runtime(services)
    {
        services.setEventSink([this](const QJsonObject& e) { events.push_back(e); });
        registerAllScreens(runtime);
        // A handler that throws is a fault of the program, which the runtime logs as
        // "tabulon: Form12 in Command1_Click: ..." and outlives: it fails the test that caused it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^tabulon: ")));
    }

    void start() { runtime.start(screens::kStart); }
    // From the start: "Seguir", then Numerina in the program menu and "Indice" on its cover.
    void openNumerinaIndex()
    {
        start();
        click(screens::kStart, "Label18");  // "Seguir": the program menu
        click(screens::kStart, "Label4");  // "Numerina"
        click(screens::kNumerinaCover, "Command2");  // "Indice"
    }
    // Runs `then` each time a prompt opens, before it is answered; the events are recorded as
    // ever.
    void whenPrompted(std::function<void()> then)
    {
        services.setEventSink([this, then = std::move(then)](const QJsonObject& e) {
            if (e.value("event").toString() == QLatin1String("prompt"))
                then();
            events.push_back(e);
        });
    }

    Screen& screen(ScreenName name) { return runtime.screen(name); }
    Control& control(ScreenName screen, std::string_view name, int index = -1)
    {
        return runtime.screen(screen).control(name, index);
    }

    // A user's click on a control's widget, or on the screen's client area when `name` is
    // empty: real mouse events, as the driver sends them.
    void click(ScreenName screen, std::string_view name = {}, int index = -1)
    {
        Screen& s = runtime.screen(screen);
        if (name.empty())
            clickScreen(s);
        else
            clickWidget(s.control(name, index));
    }
    // A key pressed on the widget of the screen that has the focus.
    void key(ScreenName screen, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        key(runtime.screen(screen), qtKey, modifiers);
    }
    void key(Screen& screen, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        pressKey(screen, qtKey, modifiers);
    }
    // The user clicks a list item by its text, then the list's Click runs.
    void select(ScreenName screen, std::string_view list, int index, std::string_view item)
    {
        select(runtime.screen(screen), list, index, item);
    }
    void select(Screen& screen, std::string_view list, int index, std::string_view item)
    {
        Control& c = screen.control(list, index);
        for (std::size_t i = 0; i < c.items().size(); ++i)
            if (c.items()[i] == item) {
                clickListRow(c, int(i));
                return;
            }
        throw std::out_of_range("no item " + std::string(item));
    }
    // The user types a text over what a text box holds.
    void type(ScreenName screen, std::string_view name, const QString& text, int index = -1)
    {
        typeInto(control(screen, name, index), text);
    }

    // Shows a screen as a handler would, so that its activation runs before the test goes on.
    Screen& open(ScreenName screen)
    {
        Screen& s = runtime.screen(screen);
        runtime.dispatch(s, "test", [&s] { s.show(); });
        return s;
    }
    void answer(const QString& text) { services.queueAnswer(text); }
    void cancel() { services.queueCancel(); }
    // The answer to the next prompt, or Cancel for a null text or kCancelled.
    void reply(const QString& text)
    {
        if (text.isNull() || text == kCancelled)
            cancel();
        else
            answer(text);
    }
    void wait(int ms) { services.advance(ms); }

    QString active() const
    {
        const Screen* s = runtime.activeScreen();
        return s ? qs(s->name()) : QString();
    }
    // Visible screens, top first.
    QStringList visible() const
    {
        QStringList names;
        for (const Screen* s : runtime.visibleScreens())
            names << qs(s->name());
        return names;
    }
    bool isVisible(ScreenName screen) const
    {
        const Screen* s = runtime.findCreated(screen);
        return s && s->visible();
    }
    // Where a way out of a screen leads: the screens visible after the click on it, top first;
    // none once the application has ended. An ended application that still shows a screen, or
    // a running one that shows none, says so in the first line.
    QStringList leadsTo(ScreenName screen, std::string_view name)
    {
        click(screen, name);
        QStringList screens = visible();
        if (runtime.ended() != screens.isEmpty())
            screens.prepend(runtime.ended() ? QStringLiteral("ended, yet showing")
                                            : QStringLiteral("running, showing none"));
        return screens;
    }

    // The events of one kind ("prompt", "activate", ...), in order.
    std::vector<QJsonObject> eventsOf(const QString& kind) const
    {
        std::vector<QJsonObject> out;
        for (const auto& e : events)
            if (e.value("event").toString() == kind)
                out.push_back(e);
        return out;
    }
    // "activate Form25", "prompt", ... for a compact check of an order of events.
    QStringList trail() const
    {
        QStringList out;
        for (const auto& e : events) {
            QString line = e.value("event").toString();
            if (e.contains("screen"))
                line += ' ' + e.value("screen").toString();
            out << line;
        }
        return out;
    }
    void clearEvents() { events.clear(); }

    // The screen's drawn output compared with tests/golden/NAME.txt, one operation a line.
    // TABULON_UPDATE_GOLDEN=1 in the environment writes the file instead.
    static bool matchesGolden(const Screen& screen, const QString& name, QString* difference = nullptr)
    {
        return matchesGolden(screen.surface().dump(), name, difference);
    }
    // Any text made for review (a design's drawn elements, say), compared in the same way.
    static bool matchesGolden(const QString& actual, const QString& name, QString* difference = nullptr)
    {
        const QString path = QStringLiteral(TABULON_GOLDEN_DIR "/") + name + QStringLiteral(".txt");
        if (qEnvironmentVariableIsSet("TABULON_UPDATE_GOLDEN")) {
            QDir().mkpath(QStringLiteral(TABULON_GOLDEN_DIR));
            QFile out(path);
            return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(actual.toUtf8()) >= 0;
        }
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            if (difference)
                *difference
                    = QStringLiteral("no golden file ") + path + QStringLiteral(" (TABULON_UPDATE_GOLDEN=1 writes it)");
            return false;
        }
        const QStringList want = QString::fromUtf8(in.readAll()).split('\n');
        const QStringList got = actual.split('\n');
        for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
            const QString w = i < want.size() ? want[i] : QString(), g = i < got.size() ? got[i] : QString();
            if (w != g) {
                if (difference)
                    *difference
                        = QStringLiteral("%1 line %2: expected \"%3\", drawn \"%4\"").arg(name).arg(i + 1).arg(w, g);
                return false;
            }
        }
        return true;
    }

    ScriptedServices services;
    Runtime runtime;
    std::vector<QJsonObject> events;
};

// The names of every screen the application registers, for tables of all screens.
inline const std::vector<ScreenName>& registeredScreens()
{
    static const std::vector<ScreenName> names = TestApp().runtime.screenNames();
    return names;
}

}  // namespace tabulon::testing
