// The headless driver: scripts run in-process through ScriptDriver, and the JSON lines they
// print. Most cases run against Probe and Asker, two screens made for this test (every control
// kind, a prompt on activation, every event); the start screen is driven as a user would.
// One case runs the tabulon-script program itself.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "driver/script_driver.h"
#include "names/shell.h"
#include "runtime/application.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/text.h"
#include "suite/all_screens.h"

using namespace tabulon;

namespace {

// The list box's items; "tres uno" holds a blank, so `select` and the dump must take an item's
// text whole, and with three rows a plain click on the list lands on the middle one, "dos".
constexpr std::string_view kItems[] = {"uno", "dos", "tres uno"};

// The two screens of the tests, by name.
constexpr ScreenName kProbeName{"Probe"};
// Asker's name is the target of Probe's "Abrir" (show) and of Asker's own "Volver" (hide), so both
// designs must name it alike.
constexpr ScreenName kAskerName{"Asker"};

// Every control kind; the screen lies at 0, 0 and measures 6000 x 4000 twips.
// clang-format off
constexpr ControlDesign kProbeControls[] = {
    label("Note", "Hola", 120, 120, 1500, 300),
    button("Ask", "Preguntar", 120, 600, 1215, 375),
    button("Fail", "Fallar", 1500, 600, 1215, 375),
    button("Noise", "Ruido", 2900, 600, 1215, 375),
    button("Print", "Imprimir", 4300, 600, 1215, 375),
    textBox("Text1", "abc", 120, 1100, 1500, 300),
    listBox("List1", 1800, 1100, 1500, 600).list(kItems),
    checkBox("Check1", "Sí", 3500, 1100, 1000, 255),
    optionButton("Option1", "A", 3500, 1400, 1000, 255).on(),
    optionButton("Option2", "B", 3500, 1700, 1000, 255),
    frame("Frame1", "Marco", 120, 1900, 2000, 1200),
    label("Inner", "Dentro", 200, 400, 800, 300).in("Frame1"),
    frame("Frame2", "Oculto", 2300, 1900, 1500, 1200).invisible(),
    label("Buried", "Enterrado", 100, 400, 800, 300).in("Frame2"),
    textBox("Secret", "", 100, 800, 800, 300).in("Frame2"),
    label("Under", "Debajo", 4000, 2000, 1500, 800).back(0xFFFF00),
    shapeControl("Cover", 3900, 1900, 1800, 1000).outline(0x0000FF),
    lineControl("Line1", 5900, 3300, 100, 3300).outline(0xFF0000),
    label("gg", "0", 4600, 100, 300, 300).at(0),
    label("gg", "1", 5000, 100, 300, 300).at(1),
    button("Open", "Abrir", 120, 3400, 1215, 375).go(show(kAskerName)),
    button("Far", "Lejos", 1500, 3400, 1215, 375),
    button("Quit", "Salir", 4300, 3400, 1215, 375).cancel().go(end()),
    timer("Slow", 300),
    timer("Fast", 200),
};
// clang-format on

constexpr ScreenDesign kProbe{.name = kProbeName, .width = 6000, .height = 4000, .controls = kProbeControls};

// clang-format off
constexpr ControlDesign kAskerControls[] = {
    button("Again", "Repetir", 120, 1200, 1215, 375),
    button("Back", "Volver", 1500, 1200, 1215, 375).go(hide(kAskerName)),
};
// clang-format on

constexpr ScreenDesign kAsker{.name = kAskerName,
                              .left = 600,
                              .top = 600,
                              .width = 3000,
                              .height = 2000,
                              .window = WindowKind::Titled,
                              .caption = "Pregunta",
                              .controls = kAskerControls};

// Converts for the std::string-based calls below; toStdString gives UTF-8, so texts such as
// "¿Nombre?" answers pass through unchanged.
std::string text(const QString& s) { return s.toStdString(); }

// Every click tells what it hit in a message box, so the events show it.
class Probe final : public Screen {
public:
    // Each handler below reports through the runtime's services; under the script driver these
    // come out as event lines ("message", "beep", "prompt", "print"), which is what the tests
    // compare.
    explicit Probe(Runtime& rt) : Screen(rt, kProbe)
    {
        // The drawing runs on load, so a dump after `start` already lists its operations in
        // "printed".
        onLoad([this] { draw(); });
        // A click on the client area, or a `clickat` that hits no control, says "Probe".
        onClick([this] { say("Probe"); });
        // The names are string literals, so capturing the pointer in the lambda is enough. Check
        // boxes and option buttons add their value (e.g. "Check1 1"); the rest say their name
        // bare.
        for (auto name : {"Note", "Inner", "Buried", "Under", "Frame1", "Check1", "Option1", "Option2"})
            on(name, [this, name] { say(std::string(name).append(valueOf(name))); });
        // Says the list's current text; a plain `click` picks the middle row, so it says "List1
        // dos".
        on("List1", [this] { say("List1 " + control("List1").text()); });
        // One handler for the whole "gg" array; the index tells the member, e.g. `click
        // Probe.gg(1)` says "gg(1)".
        onArray("gg", [this](int i) { say("gg(" + std::to_string(i) + ")"); });
        // The request has no position, so its prompt event carries "x":null and "y":null; the
        // answer, or the result of a cancel, is printed to the screen and shows in the dump's
        // "printed".
        on("Ask", [this] {
            const QString answer = runtime().services().inputPrompt({"¿Nombre?", "Prueba", "Ana", {}, {}});
            print({text(answer)});
        });
        // Not trapped here: the driver reports a failure event naming "Fail_Click" and "division
        // by zero", and the run goes on.
        on("Fail", [] { throw RuntimeFailure(FailureKind::DivisionByZero); });
        // Beep before the message, so the events come in that order: beep, then message "Hecho".
        on("Noise", [this] {
            runtime().services().beep();
            say("Hecho");
        });
        // Each press writes one page; the printing test expects a print event per press.
        on("Print", [this] { printScreenImage(); });
        // Whole numbers far from the screen, and fractions far from 1.
        on("Far", [this] {
            // Whole values far beyond the screen: the dump must write 1e20 as
            // 100000000000000000000 and -1e300 with all 301 digits of its nearest double.
            line(-100000, 1e20, 123456789012345, -1e300);
            // 0.5e-7 stays a fraction (written 5e-08); at 2.5e20 doubles are 32768 apart, so the
            // 0.5 is lost and -250000000000000000000 is whole; at 1e15 they are 0.125 apart, so
            // 1000000000000000.5 keeps its half.
            line(0.5e-7, -2.5e20 + 0.5, 1e15 + 0.5, 0);
        });
        // Both timers print a stamp on each tick; the ticks test reads these from the dump.
        on("Slow", [this] { tick("Slow"); });
        on("Fast", [this] { tick("Fast"); });
    }

private:
    // Every message goes through the services' message box, which the driver turns into a message
    // event.
    void say(const std::string& what) { runtime().services().messageBox(qs(what), nullptr); }
    // Gives " 1" or " 0" only for check boxes and option buttons, so "Check1" says "Check1 1"
    // while "Note" says just "Note".
    std::string valueOf(std::string_view name)
    {
        // Looking the control up by name; `name` is always one of the designed names from the loop
        // above.
        const Control& c = control(name);
        if (c.kind() != Kind::CheckBox && c.kind() != Kind::OptionButton)
            return {};
        // One blank, then the value's decimal digits.
        return std::string(1, ' ').append(std::to_string(c.value()));
    }
    // One of each drawing operation, with fractions where handlers make them.
    void draw()
    {
        // Sets the fore colour first: the text, and the arc that names no colour of its own, come
        // out "#0000FF" in the dump, and the screen's "foreColor" reads "#0000FF".
        setForeColor(0x0000FF);
        // A text and a number: the dump shows them as "Hola" and " 7 " and the line they make as
        // "Hola 7".
        printAt(100.5, 200.25, {"Hola", 7});
        // Fractional ends stay as drawn (30.5) while whole ones print without a fraction.
        line(10, 20, 30.5, 40, 0x00FF00);
        // Its own colour, red, is kept instead of the fore colour.
        box(1000, 1000, 1200.75, 1100, 0xFF0000);
        // The last operation: the dump then shows currentX 500 and currentY 600, the arc's centre.
        arc(500, 600, 250, 0, 1.5);
    }
    // "Fast@0.2": the timer and the clock's seconds when it ticked.
    void tick(const char* name)
    {
        // The scripted clock: `clock 0:0:0` sets it to zero, so Fast's first tick reads 0.2, and
        // past 86399.8 it wraps to 0.0.
        const double seconds = runtime().services().secondsSinceMidnight();
        print({std::string(name) + "@" + text(QString::number(seconds, 'f', 1))});
    }
};

// Asks on every activation; "Repetir" hides and shows the screen, so it asks again.
class Asker final : public Screen {
public:
    // A titled window at 600, 600 twips that prompts each time it becomes active.
    explicit Asker(Runtime& rt) : Screen(rt, kAsker)
    {
        // Each activation prompts, so hiding and showing again asks again, and a second answer in
        // the queue is taken by the second prompt.
        onActivate([this] {
            // Fields in the order prompt, title, default, x, y, matching askerPrompt's JSON:
            // "Introduzca el año", "Asker", "1997", 1200, 2400.
            const PromptRequest request{"Introduzca el año", "Asker", "1997", 1200, 2400};
            const QString answer = runtime().services().inputPrompt(request);
            // Prints the answer to the screen; the events tests read it from the prompt event
            // instead.
            print({text(answer)});
        });
        // Hide and show in that order re-activate the screen, which raises a fresh activate event
        // and prompt.
        on("Again", [this] {
            hide();
            show();
        });
    }
};

// What one run gave: every JSON line the driver wrote, in order, and its exit status.
struct Outcome {
    QStringList lines;
    // -1 until the run sets it; the tests expect 0 after a run that went on, 2 after a bad line.
    int status = -1;
};

// Runs a script (lines separated by \n) in a fresh application started at `startScreen`.
Outcome runScript(const QString& script, ScreenName startScreen = kProbeName)
{
    // The scripted services answer prompts, messages, beeps, the clock and printing for the run;
    // the driver is given them too.
    ScriptedServices services;
    Runtime runtime(services);
    // The real screens first, then the two test screens; each factory makes a fresh screen
    // whenever the runtime creates one, so a closed Asker loads again.
    registerAllScreens(runtime);
    runtime.add(kProbe, [](Runtime& rt) { return std::make_unique<Probe>(rt); });
    runtime.add(kAsker, [](Runtime& rt) { return std::make_unique<Asker>(rt); });
    // Filled by `collect` as the driver writes lines.
    Outcome out;
    const auto collect = [&](std::string_view line) { out.lines << qs(line); };
    // The start screen is only loaded when the script says `start`, so lines before it run with no
    // screen made.
    ScriptDriver driver(runtime, services, collect, startScreen);
    // A script ending in "\n" gives an empty last line, which the driver counts and skips; a false
    // from feed means a bad line, and nothing after it runs.
    for (const QString& line : script.split('\n'))
        if (!driver.feed(text(line)))
            break;
    // 0 when every line was accepted, 2 after a bad one.
    out.status = driver.exitStatus();
    return out;
}

// On bad JSON or a non-object it warns and gives an empty object, so the test fails on a missing
// field rather than crashing.
QJsonObject parse(const QString& line)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qWarning("not a JSON object: %s", qPrintable(line));
    return doc.object();
}

