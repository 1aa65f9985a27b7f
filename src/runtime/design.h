// Declarative screen designs.
//
// A screen is its design (name, client-area place and size, colours, font, window kind and a
// table of controls) plus its handlers. Designs are constexpr tables written with the small
// builders below, one line per control:
//
//   constexpr ControlDesign kControls[] = {
//       label("Label18", "Seguir", 270, 6240, 2175, 495).transparent().fore(0xFF0000)
//           .font({"Wide Latin", 18, Bold}),
//       button("Command1", "Salir", 5160, 3360, 1215, 375).font(kSansBold).go(end()),
//       checkBox("Check1", {}, 2715, 1575, 210, 195).spoken("Mostrar el aviso"),
//   };
//
// Geometry is in twips (1/1440 inch, 15 per logical pixel), relative to the client area or to
// the frame that holds the control. Colours are 0xRRGGBB. A control without a font of its own
// uses its screen's font; a screen without one uses "MS Sans Serif" 8.25 regular.
//
// Purely navigating controls carry their steps in the design (`go(hide(screens::kCalendarObservations),
// show(screens::kCalendarIndex))`), so navigation is data, not code repeated per screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tabulon {

using Rgb = std::uint32_t;

inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kGrey = 0xC0C0C0;  // the desktop's light grey, default of most faces
inline constexpr Rgb kNavy = 0x000080;

enum FontStyle : unsigned { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

struct FontDesign {
    std::string_view face = "MS Sans Serif";
    double points = 8.25;
    unsigned style = Regular;

    constexpr bool bold() const { return (style & Bold) != 0; }
    constexpr bool italic() const { return (style & Italic) != 0; }
    constexpr bool underline() const { return (style & Underline) != 0; }
    constexpr bool operator==(const FontDesign&) const = default;
};

inline constexpr FontDesign kDefaultFont{};
inline constexpr FontDesign kSansBold{"MS Sans Serif", 8.25, Bold};

enum class Kind : std::uint8_t {
    Label,
    CommandButton,
    TextBox,
    ListBox,
    CheckBox,
    OptionButton,
    Frame,
    Shape,
    Line,
    Timer,
};

enum class Align : std::uint8_t { Left = 0, Right = 1, Centre = 2 };

// How lines (drawn, or Line controls) and arcs are stroked: solid, dashed or dotted.
enum class LineStyle : std::uint8_t { Solid, Dash, Dot };

enum class ShapeKind : std::uint8_t {
    Rectangle = 0,
    Square = 1,
    Oval = 2,
    Circle = 3,
    RoundedRectangle = 4,
    RoundedSquare = 5,
};

// A screen's design name ("Form25"), the name that the driver, `dump` and the window's role
// show. Each program writes the names of its screens once, as constants in its header of names/
// (screens::kEasterSunday in names/calendar.h); designs, navigation, handlers and tests use the
// constants. A text does not become a ScreenName by itself, so a mistyped name does not compile.
//
// A name converts back to its text where a text is wanted: a std::string_view, or a C string for
// Qt's texts and the tests' tables. Names are made from string literals, so the C string ends
// where the name does.
class ScreenName {
public:
    constexpr ScreenName() = default;
    constexpr explicit ScreenName(const char* text) : text_(text) { }

