// The screens and their controls as a screen reader sees them: a screen is a window holding its
// controls and then its printed lines, one static text a line in reading order, with an action
// that copies its results; a control that acts on a click is a button (or a check box, an option
// button) that a reader presses through the one click path, as a user's click. Text boxes and
// lists keep Qt's own view.
#pragma once

#include <QRectF>
#include <QString>

#include <map>
#include <vector>

namespace tabulon {

class Runtime;
class Screen;

// Installs this view for every widget of the screens; once is enough, later calls do nothing.
void installAccessibility();

// What a screen reader says after a step, without the user asking: what the step put on the
// screens the user sees (printed lines, labels that came up or changed, a text box the program
// filled), in reading order, once, as a notification of the screen that has the keyboard. A
// screen that comes up is read whole but for its title, which the reader says as the window's
// name. A clock's tick says only what a screen it brought up shows: a clock that keeps time
// says nothing. What the user types is theirs, not news.
//
// It costs nothing while no screen reader listens.
class SpokenChanges {
public:
    // The runtime calls these around each step: a user's (a click, a key, an activation, the
    // answer to a prompt) or a timer's, which may run inside a prompt's wait.
    void stepBegins(const Runtime& runtime, bool tick);
    void stepEnded(const Runtime& runtime);

    // What a screen shows for reading, with a place for the order: each item keyed by where it
    // comes from (a control, a printed line).
    struct Item {
        QString key;
        QString text;
        QRectF place;  // twips
        bool operator==(const Item&) const = default;
    };
    static std::vector<Item> readable(const Screen& screen);
    // The items of `now` that `before` does not hold, in reading order, as one text.
    static QString news(const std::vector<Item>& before, std::vector<Item> now);

private:
    struct Step {
        bool tick = false;
        std::map<const Screen*, std::vector<Item>> before;  // the screens shown as it began
    };
    std::vector<Step> steps_;  // a tick inside a prompt's wait nests in the user's step
    std::map<const Screen*, std::vector<Item>> heard_;  // what each screen showed when last told
};

}  // namespace tabulon