// The last line that answers a `dump`.
QJsonObject lastDump(const Outcome& out)
{
    // From the end backwards, so the last dump wins; only dumps begin with {"screen", while events
    // begin with "event", state with "active" and shots with "shot".
    for (auto it = out.lines.crbegin(); it != out.lines.crend(); ++it)
        if (it->startsWith(QLatin1String("{\"screen\"")))
            return parse(*it);
    return {};
}

QJsonObject controlIn(const QJsonObject& dump, const QString& name)
{
    // The first control of that name in the dump's list; array members share a name ("gg"), so
    // this reaches the first of them.
    for (const QJsonValue& c : dump.value("controls").toArray())
        if (c.toObject().value("name").toString() == name)
            return c.toObject();
    return {};
}

// The texts of the message events, in order; every other line is skipped.
QStringList messages(const Outcome& out)
{
    QStringList texts;
    for (const QString& line : out.lines)
        if (const QJsonObject e = parse(line); e.value("event") == QLatin1String("message"))
            texts << e.value("text").toString();
    return texts;
}

// The events Probe and Asker raise, exactly as the driver writes them.
const QString kLoadProbe = R"({"event":"load","screen":"Probe"})";
const QString kLoadAsker = R"({"event":"load","screen":"Asker"})";
const QString kActivateAsker = R"({"event":"activate","screen":"Asker"})";
// The answer to any command after the application ends, except `state`, `dump` and `shot`, which
// still answer.
const QString kEnded = R"({"error":"ended"})";

// `answerJson` is already JSON (a quoted string or null); `queued` tells whether an answer was
// waiting when the prompt came, and is false when it was cancelled for want of one.
QString askerPrompt(const QString& answerJson, bool queued)
{
    return QStringLiteral(R"({"event":"prompt","title":"Asker","prompt":"Introduzca el año","default":"1997",)"
                          R"("x":1200,"y":2400,"answer":%1,"queued":%2})")
        .arg(answerJson, queued ? "true" : "false");
}

}  // namespace

