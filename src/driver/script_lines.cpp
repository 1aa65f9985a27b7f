/*
 * Turns runtime state into the JSON lines of the script protocol. eventLine rewrites an object
 * from the services' sink, and dumpLine writes a screen's properties, its controls, its printed
 * drawing operations and the text lines read from its surface. Both build their text in one
 * JsonWriter, opening and closing each nested object and array in turn. writeJson and
 * writeJsonObject recurse into each other for nested values, and every colour goes out as
 * "#RRGGBB".
 */
#include "driver/script_lines.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "driver/json_writer.h"
#include "runtime/reading_order.h"
#include "runtime/runtime.h"

namespace tabulon {

namespace {

std::string colour(Rgb rgb)
{
    char text[8];
    // Only the low 24 bits are kept, as six uppercase hex digits: 0x12FFFF00 gives "#FFFF00". The
    // eight chars hold '#', six digits and the terminator.
    std::snprintf(text, sizeof text, "#%06X", unsigned(rgb & 0xFFFFFF));
    return text;
}

// The field order of the events as the protocol writes them; a field not listed follows in
// alphabetical order.
constexpr std::string_view kEventFieldOrder[] = {"event", "screen", "handler", "kind",   "title", "prompt", "default",
                                                 "x",     "y",      "answer",  "queued", "text",  "file"};

// Declared ahead because writeJsonObject and writeJson call each other.
void writeJson(JsonWriter& w, const QJsonValue& v);

void writeJsonObject(JsonWriter& w, const QJsonObject& object)
{
    w.open('{');
    // First pass: the listed fields in list order, whatever order the object holds them in.
    // {"screen":"Form1","event":"load"} comes out with "event" first.
    for (const std::string_view name : kEventFieldOrder)
        if (const auto it = object.constFind(qs(name)); it != object.constEnd()) {
            w.key(name);
            writeJson(w, *it);
        }
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QByteArray name = it.key().toUtf8();
        const std::string_view key(name.constData(), std::size_t(name.size()));
        // The second pass skips every listed name, so no key is written twice.
        if (std::find(std::begin(kEventFieldOrder), std::end(kEventFieldOrder), key) != std::end(kEventFieldOrder))
            continue;
        w.key(key);
        writeJson(w, it.value());
    }
    w.close('}');
}

void writeJson(JsonWriter& w, const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool: w.value(v.toBool()); break;
    // Every number goes through as a double, integers included.
    case QJsonValue::Double: w.value(v.toDouble()); break;
    case QJsonValue::String: w.value(v.toString()); break;
    case QJsonValue::Array:
        w.open('[');
        for (const auto& element : v.toArray())
            writeJson(w, element);
        w.close(']');
        break;
    case QJsonValue::Object: writeJsonObject(w, v.toObject()); break;
    // Null and undefined values both become null.
    default: w.value(nullptr); break;
    }
}

constexpr std::string_view kKindNames[]
    = {"Label", "CommandButton", "TextBox", "ListBox", "CheckBox", "OptionButton", "Frame", "Shape", "Line", "Timer"};

// Indexes the table by the enum's value, so the names must stay in the order of Kind's
// enumerators.
std::string_view kindName(Kind kind) { return kKindNames[std::size_t(kind)]; }

// The fields that only some kinds have, after the common ones.
void writeKindFields(JsonWriter& w, const Control& c)
{
    switch (c.kind()) {
    case Kind::Label:
    case Kind::CommandButton:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::Frame:
        w.field("caption", c.caption()).field("foreColor", colour(c.foreColor()));
        w.field("backColor", colour(c.backColor()));
        // A check box writes its value as a number; an option button writes whether its value is
        // nonzero.
        if (c.kind() == Kind::CheckBox)
            w.field("value", c.value());
        if (c.kind() == Kind::OptionButton)
            w.field("value", c.value() != 0);
        break;
    case Kind::TextBox: w.field("text", c.text()); break;
    case Kind::ListBox:
        w.field("text", c.text()).key("items").open('[');
        for (const std::string& item : c.items())
            w.value(item);
        w.close(']');
        break;
    case Kind::Timer: w.field("interval", c.interval()); break;
    case Kind::Shape: w.field("borderColor", colour(c.borderColor())).field("backColor", colour(c.backColor())); break;
    case Kind::Line:
        // A Line keeps its end points in left, top, width and height, so width and height are
        // written as x2 and y2.
        w.field("x1", c.left()).field("y1", c.top()).field("x2", c.width()).field("y2", c.height());
        w.field("borderColor", colour(c.borderColor()));
        break;
    }
}

