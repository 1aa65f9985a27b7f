// Fechario's observations (Form29): the calendar rules the tools assume, how to type dates, and
// one worked answer per kind of prompt. Black bold text on the desktop's grey; "Indice" hides
// the screen before showing the index, so it cannot come back to the top by itself.
#include "runtime/screen_kit.h"

#include "names/calendar.h"
#include "runtime/runtime.h"

namespace tabulon {

namespace {

// A rule or typing instruction, centred.
constexpr ControlDesign rule(std::string_view name, std::string_view caption, int l, int t, int w, int h = 255)
{
    return label(name, caption, l, t, w, h).centred().font(kSansBold);
}

// A worked example: the question at the left, its typed answer right-aligned beside it.
constexpr ControlDesign question(std::string_view name, std::string_view caption, int top, int width)
{
    return label(name, caption, 1140, top, width, 255).font(kSansBold);
}
constexpr ControlDesign answer(std::string_view name, std::string_view caption, int left, int top, int width)
{
    return label(name, caption, left, top, width, 255).rightAligned().font(kSansBold);
}

// clang-format off
constexpr ControlDesign kControls[] = {
    rule("Label1", "El calendario 'Romano' actual sustituyó al 'Juliano' el viernes 15 de Octubre de 1.582", 300, 840,
         9015, 375),
    rule("Label3", "Tenga en cuenta que Abril, Junio, Septiembre y Noviembre no pueden tener 31 días", 300, 1200, 9015),
    rule("Label4", "Febrero no puede tener ni 31 ni 30, y sólo puede tener 29 los años bisiestos (múltiplos de 4)", 300,
         1440, 9015),
    rule("Label5", "Aunque lo parezcan, no son bisiestos 1.700, 1800, 1900, 2100, 2200, 2300, 2500, ...", 300, 1680,
         9015),
    rule("Label6", "ni ningún otro múltiplo de 100 que no lo sea de 400", 300, 1920, 9015),
    rule("Label15", "Forma de introducir los datos (es imprescindible que lo haga meticulosamente):", 1140, 2280, 7575)
        .font(kSansBoldUnderlined),
    rule("Label16", "Los días y meses, con dos cifras (el cero a la izquierda cuando sea necesario)", 1140, 2640, 7575),
    rule("Label17", "Los años, con cuatro cifras, sin el punto. Los días de la semana con una cifra del 1 al 7", 1020,
         2880, 7575),
    rule("Label18", "Separe los datos con una coma. Nunca pulse puntos ni espacios en blanco", 1140, 3120, 7575),
    question("Label7", "Hoja del calendario de Julio de 1.793 ", 3480, 5415),
    answer("Label11", "07,1793", 6540, 3480, 2175),
    question("Label20", "Día de la semana del 1 de Febrero de 1800", 3720, 5175),
    answer("Label21", "01,02,1800", 7140, 3720, 1575),
    question("Label8", "Días del 4 de Abril de 1.807 al 19 de Octubre de 1.901", 3960, 5415),
    answer("Label12", "04,04,1807,19,10,1901", 6540, 3960, 2175),
    question("Label9", "En qué años es martes el 12 de Marzo", 4200, 5415),
    answer("Label13", "12,03,2", 6540, 4200, 2175),
    question("Label22", "En qué fecha cayó la Pascua de 1.612", 4440, 5175),
    answer("Label23", "1612", 7470, 4440, 1215),
    question("Label24", "Qué meses tienen trece y martes o trece y viernes en el 2050", 4680, 5535),
    answer("Label25", "2050", 7470, 4680, 1215),
    question("Label10", "Para los días de la semana", 5040, 2535),
    answer("Label14", "Lun=1, Ma =2, Mié=3, Jue=4, Vie=5, Sáb=6, Dom=7", 3660, 5040, 5055),
    rule("Label19", "En cada ventana de introducción de datos encontrará la indicación correspondiente", 1110, 5400,
         7455),
    button("Command1", "Indice", 1126, 5880, 1215, 495).go(hide(screens::kCalendarObservations), show(screens::kCalendarIndex)),
    button("Command2", "Salir", 7486, 5880, 1215, 495).go(end()),
};
// clang-format on

constexpr ScreenDesign kDesign{
    .name = screens::kCalendarObservations,
    .left = 75,
    .top = -150,
    .width = 9600,
    .height = 6975,
    .title = "Observaciones de Fechario",
    .controls = kControls,
};

}  // namespace

void registerCalendarObservations(Runtime& runtime) { runtime.add(kDesign); }

}  // namespace tabulon