// Each case runs whole scripts through runScript and compares the lines; the `_data` slots give
// the rows.
class TestScript : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The application set up once for every case.
    void initTestCase() { setUpApplication(*qApp); }

    void events_data();
    void events();

    void errors_data();
    void errors();

    void notClickable_data();
    void notClickable();

    void clicks_data();
    void clicks();
    void covered_data();
    void covered();

    void ticks_data();
    void ticks();

    // The start screen's own cases run from screens::kStart rather than Probe.
    void startScreenTitlesMove();
    void wholeNumbers_data();
    void wholeNumbers();
    void startScreenMenu();
    void dumpOfScreenNeverCreated();

    void dumpControls_data();
    void dumpControls();

    void dumpScreen();
    void shot();
    void printing();

    void program_data();
    void program();
};

// Whole runs compared line for line: the events, their order, their fields in the
// protocol's order, and the answers of the input commands.
void TestScript::events_data()
{
    // Script, the exact lines expected, and the screen `start` opens.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<ScreenName>("start");

    // Written once, when a handler ends the application.
    const QString endEvent = R"({"event":"end"})";
    // Label19 ends at once; the four commands after it (click, answer, wait, start) each get the
    // ended error, and `state` still answers with "ended":true and nothing visible.
    QTest::newRow("start screen: load, then Salir ends; later input is refused")
        << "start\nclick Form1.Label19\nclick Form1.Label18\nanswer x\nwait 100\nstart\nstate"
        << QStringList{R"({"event":"load","screen":"Form1"})",        endEvent, kEnded, kEnded, kEnded, kEnded,
                       R"({"active":null,"visible":[],"ended":true})"}
        << screens::kStart;
    // The answer is queued before the click; the click shows Asker, whose activation prompts and
    // takes "1612" with "queued":true, and `state` finds Asker active.
    QTest::newRow("queued answer, taken by the activation that the click queued")
        << "start\nanswer 1612\nclick Probe.Open\nstate"
        << QStringList{kLoadProbe, kLoadAsker, kActivateAsker, askerPrompt(R"("1612")", true),
                       R"({"active":"Asker","visible":["Asker","Probe"],"ended":false})"}
        << kProbeName;
    // A queued cancel answers null but still counts as queued.
    QTest::newRow("queued cancel") << "start\ncancel\nclick Probe.Open"
                                   << QStringList{kLoadProbe, kLoadAsker, kActivateAsker, askerPrompt("null", true)}
                                   << kProbeName;
    // With nothing in the queue the prompt is cancelled: null answer, "queued":false.
    QTest::newRow("no queued answer: cancelled, not queued")
        << "start\nclick Probe.Open" << QStringList{kLoadProbe, kLoadAsker, kActivateAsker, askerPrompt("null", false)}
        << kProbeName;
    // Answers given before `start` still queue, and are taken first in, first out: "uno" by the
    // first activation, "dos" by the one Repetir causes.
    QTest::newRow("answers are taken in order; Repetir asks again")
        << "answer uno\nanswer dos\nstart\nclick Probe.Open\nclick Asker.Again"
        << QStringList{kLoadProbe,     kLoadAsker,
                       kActivateAsker, askerPrompt(R"("uno")", true),
                       kActivateAsker, askerPrompt(R"("dos")", true)}
        << kProbeName;
    // An empty answer is the string "" and not null, so it differs from a cancel.
    QTest::newRow("empty answer") << "start\nanswer\nclick Probe.Open"
                                  << QStringList{kLoadProbe, kLoadAsker, kActivateAsker, askerPrompt(R"("")", true)}
                                  << kProbeName;
    // One blank after `answer` separates it; the rest is kept as typed, its leading blank, quotes,
    // tab, backslash and trailing blank included, and escaped in the event.
    QTest::newRow("answer verbatim after one blank, escaped in JSON")
        << "start\nanswer  a, \"b\"\t\\c \nclick Probe.Ask"
        << QStringList{kLoadProbe,
                       R"({"event":"prompt","title":"Prueba","prompt":"¿Nombre?","default":"Ana",)"
                       R"("x":null,"y":null,"answer":" a, \"b\"\t\\c ","queued":true})"}
        << kProbeName;
    // Beep first, then the message, as the handler calls them.
    QTest::newRow("beep and message") << "start\nclick Probe.Noise"
                                      << QStringList{kLoadProbe, R"({"event":"beep"})",
                                                     R"({"event":"message","text":"Hecho"})"}
                                      << kProbeName;
    // The failure prints one event and the status stays 0; the next click still runs its handler.
    QTest::newRow("untrapped failure; the run goes on")
        << "start\nclick Probe.Fail\nclick Probe.Note"
        << QStringList{kLoadProbe,
                       R"({"event":"failure","screen":"Probe","handler":"Fail_Click","kind":"division by zero"})",
                       R"({"event":"message","text":"Note"})"}
        << kProbeName;
    // Escape clicks Salir, the cancel button, which ends the application; the Enter after it is
    // refused with the ended error.
    QTest::newRow("Escape clicks the cancel button")
        << "start\nkey Probe Escape\nkey Probe Enter" << QStringList{kLoadProbe, endEvent, kEnded} << kProbeName;
    // Space on the check box toggles it to 1; Enter on Ruido fires it (beep, then "Hecho"); Enter
    // on the text box gives no line at all.
    QTest::newRow("key on a control: it takes the focus as a click gives it, without the click")
        << "start\nkey Probe.Check1 Space\nkey Probe.Noise Enter\nkey Probe.Text1 Enter"
        << QStringList{kLoadProbe, R"({"event":"message","text":"Check1 1"})", R"({"event":"beep"})",
                       R"({"event":"message","text":"Hecho"})"}
        << kProbeName;
    // "Seguir" hides itself and "Salir": the hidden "Salir" must not keep the focus, or the
    // next Return on the program menu would end the application.
    QTest::newRow("Return on the menu after a click on Seguir ends nothing")
        << "start\nclick Form1.Label18\nkey Form1 Enter\nkey Form1 Space\nstate"
        << QStringList{R"({"event":"load","screen":"Form1"})",
                       R"({"active":"Form1","visible":["Form1"],"ended":false})"}
        << screens::kStart;
    // After Volver hides Asker, a key on it is refused as not clickable; no activation or prompt
    // follows, so the queued "b" stays unused.
    QTest::newRow("key on an inactive screen activates it first")
        << "start\nanswer a\nclick Probe.Open\nclick Asker.Back\nanswer b\nkey Asker Enter"
        << QStringList{kLoadProbe, kLoadAsker, kActivateAsker, askerPrompt(R"("a")", true),
                       R"({"error":"not clickable","target":"Asker"})"}
        << kProbeName;
    // `close` on a titled window destroys it: the dump reports "created":false, and the next Abrir
    // loads it again and takes the next answer.
    QTest::newRow("close destroys the titled window; it loads again")
        << "start\nanswer a\nclick Probe.Open\nclose Asker\ndump Asker\nanswer b\nclick Probe.Open"
        << QStringList{kLoadProbe,
                       kLoadAsker,
                       kActivateAsker,
                       askerPrompt(R"("a")", true),
                       R"({"screen":"Asker","created":false})",
                       kLoadAsker,
                       kActivateAsker,
                       askerPrompt(R"("b")", true)}
        << kProbeName;
    // Probe's design asks for no window kind, unlike Asker's Titled one, so minimize and close are
    // refused with their script line numbers, and the run goes on.
    QTest::newRow("window buttons only where the window has them")
        << "start\nminimize Probe\nclose Probe\nstate"
        << QStringList{kLoadProbe, R"({"error":"not offered","target":"Probe","line":2})",
                       R"({"error":"not offered","target":"Probe","line":3})",
                       R"({"active":"Probe","visible":["Probe"],"ended":false})"}
        << kProbeName;
    // The second start is reported with its line, yet like every row here the run ends with status
    // 0.
    QTest::newRow("start twice") << "start\nstart" << QStringList{kLoadProbe, R"({"error":"already started","line":2})"}
                                 << kProbeName;
}