void writeControl(JsonWriter& w, const Control& c)
{
    w.open('{').field("name", c.name()).key("index");
    // A negative index marks a control that is not in an array and is written as null.
    if (c.index() >= 0)
        w.value(c.index());
    else
        w.value(nullptr);
    w.field("kind", kindName(c.kind())).field("visible", c.visible()).field("shown", c.shown());
    if (c.kind() == Kind::Line) {
        // A line keeps its end points in left, top, width, height: give its bounding box.
        const double x1 = c.left(), y1 = c.top(), x2 = c.width(), y2 = c.height();
        w.field("left", std::min(x1, x2)).field("top", std::min(y1, y2));
        w.field("width", std::fabs(x2 - x1)).field("height", std::fabs(y2 - y1));
    } else {
        w.field("left", c.left()).field("top", c.top()).field("width", c.width()).field("height", c.height());
    }
    writeKindFields(w, c);
    w.close('}');
}

void writeDrawOp(JsonWriter& w, const PrintSurface& surface, const DrawOp& op)
{
    w.open('{');
    switch (op.kind) {
    case DrawOp::Kind::Text: {
        // The surface looks up the font of each text operation; size and face come from that
        // design, not from the op.
        const FontDesign& font = surface.fontOf(op);
        w.field("op", "text").field("x", op.x1).field("y", op.y1).field("text", op.text);
        w.field("color", colour(op.color));
        w.field("font", font.face).field("size", font.points).field("bold", font.bold());
        break;
    }
    case DrawOp::Kind::Line:
    case DrawOp::Kind::Box:
        w.field("op", op.kind == DrawOp::Kind::Line ? "line" : "box");
        w.field("x1", op.x1).field("y1", op.y1).field("x2", op.x2).field("y2", op.y2).field("color", colour(op.color));
        break;
    case DrawOp::Kind::Arc:
        // For an arc, x2 carries the radius; a and b are written as stored.
        w.field("op", "arc").field("x", op.x1).field("y", op.y1).field("r", op.x2).field("a", op.a).field("b", op.b);
        w.field("color", colour(op.color));
        break;
    }
    w.close('}');
}

}  // namespace

std::string eventLine(const QJsonObject& event)
{
    JsonWriter w;
    writeJsonObject(w, event);
    return w.text();
}

std::string dumpLine(std::string_view name, const Screen* s)
{
    JsonWriter w;
    w.open('{').field("screen", name).field("created", s != nullptr);
    // A screen not yet created gets only "screen" and "created":false; every other field needs the
    // Screen.
    if (!s)
        return w.close('}').text();
    w.field("visible", s->visible()).field("active", s->active());
    const ScreenDesign& d = s->design();
    w.field("left", d.left).field("top", d.top).field("width", d.width).field("height", d.height);
    w.field("backColor", colour(s->backColor())).field("foreColor", colour(s->foreColor()));
    w.field("caption", s->caption());
    w.field("windowState", s->windowState() == WindowState::Minimized ? "minimized" : "normal");
    w.field("currentX", s->currentX()).field("currentY", s->currentY());
    w.key("controls").open('[');
    for (const auto& c : s->controls())
        writeControl(w, *c);
    w.close(']').key("printed").open('[');
    for (const DrawOp& op : s->surface().ops())
        writeDrawOp(w, s->surface(), op);
    w.close(']').key("lines").open('[');
    // Besides the raw operations, writes the text of each line that printedLines reads from the
    // same surface.
    for (const ReadingLine& line : printedLines(s->surface()))
        w.value(line.text);
    w.close(']');
    return w.close('}').text();
}

}  // namespace tabulon
