// Regular polygons (Form15). The user clicks a number of sides, 3 to 15, in a one-row list; the
// polygon is drawn at once in yellow, hanging from where the drawn axes cross, and its vertex
// table is printed down the left side (the figure and the table are in toolbox/polygon_vertices.h).
// The heading "Lados" draws nothing and shows the reminder to pick a number of sides.
//
// "Imprimir" turns the screen into its page: white, the figure, table, axes and their labels in
// black, the list and buttons hidden; it prints the screen's image and leaves only "Volver",
// which gives back the normal look and so erases the figure. With no number of sides chosen it
// switches the colours all the same and shows the reminder.
//
// The screen has no work of its own to do when it comes to the top; whatever was drawn stays.
// Only after it has shown the reminder does coming back (the reminder's "Repetir" shows it) give
// it back its normal look, so that the reminder needs to know nothing of this screen.
#include "toolbox/frame.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/values.h"
#include "toolbox/polygon_vertices.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

constexpr std::array<std::string_view, 14> kSideChoices
    = {"Lados", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};

// clang-format off
constexpr ControlDesign kControls[] = {
    listBox("n", 240, 75, 855, 255).list(kSideChoices),
    label("Label1", "Elija el número de lados, y haga 'Click' sobre la cifra", 1200, 90, 4935, 240)
        .centred().fore(kCyan).back(kNavy),
    lineControl("Line2", 2760, 480, 6120, 480).outline(kYellow, 2),  // the X axis
    lineControl("Line1", 4995, 495, 4995, 3720).outline(kYellow, 2),  // the Y axis
    label("Label2", "X +", 5880, 600, 375, 255).fore(kYellow).back(kNavy),
    label("Label3", "Y +", 5040, 3480, 375, 255).fore(kYellow).back(kNavy),
    button("Command2", "Indice", 255, 3480, 975, 375).go(show(screens::kNumerinaIndex)),
    button("Command1", "Salir", 1320, 3480, 975, 375).go(end()),
    // In the printing state, in the place of "Indice" and "Salir".
    button("Command4", "Volver", 255, 3480, 2055, 375).invisible(),
    button("Command3", "Imprimir", 6120, 3480, 975, 375),
};
// clang-format on

constexpr ScreenDesign kDesign
    = numerinaScreen(screens::kPolygons, "Polígonos regulares", kControls).withFont(kSansBold);

// What the page leaves out: the buttons but "Volver", the invitation and, once a figure is
// drawn, the list.
constexpr std::string_view kHiddenOnPage[] = {"Command1", "Command2", "Command3", "Label1"};
constexpr std::string_view kAxes[] = {"Line1", "Line2"};
constexpr std::string_view kAxisLabels[] = {"Label2", "Label3"};

// The vertex table: the index at x = 0, "x=" and x at 600, "  y=" and y at 1400, rows 200
// twips apart from y = 400.
constexpr double kIndexX = 0;
constexpr double kXColumn = 600;
constexpr double kYColumn = 1400;
constexpr double rowY(int row) { return 200 + 200.0 * row; }

class PolygonsScreen final : public Screen {
public:
    explicit PolygonsScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        on("n", [this] { drawChosen(); });
        on("Command3", [this] { printPage(); });
        on("Command4", [this] { normalLook(); });
        onActivate([this] {
            if (std::exchange(remindedOfChoice_, false))
                normalLookAfterReminder();
        });
    }

private:
    int chosenSides() { return int(parseLeadingNumber(control("n").text())); }

    void drawChosen()
    {
        cls();
        const int sides = chosenSides();
        if (sides == 0) {
            remind();
            return;
        }
        draw(sides, kYellow);
    }

    void draw(int sides, Rgb colour)
    {
        int row = 0;
        for (const PolygonRow& vertex : polygonRows(sides)) {
            ++row;
            setForeColor(colour);
            line(vertex.x1, vertex.y1, vertex.x2, vertex.y2);
            printAt(kIndexX, rowY(row), {vertex.index});
            printAt(kXColumn, rowY(row), {"x=", vertex.x});
            printAt(kYColumn, rowY(row), {"  y=", vertex.y});
        }
    }

    // The page: the figure in black on white, without the controls a page does not need. A
    // page that could be neither printed nor kept leaves the screen as it was, the figure
    // redrawn if there was one (it is always the figure of the number chosen).
    void printPage()
    {
        const bool figureShown = !surface().ops().empty();
        setBackColor(kWhite);
        setForeColor(kBlack);
        const int sides = chosenSides();
        for (std::string_view name : kHiddenOnPage)
            control(name).setVisible(false);
        colourAxes(kBlack, kWhite);  // NOLINT(readability-suspicious-call-argument): black on white
        if (sides != 0) {
            control("n").setVisible(false);
            draw(sides, kBlack);
            if (!printScreenImage()) {
                normalLook();
                if (figureShown)
                    draw(sides, kYellow);
                return;
            }
        } else {
            remind();
        }
        control("Command4").setVisible(true);
    }

    void remind()
    {
        remindedOfChoice_ = true;
        screen(screens::kPolygonReminder).show();
    }

    // "Volver": the controls and colours back, and the navy background erases the figure.
    void normalLook()
    {
        showControls();
        colourAxes(kYellow, kNavy);
        setBackColor(kNavy);
        setForeColor(kYellow);
    }

    // Back from the reminder: the same, the background first, the drawing colour left as it is.
    void normalLookAfterReminder()
    {
        setBackColor(kNavy);
        showControls();
        colourAxes(kYellow, kNavy);
    }

    void showControls()
    {
        for (std::string_view name : kHiddenOnPage)
            control(name).setVisible(true);
        control("n").setVisible(true);
        control("Command4").setVisible(false);
    }

    void colourAxes(Rgb fore, Rgb back)
    {
        for (std::string_view name : kAxisLabels) {
            control(name).setForeColor(fore);
            control(name).setBackColor(back);
        }
        for (std::string_view name : kAxes)
            control(name).setBorderColor(fore);
    }

    bool remindedOfChoice_ = false;  // the reminder was shown and has not sent the user back yet
};

}  // namespace

void registerPolygons(Runtime& runtime) { addScreen<PolygonsScreen>(runtime, kDesign); }

}  // namespace tabulon