// Every line must match in content and order, and status 0 shows that none of these rows' errors
// stops a run.
void TestScript::events()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    QFETCH(ScreenName, start);
    const Outcome out = runScript(script, start);
    QCOMPARE(out.lines, expected);
    QCOMPARE(out.status, 0);
}

// A bad line prints one error naming it and ends the run with status 2: nothing after it
// runs (the `state` that follows would print).
void TestScript::errors_data()
{
    // `badLines` may hold several lines; only the last must fail.
    QTest::addColumn<QString>("badLines");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown command") << "frobnicate Probe"
                                     << "unknown command: frobnicate";
    // Command words match exactly: "Click" is not "click".
    QTest::newRow("command words are exact") << "Click Probe"
                                             << "unknown command: Click";
    QTest::newRow("unknown screen") << "click Form99.Label1"
                                    << "unknown screen: Form99";
    QTest::newRow("unknown screen in dump") << "dump Form99"
                                            << "unknown screen: Form99";
    QTest::newRow("unknown control") << "click Probe.Nothing"
                                     << "unknown control: Probe.Nothing";
    // Probe's "gg" has members 0 and 1 only.
    QTest::newRow("unknown index") << "click Probe.gg(2)"
                                   << "unknown index: Probe.gg(2)";
    QTest::newRow("index on a single control") << "click Probe.Note(0)"
                                               << "unknown index: Probe.Note(0)";
    // A control array needs an index; the message tells why.
    QTest::newRow("array without index") << "click Probe.gg"
                                         << "unknown index: Probe.gg is a control array";
    QTest::newRow("malformed index") << "click Probe.gg(x)"
                                     << "malformed number";
    QTest::newRow("unknown item") << "select Probe.List1 cuatro"
                                  << "unknown item of Probe.List1: cuatro";
    // The trailing blank stays part of the item, so "uno " is not "uno".
    QTest::newRow("item text is verbatim") << "select Probe.List1 uno "
                                           << "unknown item of Probe.List1: uno ";
    QTest::newRow("select on a text box") << "select Probe.Text1 uno"
                                          << "not a list box";
    QTest::newRow("type into a label") << "type Probe.Note hola"
                                       << "not a text box";
    // `wait` takes whole milliseconds from 0 up to a day, 86400000; fractions, negatives and
    // anything longer are refused.
    QTest::newRow("wait with a fraction") << "wait 1.5"
                                          << "malformed number: 1.5";
    QTest::newRow("negative wait") << "wait -100"
                                   << "malformed number: -100";
    QTest::newRow("wait longer than a day") << "wait 86400001"
                                            << "malformed number: 86400001";
    QTest::newRow("seed in exponent form") << "seed 1e3"
                                           << "malformed number: 1e3";
    // `clock` wants hours, minutes and seconds, and stops at 23:59:59; single digits are fine (the
    // ticks test uses 0:0:0).
    QTest::newRow("clock past the last second") << "clock 24:00:00"
                                                << "malformed number: time 24:00:00";
    QTest::newRow("clock without seconds") << "clock 12:30"
                                           << "malformed number: time 12:30";
    QTest::newRow("answer after a fraction of a millisecond") << "answerafter 1.5 x"
                                                              << "malformed number: 1.5";
    QTest::newRow("answer after no time given") << "answerafter"
                                                << "missing MS after answerafter";
    // `scale` accepts 1 to 4; the shot test uses 2.
    QTest::newRow("scale beyond 4") << "scale 5"
                                    << "malformed number: 5";
    QTest::newRow("scale 0") << "scale 0"
                             << "malformed number: 0";
    QTest::newRow("clickat with a word") << "clickat Probe 10 x"
                                         << "malformed number";
    QTest::newRow("unknown key") << "key Probe F13"
                                 << "unknown key: F13";
    QTest::newRow("missing target") << "click"
                                    << "missing TARGET after click";
    QTest::newRow("extra words") << "wait 100 200"
                                 << "unexpected text after wait: 200";
    QTest::newRow("comments and blank lines are counted") << "# a comment\n\n   \nbogus"
                                                          << "unknown command: bogus";
    // Errors still stop a run after the application has ended.
    QTest::newRow("after the end, still an error") << "click Probe.Quit\nbogus"
                                                   << "unknown command: bogus";
}

void TestScript::errors()
{
    QFETCH(QString, badLines);
    QFETCH(QString, error);
    // Bad lines sit between `start` and `state`; if the run stopped, `state` never prints.
    const QString script = "start\n" + badLines + "\nstate";
    const Outcome out = runScript(script);
    // Status 2 marks a run stopped by a bad line.
    QCOMPARE(out.status, 2);
    QVERIFY(!out.lines.isEmpty());
    const QJsonObject last = parse(out.lines.last());
    // A prefix match, because some messages carry more text after it, as "malformed number" does.
    QVERIFY2(last.value("error").toString().startsWith(error), qPrintable(out.lines.last()));
    QCOMPARE(last.value("line").toInt(), int(script.count('\n')));  // the line before `state`
}