    constexpr std::string_view text() const { return text_; }
    constexpr operator std::string_view() const { return text_; }
    constexpr operator const char*() const { return text_; }
    constexpr bool empty() const { return *text_ == '\0'; }
    constexpr bool operator==(const ScreenName& other) const { return text() == other.text(); }

private:
    const char* text_ = "";
};

// One step of a navigating control.
struct NavStep {
    enum class Op : std::uint8_t { None, Show, Hide, End };
    Op op = Op::None;
    ScreenName screen{};
};

constexpr NavStep show(ScreenName screen) { return {NavStep::Op::Show, screen}; }
constexpr NavStep hide(ScreenName screen) { return {NavStep::Op::Hide, screen}; }
constexpr NavStep end() { return {NavStep::Op::End, {}}; }

inline constexpr std::size_t kMaxNavSteps = 4;

struct ControlDesign {
    Kind kind = Kind::Label;
    std::string_view name{};
    int index = -1;  // member of a control array when >= 0
    std::string_view caption{};  // caption, or initial text of a text box
    // Left, top, width, height; for a Line: x1, y1, x2, y2.
    int left = 0, top = 0, width = 0, height = 0;
    std::string_view container{};  // the Frame that holds the control, empty for the screen
    std::optional<Rgb> foreColor{};
    std::optional<Rgb> backColor{};
    std::optional<FontDesign> fontDesign{};
    Align alignment = Align::Left;
    bool autoSize = false;
    bool opaque = true;  // BackStyle 1 (labels: opaque; shapes: filled with BackColor)
    bool bordered = false;  // BorderStyle 1 for labels, text boxes and frames
    bool hidden = false;  // Visible false at design time
    bool cancelButton = false;  // Esc clicks it while its screen is active
    bool graphical = false;  // Style 1: the button face shows its BackColor
    bool multiLine = false;  // a text box of several lines
    bool scrollBar = false;  // a multi-line text box's vertical scroll bar
    bool locked = false;  // a text box the user reads but cannot edit
    bool checked = false;  // Value of a check box (1) or option button (on)
    int interval = 0;  // Timer interval in milliseconds
    ShapeKind shapeKind = ShapeKind::Rectangle;
    Rgb borderColor = kBlack;
    int borderWidth = 1;  // pixels
    bool borderless = false;  // Shape BorderStyle 0
    std::optional<Rgb> fillColor{};  // Shape FillStyle 0
    bool drawModeBlack = false;  // Line DrawMode 1
    LineStyle lineStyle = LineStyle::Solid;  // Line BorderStyle
    std::span<const std::string_view> items{};  // list box items, in order
    std::array<NavStep, kMaxNavSteps> steps{};  // navigation done on a click
    // What a screen reader calls the control when its caption does not say what it does; empty:
    // the caption, or the label that names it on the screen.
    std::string_view spokenName{};
    // Only decoration, or a repeat of the text shown beside it: a screen reader never finds it,
    // unless it acts on a click.
    bool decoration = false;

