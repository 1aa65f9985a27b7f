// The whole application under the scripted services, for tests that drive screens in-process:
// clicks as a user makes them, queued prompt answers, virtual time, and the events recorded.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

#include "shell/runtime.h"
#include "shell/screens.h"
#include "shell/scripted_services.h"

namespace tabulon::testing {

class TestApp {
public:
    TestApp() : runtime(services)
    {
        services.setEventSink([this](const QJsonObject& e) { events.push_back(e); });
        registerAllScreens(runtime);
    }

    void start() { runtime.start("Form1"); }

    Screen& screen(std::string_view name) { return runtime.screen(name); }
    Control& control(std::string_view screenName, std::string_view name, int index = -1)
    {
        return runtime.screen(screenName).control(name, index);
    }

    // A user's click on a control, or on the screen's client area when `name` is empty.
    void click(std::string_view screenName, std::string_view name = {}, int index = -1)
    {
        Screen& s = runtime.screen(screenName);
        runtime.userClick(s, name.empty() ? nullptr : &s.control(name, index));
    }
    void key(std::string_view screenName, int qtKey) { runtime.userKey(runtime.screen(screenName), qtKey); }
    // The user picks a list item by its text, then the list's Click runs.
    void select(std::string_view screenName, std::string_view list, int index, std::string_view item)
    {
        Control& c = control(screenName, list, index);
        for (std::size_t i = 0; i < c.items().size(); ++i)
            if (c.items()[i] == item) {
                c.userSelected(int(i));
                c.syncWidget();
                runtime.userClick(c.screen(), &c);
                return;
            }
        throw std::out_of_range("no item " + std::string(item));
    }

    void answer(const QString& text) { services.queueAnswer(text); }
    void cancel() { services.queueCancel(); }
    void wait(int ms) { services.advance(ms); }

    QString active() const
    {
        const Screen* s = runtime.activeScreen();
        return s ? QString::fromUtf8(s->name().data(), qsizetype(s->name().size())) : QString();
    }
    // Visible screens, top first.
    QStringList visible() const
    {
        QStringList names;
        for (const Screen* s : runtime.visibleScreens())
            names << QString::fromUtf8(s->name().data(), qsizetype(s->name().size()));
        return names;
    }
    bool isVisible(std::string_view name) const
    {
        const Screen* s = runtime.findCreated(name);
        return s && s->visible();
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

    ScriptedServices services;
    Runtime runtime;
    std::vector<QJsonObject> events;
};

}  // namespace tabulon::testing