// A user cannot click what is not shown; the run goes on with status 0.
void TestScript::notClickable_data()
{
    // The script, and the target the refusal must name.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("target");

    // Label13 belongs to the menu, which shows only after Seguir (Label18).
    QTest::newRow("menu label hidden until Seguir") << "start\nclick Form1.Label13"
                                                    << "Form1.Label13";
    // Before `start` nothing is shown, so even the start screen's controls are refused.
    QTest::newRow("before start") << "click Form1.Label18"
                                  << "Form1.Label18";
    QTest::newRow("inside a hidden frame") << "start\nclick Probe.Buried"
                                           << "Probe.Buried";
    QTest::newRow("a shape") << "start\nclick Probe.Cover"
                             << "Probe.Cover";
    QTest::newRow("a timer") << "start\nclick Probe.Slow"
                             << "Probe.Slow";
    // A click never creates a screen: Asker was not opened, so its button is refused.
    QTest::newRow("screen never created") << "start\nclick Asker.Again"
                                          << "Asker.Again";
    // Volver hides Asker; a click on the hidden screen's own area is refused.
    QTest::newRow("hidden screen") << "start\nclick Probe.Open\nclick Asker.Back\nclick Asker"
                                   << "Asker";
    QTest::newRow("minimized screen") << "start\nclick Probe.Open\nminimize Asker\nclick Asker.Again"
                                      << "Asker.Again";
    QTest::newRow("type into a hidden frame") << "start\ntype Probe.Secret x"
                                              << "Probe.Secret";
    // 6000 is the screen's width, and a right edge belongs outside, as 1620 does for Note in the
    // clicks test.
    QTest::newRow("clickat off the client area") << "start\nclickat Probe 6000 10"
                                                 << "Probe";
    QTest::newRow("clickat above the client area") << "start\nclickat Probe 10 -1"
                                                   << "Probe";
}

void TestScript::notClickable()
{
    QFETCH(QString, script);
    QFETCH(QString, target);
    // `state` goes last, so the refusal is the line before it.
    const Outcome out = runScript(script + "\nstate");
    QCOMPARE(out.status, 0);
    QVERIFY(out.lines.size() >= 2);
    QCOMPARE(out.lines[out.lines.size() - 2], QStringLiteral(R"({"error":"not clickable","target":"%1"})").arg(target));
    // The refused click must not have made Asker; only scripts that pressed Abrir may show its
    // load.
    QVERIFY(!out.lines.contains(kLoadAsker) || script.contains("Probe.Open"));  // no screen created by it
    // `state` answered, so the run went on past the refusal.
    QVERIFY(parse(out.lines.last()).contains("active"));
}

// What each click reaches: clicks, selections and toggles run the handlers as a user's do.
void TestScript::clicks_data()
{
    // Commands after `start`, and the messages they must make, in order.
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QStringList>("said");

    // The index reaches the handler as its argument.
    QTest::newRow("a control array member") << "click Probe.gg(1)" << QStringList{"gg(1)"};
    QTest::newRow("the client area") << "click Probe" << QStringList{"Probe"};
    // Each click turns the box over: 1, then 0.
    QTest::newRow("a check box toggles") << "click Probe.Check1\nclick Probe.Check1"
                                         << QStringList{"Check1 1", "Check1 0"};
    // Option1 is on from the design, yet clicking it still runs its handler; Option2 then turns
    // on.
    QTest::newRow("an option button that is on clicks again")
        << "click Probe.Option1\nclick Probe.Option2" << QStringList{"Option1 1", "Option2 1"};
    // Choosing the item already chosen still runs the handler.
    QTest::newRow("select, and the selected item again") << "select Probe.List1 tres uno\nselect Probe.List1 tres uno"
                                                         << QStringList{"List1 tres uno", "List1 tres uno"};
    // Points in twips of the client area.
    QTest::newRow("clickat a label") << "clickat Probe 120 120" << QStringList{"Note"};
    // Note runs from 120 to 120 + 1500 = 1620, so 1620 is just outside and the screen gets the
    // click.
    QTest::newRow("clickat right edge belongs outside") << "clickat Probe 1620 120" << QStringList{"Probe"};
    // The shape (3900..5700 across) takes no clicks; the point lies inside Under (4000..5500
    // across, 2000..2800 down), so Under gets it.
    QTest::newRow("clickat through a shape to a label") << "clickat Probe 4100 2100" << QStringList{"Under"};
    // Inside the shape but past Under's right and bottom (5500, 2800), so it reaches the screen.
    QTest::newRow("clickat through a shape to the screen") << "clickat Probe 5600 2850" << QStringList{"Probe"};
    // Inner sits at 200, 400 in Frame1 at 120, 1900, so it covers 320..1120 across and 2300..2600
    // down; the fractional 400.5 is accepted and lands on it.
    QTest::newRow("clickat into a frame's control") << "clickat Probe 400.5 2350" << QStringList{"Inner"};
    // Inside Frame1 (120..2120, 1900..3100) but clear of Inner, so the frame itself answers.
    QTest::newRow("clickat a frame where it holds nothing") << "clickat Probe 1900 3000" << QStringList{"Frame1"};
    // The point lies in Frame2 and in its Buried label, but the frame is hidden, so neither
    // answers and the screen does.
    QTest::newRow("clickat a hidden frame") << "clickat Probe 2500 2350" << QStringList{"Probe"};
    // Right on Line1 (y 3300, from 100 to 5900): lines take no clicks.
    QTest::newRow("clickat a line") << "clickat Probe 3000 3300" << QStringList{"Probe"};
    // A click on a list lands on the row in its middle, as a user's does.
    QTest::newRow("click on a list picks the row in its middle") << "click Probe.List1" << QStringList{"List1 dos"};
    // A double click runs the Click handler twice.
    QTest::newRow("dblclick: a label takes two clicks") << "dblclick Probe.gg(0)" << QStringList{"gg(0)", "gg(0)"};
    QTest::newRow("dblclick: a check box turns over twice")
        << "dblclick Probe.Check1" << QStringList{"Check1 1", "Check1 0"};
    QTest::newRow("dblclick on the client area") << "dblclick Probe" << QStringList{"Probe", "Probe"};
}

// No click reaches what another screen covers whole: Asker (600, 600, 3000 x 2000 twips) lies
// over the list (1800, 1100, 1500 x 600) but not over the whole text box or the screen.
void TestScript::covered_data()
{
    // The command after Asker opens, and the exact refusal, or empty where no refusal may appear.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");

    // Each refusal names the target and the screen in front.
    const QString byAsker = QStringLiteral(R"({"error":"covered","target":"%1","by":"Asker"})");
    QTest::newRow("click") << "click Probe.List1" << byAsker.arg("Probe.List1");
    QTest::newRow("select") << "select Probe.List1 uno" << byAsker.arg("Probe.List1");
    QTest::newRow("dblclick") << "dblclick Probe.List1" << byAsker.arg("Probe.List1");
    // 2000, 1200 lies within Asker's 600..3600 across and 600..2600 down, so the target named is
    // the screen.
    QTest::newRow("clickat") << "clickat Probe 2000 1200" << byAsker.arg("Probe");
    // Text1 runs 120..1620 across; Asker starts at 600, so part of it is still bare.
    QTest::newRow("partly covered: the click goes through") << "click Probe.Text1" << QString();
    QTest::newRow("the screen's area, partly covered") << "click Probe" << QString();
    // A minimised Asker covers nothing, so the list answers again.
    QTest::newRow("minimised, the window covers nothing") << "minimize Asker\nclick Probe.List1" << QString();
}