    // Builders: each returns a changed copy, so a design reads as one expression.
    // clang-format off
    constexpr ControlDesign at(int i) const { auto c = *this; c.index = i; return c; }
    constexpr ControlDesign in(std::string_view frame) const { auto c = *this; c.container = frame; return c; }
    constexpr ControlDesign fore(Rgb rgb) const { auto c = *this; c.foreColor = rgb; return c; }
    constexpr ControlDesign back(Rgb rgb) const { auto c = *this; c.backColor = rgb; return c; }
    constexpr ControlDesign font(FontDesign f) const { auto c = *this; c.fontDesign = f; return c; }
    constexpr ControlDesign centred() const { auto c = *this; c.alignment = Align::Centre; return c; }
    constexpr ControlDesign rightAligned() const { auto c = *this; c.alignment = Align::Right; return c; }
    constexpr ControlDesign autoSized() const { auto c = *this; c.autoSize = true; return c; }
    constexpr ControlDesign transparent() const { auto c = *this; c.opaque = false; return c; }
    constexpr ControlDesign border() const { auto c = *this; c.bordered = true; return c; }
    constexpr ControlDesign noBorder() const { auto c = *this; c.bordered = false; c.borderless = true; return c; }
    constexpr ControlDesign invisible() const { auto c = *this; c.hidden = true; return c; }
    constexpr ControlDesign cancel() const { auto c = *this; c.cancelButton = true; return c; }
    constexpr ControlDesign face(Rgb rgb) const { auto c = *this; c.graphical = true; c.backColor = rgb; return c; }
    // A text box of several lines, with its vertical scroll bar unless `verticalBar` is false.
    constexpr ControlDesign multi(bool verticalBar = true) const
    {
        auto c = *this;
        c.multiLine = true;
        c.scrollBar = verticalBar;
        return c;
    }
    constexpr ControlDesign on() const { auto c = *this; c.checked = true; return c; }
    constexpr ControlDesign list(std::span<const std::string_view> entries) const { auto c = *this; c.items = entries; return c; }
    constexpr ControlDesign shape(ShapeKind k) const { auto c = *this; c.shapeKind = k; return c; }
    constexpr ControlDesign outline(Rgb rgb, int pixels = 1) const { auto c = *this; c.borderColor = rgb; c.borderWidth = pixels; return c; }
    constexpr ControlDesign filled(Rgb rgb) const { auto c = *this; c.opaque = true; c.backColor = rgb; return c; }
    constexpr ControlDesign fill(Rgb rgb) const { auto c = *this; c.fillColor = rgb; return c; }
    constexpr ControlDesign black() const { auto c = *this; c.drawModeBlack = true; return c; }
    constexpr ControlDesign stroke(LineStyle s) const { auto c = *this; c.lineStyle = s; return c; }
    constexpr ControlDesign spoken(std::string_view name) const { auto c = *this; c.spokenName = name; return c; }
    constexpr ControlDesign decorative() const { auto c = *this; c.decoration = true; return c; }
    constexpr ControlDesign go(NavStep a, NavStep b = {}, NavStep d = {}, NavStep e = {}) const
    {
        auto c = *this;
        c.steps = {a, b, d, e};
        return c;
    }
    // clang-format on
    constexpr bool navigates() const { return steps[0].op != NavStep::Op::None; }
};

constexpr ControlDesign control(Kind kind, std::string_view name, std::string_view caption, int l, int t, int w, int h)
{
    ControlDesign c;
    c.kind = kind;
    c.name = name;
    c.caption = caption;
    c.left = l;
    c.top = t;
    c.width = w;
    c.height = h;
    return c;
}

constexpr ControlDesign label(std::string_view name, std::string_view caption, int l, int t, int w, int h)
{
    return control(Kind::Label, name, caption, l, t, w, h);
}
constexpr ControlDesign button(std::string_view name, std::string_view caption, int l, int t, int w, int h)
{
    return control(Kind::CommandButton, name, caption, l, t, w, h);
}
constexpr ControlDesign textBox(std::string_view name, std::string_view text, int l, int t, int w, int h)
{
    return control(Kind::TextBox, name, text, l, t, w, h).border();
}
constexpr ControlDesign listBox(std::string_view name, int l, int t, int w, int h)
{
    return control(Kind::ListBox, name, {}, l, t, w, h);
}
constexpr ControlDesign checkBox(std::string_view name, std::string_view caption, int l, int t, int w, int h)
{
    return control(Kind::CheckBox, name, caption, l, t, w, h);
}
constexpr ControlDesign optionButton(std::string_view name, std::string_view caption, int l, int t, int w, int h)
{
    return control(Kind::OptionButton, name, caption, l, t, w, h);
}
constexpr ControlDesign frame(std::string_view name, std::string_view caption, int l, int t, int w, int h)
{
    return control(Kind::Frame, name, caption, l, t, w, h).border();
}
// A shape is transparent until filled(); its border is 1 pixel black until outline(). Shapes
// and lines are decoration: a screen reader finds a shape only when it acts on a click.
constexpr ControlDesign shapeControl(std::string_view name, int l, int t, int w, int h)
{
    return control(Kind::Shape, name, {}, l, t, w, h).transparent().decorative();
}
constexpr ControlDesign lineControl(std::string_view name, int x1, int y1, int x2, int y2)
{
    return control(Kind::Line, name, {}, x1, y1, x2, y2).decorative();
}
constexpr ControlDesign timer(std::string_view name, int intervalMs = 0)
{
    auto c = control(Kind::Timer, name, {}, 0, 0, 0, 0);
    c.interval = intervalMs;
    return c;
}

enum class WindowKind : std::uint8_t {
    Plain,  // no title bar, no border: cannot be moved, closed or minimised by the user
    Titled,  // fixed single border, title bar with caption, minimise and close buttons
    Notice,  // thin fixed border, no title bar, no entry in the task list
};

struct ScreenDesign {
    ScreenName name{};
    int left = 0, top = 0, width = 0, height = 0;  // client area, twips
    Rgb backColor = kGrey;
    Rgb foreColor = kBlack;
    FontDesign font = kDefaultFont;
    WindowKind window = WindowKind::Plain;
    std::string_view caption{};
    std::string_view picture{};  // resource path of the background picture, empty for none
    std::string_view icon{};  // resource path of the window's icon, empty for the application's
    std::string_view title{};  // what the screen shows, for the names of printed pages
    std::span<const ControlDesign> controls{};

    // Builders for the program frames of the screen kit: each returns a changed copy.
    constexpr ScreenDesign withBack(Rgb rgb) const
    {
        auto d = *this;
        d.backColor = rgb;
        return d;
    }
    constexpr ScreenDesign withFore(Rgb rgb) const
    {
        auto d = *this;
        d.foreColor = rgb;
        return d;
    }
    constexpr ScreenDesign withFont(FontDesign f) const
    {
        auto d = *this;
        d.font = f;
        return d;
    }
    constexpr ScreenDesign at(int l, int t, int w, int h) const
    {
        auto d = *this;
        d.left = l;
        d.top = t;
        d.width = w;
        d.height = h;
        return d;
    }
};

}  // namespace tabulon
