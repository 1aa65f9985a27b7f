// The lines of tabulon-script that tell about the application: an event as it happens, and a
// screen's state (`dump`). docs/scripting.md gives their fields.
#pragma once

#include <QJsonObject>

#include <string>
#include <string_view>

namespace tabulon {

class Screen;

// An event of the services' sink, its fields in the protocol's order:
// {"event":"load","screen":"Form1"}.
std::string eventLine(const QJsonObject& event);

// The dump of the screen `name`; `s` is null when it has not been created:
// {"screen":"Form9","created":false}.
std::string dumpLine(std::string_view name, const Screen* s);

}  // namespace tabulon