void TestScript::covered()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    // Abrir shows Asker over Probe; with no answer queued its prompt is cancelled.
    const Outcome out = runScript("start\nclick Probe.Open\n" + command + "\nstate");
    QCOMPARE(out.status, 0);
    QVERIFY(out.lines.size() >= 2);
    if (answer.isEmpty()) {
        // No line of the run may mention "covered".
        QVERIFY2(!out.lines.join('\n').contains("covered"), qPrintable(out.lines.join('\n')));
    } else {
        QCOMPARE(out.lines[out.lines.size() - 2], answer);
        // A refused click leaves Asker the active screen.
        QCOMPARE(parse(out.lines.last()).value("active").toString(), QStringLiteral("Asker"));
    }
}

void TestScript::clicks()
{
    QFETCH(QString, commands);
    QFETCH(QStringList, said);
    // Every row starts Probe first.
    const Outcome out = runScript("start\n" + commands);
    QCOMPARE(out.status, 0);
    // Only message events are compared; beeps and loads are ignored here.
    QCOMPARE(messages(out), said);
}

// Ticks run in virtual time order, each timer keeping its own phase; Slow (300 ms) was
// started before Fast (200 ms), so it goes first at 600 ms. Probe was made at 00:00:00.
void TestScript::ticks_data()
{
    // The waits after `start`, and the stamps expected in order.
    QTest::addColumn<QString>("waits");
    QTest::addColumn<QStringList>("ticks");

    // Fast at 200, 400, 600; Slow at 300, 600; at 600 both are due and Slow, started first, goes
    // first.
    const QStringList upTo700{"Fast@0.2", "Slow@0.3", "Fast@0.4", "Slow@0.6", "Fast@0.6"};
    QTest::newRow("one wait") << "wait 700" << upTo700;
    // 250 + 450 = 700: splitting the wait changes nothing, each timer keeping its phase.
    QTest::newRow("split waits keep the phase") << "wait 250\nwait 450" << upTo700;
    QTest::newRow("many small waits") << "wait 100\nwait 100\nwait 100\nwait 100\nwait 100\nwait 100\nwait 100"
                                      << upTo700;
    // A tick due exactly at the wait's end runs within it.
    QTest::newRow("a tick due at the end of the wait runs") << "wait 200" << QStringList{"Fast@0.2"};
    // The prompt holds for 700 ms of virtual time; the ticks run meanwhile, and the handler prints
    // "x" after them.
    QTest::newRow("ticks under a prompt answered later, then the handler goes on")
        << "answerafter 700 x\nclick Probe.Ask" << upTo700 + QStringList{"x"};
    QTest::newRow("a prompt answered later, then a wait")
        << "answerafter 250 x\nclick Probe.Ask\nwait 450"
        << QStringList{"Fast@0.2", "x", "Slow@0.3", "Fast@0.4", "Slow@0.6", "Fast@0.6"};
    // 0 + 199 = 199 ms, short of Fast's first tick at 200.
    QTest::newRow("no time, no tick") << "wait 0\nwait 199" << QStringList{};
    // 23:59:59.8 + 0.2 s is midnight.
    QTest::newRow("clock wraps at midnight")
        << "clock 23:59:59\nwait 1000" << QStringList{"Fast@86399.2", "Slow@86399.3", "Fast@86399.4", "Slow@86399.6",
                                                      "Fast@86399.6", "Fast@86399.8", "Slow@86399.9", "Fast@0.0"};
}

void TestScript::ticks()
{
    QFETCH(QString, waits);
    QFETCH(QStringList, ticks);
    // The clock is set before `start` so the stamps count from zero; the final dump carries
    // everything printed.
    const Outcome out = runScript("clock 0:0:0\nstart\n" + waits + "\ndump Probe");
    QCOMPARE(out.status, 0);
    QStringList seen;
    // The drawn "Hola" and " 7 " are also in "printed"; keeping only stamps and "x" leaves the
    // ticks and answers.
    for (const QJsonValue& op : lastDump(out).value("printed").toArray())
        if (const QString t = op.toObject().value("text").toString(); t.contains('@') || t == "x")
            seen << t;
    QCOMPARE(seen, ticks);
}

// The start screen's four 100 ms timers: after 100 ms each title has made its first step,
// 100 twips right and 1000 down.
void TestScript::startScreenTitlesMove()
{
    const Outcome out = runScript("start\ndump Form1\nwait 99\ndump Form1\nwait 1\ndump Form1", screens::kStart);
    QCOMPARE(out.status, 0);
    QCOMPARE(out.lines.size(), 4);
    const QJsonObject before = parse(out.lines[1]), early = parse(out.lines[2]), after = parse(out.lines[3]);
    for (const char* title : {"Label12", "Label14", "Label15", "Label16"}) {
        const QJsonObject b = controlIn(before, title), e = controlIn(early, title), a = controlIn(after, title);
        // At 99 ms no title has moved.
        QCOMPARE(e.value("left").toDouble(), b.value("left").toDouble());
        // At 100 ms each has made exactly one step.
        QCOMPARE(a.value("left").toDouble(), b.value("left").toDouble() + 100);
        QCOMPARE(a.value("top").toDouble(), b.value("top").toDouble() + 1000);
    }
}

// Whole numbers are written with all their digits, however large: never in exponent form,
// never with a fraction. Others keep their shortest form, which may have an exponent.
void TestScript::wholeNumbers_data()
{
    // The script, the start screen, and substrings the last dump must hold.
    QTest::addColumn<QString>("script");
    QTest::addColumn<ScreenName>("start");
    QTest::addColumn<QStringList>("written");
    // The ints and 1e20 are written whole, and 1e15 + 0.5 with its half.
    QTest::newRow("drawn far away: 1e20, 1e300 and 1e15 and a half")
        << "start\nclick Probe.Far\ndump Probe"
        << kProbeName
        // The double nearest 1e300 is written exactly: 301 digits, which read back to it.
        << QStringList{R"({"op":"line","x1":-100000,"y1":100000000000000000000,"x2":123456789012345,)"
                       R"("y2":-1000000000000000052504760255204420248704468581108159154915854115)",
                       R"("x2":1000000000000000.5,)"};
    // 5e-08 keeps its exponent, being no whole number, while -2.5e20 + 0.5 rounds to a whole
    // double and is written in full.
    QTest::newRow("fractions keep their shortest form")
        << "start\nclick Probe.Far\ndump Probe" << kProbeName
        << QStringList{R"({"op":"line","x1":5e-08,"y1":-250000000000000000000,)"};
}

void TestScript::wholeNumbers()
{
    QFETCH(QString, script);
    QFETCH(ScreenName, start);
    QFETCH(QStringList, written);
    const Outcome out = runScript(script, start);
    QCOMPARE(out.status, 0);
    // The dump is the last line the script produced.
    const QString dump = out.lines.last();
    QVERIFY2(!parse(dump).isEmpty(), qPrintable(dump));
    for (const QString& text : written)
        QVERIFY2(dump.contains(text), qPrintable(text));
    // Exponents of the form e- stay allowed (5e-08), but no whole number may be written with "e+".
    QVERIFY2(!dump.contains(QLatin1String("e+")), "a number in exponent form");
}

// The worked example of the documentation: "Seguir" replaces the titles by the menu.
void TestScript::startScreenMenu()
{
    // Label18 is "Seguir"; the dump after it shows the menu.
    const Outcome out = runScript("start\nclick Form1.Label18\ndump Form1", screens::kStart);
    QCOMPARE(out.status, 0);
    const QJsonObject dump = lastDump(out);
    // Form1 is still the active screen.
    QCOMPARE(dump.value("active").toBool(), true);
    for (const char* hidden : {"Label12", "Label18", "Label19"})
        QCOMPARE(controlIn(dump, hidden).value("shown").toBool(), false);
    for (const char* menu : {"Label13", "Label2", "Label3", "Label4", "Label5"})
        QCOMPARE(controlIn(dump, menu).value("shown").toBool(), true);
    // The menu's first entry carries this caption.
    QCOMPARE(controlIn(dump, "Label2").value("caption").toString(), QStringLiteral("Fechario"));
}

// `dump` never creates a screen, before or after the start.
void TestScript::dumpOfScreenNeverCreated()
{
    // Dumps before `start` print no load either; the only load is Probe's own, from `start`.
    const Outcome out = runScript("dump Form1\ndump Asker\nstart\ndump Asker\nstate", kProbeName);
    QCOMPARE(out.lines,
             (QStringList{R"({"screen":"Form1","created":false})", R"({"screen":"Asker","created":false})", kLoadProbe,
                          R"({"screen":"Asker","created":false})",
                          R"({"active":"Probe","visible":["Probe"],"ended":false})"}));
}

// Each control kind with its fields, exactly and in order, after a user changed them.
void TestScript::dumpControls_data()
{
    // One substring of the final dump per row.
    QTest::addColumn<QString>("expected");

    // The fields every control has, then those of its kind.
    const QString common = R"({"name":"%1","index":%2,"kind":"%3","visible":true,"shown":%4,)"
                           R"("left":%5,"top":%6,"width":%7,"height":%8,)";
    // `place` holds "left top width height" separated by blanks; such controls all show.
    const auto control = [&](const char* name, const char* kind, const char* place) {
        const QStringList p = QString::fromLatin1(place).split(' ');
        return common.arg(name, "null", kind, "true", p[0], p[1], p[2], p[3]);
    };
    // The default colours of every control with a caption.
    const QString faces = R"("foreColor":"#000000","backColor":"#C0C0C0")";

    QTest::newRow("label") << control("Note", "Label", "120 120 1500 300") + R"("caption":"Hola",)" + faces + "}";
    QTest::newRow("button") << control("Ask", "CommandButton", "120 600 1215 375") + R"("caption":"Preguntar",)" + faces
            + "}";
    // One blank after the target separates it; the text keeps its leading blank and both blanks
    // between the words.
    QTest::newRow("text box typed with blanks")
        << control("Text1", "TextBox", "120 1100 1500 300") + R"("text":" hola  mundo"})";
    QTest::newRow("list box with its selection")
        << control("List1", "ListBox", "1800 1100 1500 600") + R"("text":"tres uno","items":["uno","dos","tres uno"]})";
    // A check box's value is a number (1), unlike an option button's, which is true or false.
    QTest::newRow("check box ticked") << control("Check1", "CheckBox", "3500 1100 1000 255") + R"("caption":"Sí",)"
            + faces + R"(,"value":1})";
    // Clicking Option2 turned Option1 off.
    QTest::newRow("option button turned off") << control("Option1", "OptionButton", "3500 1400 1000 255")
            + R"("caption":"A",)" + faces + R"(,"value":false})";
    QTest::newRow("option button turned on")
        << control("Option2", "OptionButton", "3500 1700 1000 255") + R"("caption":"B",)" + faces + R"(,"value":true})";
    QTest::newRow("frame") << control("Frame1", "Frame", "120 1900 2000 1200") + R"("caption":"Marco",)" + faces + "}";
    // Buried's own flag is on, but its frame is hidden, so it is not shown.
    QTest::newRow("control of a hidden frame: visible but not shown")
        << common.arg("Buried", "null", "Label", "false", "100", "400", "800", "300") + R"("caption":"Enterrado",)"
            + faces + "}";
    QTest::newRow("shape") << control("Cover", "Shape", "3900 1900 1800 1000")
            + R"("borderColor":"#0000FF","backColor":"#FFFFFF"})";
    // Left and width come from the ends, 100 to 5900, giving 5800 wide and 0 high; x1, y1, x2, y2
    // keep the design's order.
    QTest::newRow("line: bounding box, then its ends") << control("Line1", "Line", "100 3300 5800 0")
            + R"("x1":5900,"y1":3300,"x2":100,"y2":3300,"borderColor":"#FF0000"})";
    // Timers have no place, so all four are 0.
    QTest::newRow("timer") << control("Slow", "Timer", "0 0 0 0") + R"("interval":300})";
    // The second member of "gg", with its index 1.
    QTest::newRow("array member") << common.arg("gg", "1", "Label", "true", "5000", "100", "300", "300")
            + R"("caption":"1",)" + faces + "}";
}

void TestScript::dumpControls()
{
    QFETCH(QString, expected);
    // One run changes each control as a user would, and every row checks the same final dump.
    const Outcome out = runScript("start\ntype Probe.Text1  hola  mundo\nselect Probe.List1 tres uno\n"
                                  "click Probe.Check1\nclick Probe.Option2\ndump Probe");
    QCOMPARE(out.status, 0);
    QVERIFY2(out.lines.last().contains(expected), qPrintable(out.lines.last()));
}

// The screen's own fields and its printed output, with the fractions the handler made.
void TestScript::dumpScreen()
{
    // Asker opens with the queued "x", then is minimised; Probe's dump comes second to last,
    // Asker's last.
    const Outcome out = runScript("start\nanswer x\nclick Probe.Open\nminimize Asker\ndump Probe\ndump Asker");
    QCOMPARE(out.status, 0);
    const QString probe = out.lines[out.lines.size() - 2], asker = out.lines.last();
    // "foreColor" is blue because draw set it, and currentX and currentY are left at the arc's
    // centre; Probe is not active, since Asker is.
    QVERIFY2(probe.startsWith(R"({"screen":"Probe","created":true,"visible":true,"active":false,"left":0,"top":0,)"
                              R"("width":6000,"height":4000,"backColor":"#C0C0C0","foreColor":"#0000FF","caption":"",)"
                              R"("windowState":"normal","currentX":500,"currentY":600,"controls":[)"),
             qPrintable(probe));
    // Fractions stay as the handler gave them; text carries the font in use; the arc, drawn
    // without a colour, takes the fore colour.
    for (const char* op :
         {R"("printed":[{"op":"text","x":100.5,"y":200.25,"text":"Hola","color":"#0000FF",)"
          R"("font":"MS Sans Serif","size":8.25,"bold":false},{"op":"text",)",
          R"("text":" 7 ","color":"#0000FF",)",
          R"({"op":"line","x1":10,"y1":20,"x2":30.5,"y2":40,"color":"#00FF00"},)"
          R"({"op":"box","x1":1000,"y1":1000,"x2":1200.75,"y2":1100,"color":"#FF0000"},)"
          R"({"op":"arc","x":500,"y":600,"r":250,"a":0,"b":1.5,"color":"#0000FF"}],"lines":["Hola 7"]})"})
        QVERIFY2(probe.contains(QString::fromUtf8(op)), op);
    // A minimised window is still visible and active.
    QVERIFY2(asker.startsWith(R"({"screen":"Asker","created":true,"visible":true,"active":true,"left":600,"top":600,)"
                              R"("width":3000,"height":2000,"backColor":"#C0C0C0","foreColor":"#000000",)"
                              R"("caption":"Pregunta","windowState":"minimized",)"),
             qPrintable(asker));
}

// One pixel per 15 twips, times the scale; the image is the screen as it looks, and it still
// answers after the end.
void TestScript::shot()
{
    // The images are written into a temporary directory that goes away with the test.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString menu = dir.filePath("menu.png"), late = dir.filePath("late.png"), big = dir.filePath("big.png");
    const Outcome out = runScript(QStringLiteral("start\nclick Form1.Label18\nshot Form1 %1\nclick Form1.Label5\n"
                                                 "shot Form1 %2\nshot Asker %2\nscale 2\nshot Form1 %3")
                                      .arg(menu, late, big),
                                  screens::kStart);
    QCOMPARE(out.status, 0);
    QCOMPARE(out.lines[1], QStringLiteral(R"({"shot":"Form1","file":"%1","width":644,"height":465})").arg(menu));
    // Label5 on the menu ends the application.
    QCOMPARE(out.lines[2], QStringLiteral(R"({"event":"end"})"));
    // After the end the screen can still be shot.
    QCOMPARE(out.lines[3], QStringLiteral(R"({"shot":"Form1","file":"%1","width":644,"height":465})").arg(late));
    QCOMPARE(out.lines[4], QStringLiteral(R"({"error":"never created","screen":"Asker","line":6})"));
    // Scale 2 doubles both sides: 1288 x 930.
    QCOMPARE(out.lines[5], QStringLiteral(R"({"shot":"Form1","file":"%1","width":1288,"height":930})").arg(big));
    const QImage image(menu);
    QCOMPARE(image.size(), QSize(644, 465));
    // "Seguir" took the picture away: the corner shows the navy background.
    QCOMPARE(image.pixel(2, 2) & 0xFFFFFF, QRgb(kNavy));
    QCOMPARE(QImage(big).size(), QSize(1288, 930));
}

// Pages go into the printer directory, or a fresh temporary one, as absolute paths.
void TestScript::printing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pages = dir.filePath("pages");
    // `printer` comes before `start`; each press of "Imprimir" writes one page.
    const Outcome out = runScript(QStringLiteral("printer %1\nstart\nclick Probe.Print\nclick Probe.Print").arg(pages));
    QCOMPARE(out.status, 0);
    for (int page = 1; page <= 2; ++page) {
        // Numbered from 1 with three digits: page-001.png, page-002.png.
        const QString file = QStringLiteral("%1/page-%2.png").arg(pages).arg(page, 3, 10, QLatin1Char('0'));
        QCOMPARE(out.lines[page], QStringLiteral(R"({"event":"print","screen":"Probe","file":"%1"})").arg(file));
        // 6000 / 15 = 400 and 4000 / 15 = 266.67, rounded to 267.
        QCOMPARE(QImage(file).size(), QSize(400, 267));  // 6000 x 4000 twips, rounded to whole pixels
    }

    // With no printer directory given, the page lands in a fresh temporary one.
    const Outcome unset = runScript("start\nclick Probe.Print");
    const QString file = parse(unset.lines.last()).value("file").toString();
    QVERIFY2(QFileInfo(file).isAbsolute() && QFileInfo::exists(file), qPrintable(file));
    // That directory is not removed by the run, so the test removes it.
    QDir(QFileInfo(file).absolutePath()).removeRecursively();
}

// The program itself: a script file or standard input, only JSON on standard output.
void TestScript::program_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("lines");

    // The comment line prints nothing: the load and the dump make 2 lines.
    QTest::newRow("file, every command ran") << true << "start\n# the menu\nclick Form1.Label18\ndump Form1\n"
                                             << 0 << 2;
    // The load, the first state and the error make 3 lines; the state after "bogus" never runs,
    // and the status is 2.
    QTest::newRow("standard input, bad line") << false << "start\nstate\nbogus\nstate\n" << 2 << 3;
    // The last line is still run without an end of line.
    QTest::newRow("standard input, no end of line at the end") << false << "state" << 0 << 1;
}

void TestScript::program()
{
    QFETCH(bool, fromFile);
    QFETCH(QString, script);
    QFETCH(int, status);
    QFETCH(int, lines);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess process;
    QStringList args;
    if (fromFile) {
        QFile file(dir.filePath("script.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        args << file.fileName();
    }
    // The macro names the program to run; with no argument it reads the script from standard
    // input.
    process.start(QStringLiteral(TABULON_SCRIPT_PROGRAM), args);
    QVERIFY(process.waitForStarted());
    // In the standard-input rows the script is written only after the program has started.
    if (!fromFile)
        process.write(script.toUtf8());
    // Ends standard input, so a program reading it sees the script's end instead of waiting for
    // more.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    // Output ends in a newline, so splitting gives one empty piece after the last line: the count
    // is lines + 1.
    const QList<QByteArray> out = process.readAllStandardOutput().split('\n');
    QCOMPARE(out.size(), lines + 1);
    QVERIFY(out.last().isEmpty());
    for (qsizetype i = 0; i < lines; ++i) {
        QJsonParseError error{};
        // Each line on standard output must be one JSON object, and nothing else may be printed
        // there.
        QVERIFY2(QJsonDocument::fromJson(out[i], &error).isObject(), out[i].constData());
    }
}

QTEST_MAIN(TestScript)
#include "test_script.moc"
