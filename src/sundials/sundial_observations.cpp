// The observations of the sundial program (Form40): a long text to read and scroll.
//
// The text fills a borderless box with its scroll bar, on white: the heading, the contents and
// five sections, from the idea of a dial to setting its index. Its first two lines are empty,
// since "Portada" and "Salir" stand over that strip. The box is not locked: what the user
// types into it stays until the application ends.
#include "sundials/frame.h"

#include "runtime/runtime.h"
#include "sundials/screens.h"

namespace tabulon {

namespace {

// Paragraphs end in a line break and start with a tab.
constexpr std::string_view kObservations
    = "\n"
      "\n"
      "OBSERVACIONES\n"
      "\n"
      "\t1.- Idea general\n"
      "\t2.- Declinación\n"
      "\t3.- Obtención de datos\n"
      "\t4.- Elección del tipo\n"
      "\t5.- Construcción\n"
      "\n"
      "1.- Idea general\n"
      "\n"
      "\tSe trata de grabar o dibujar las horarias en una superficie plana, y de colocar sobre ella un "
      "índice (la varilla o el borde de una chapa) cuya sombra señale la hora. Esa superficie puede ser "
      "una pared o la fachada de la casa, y entonces el reloj es vertical, o una mesa del jardín, una "
      "losa de piedra o el mismo suelo, y entonces el reloj es horizontal. No se tratan aquí los relojes "
      "ecuatoriales, cuya placa es paralela al ecuador.\n"
      "\tSi el reloj estuviera exactamente sobre el meridiano que rige la hora oficial (y, en el caso de "
      "los verticales, mirando exactamente al Sur), las horarias estarían separadas 15º en el ángulo "
      "horario, la línea de las seis sería perpendicular a la del mediodía, y el índice formaría con la "
      "placa un ángulo igual a la latitud del lugar en los horizontales, o a la colatitud en los "
      "verticales. Ese reloj no necesitaría ningún programa.\n"
      "\tEn cualquier otro caso hay que tener en cuenta la declinación, que es positiva cuando el reloj "
      "declina hacia el Este (el Sol pasa por su meridiano antes del mediodía oficial) y negativa cuando "
      "declina hacia el Oeste.\n"
      "\tPara esos casos el programa calcula, con la latitud y la declinación que usted elija, los "
      "valores que sitúan las horarias y el índice sobre una placa cuadrada: en 'Valores H' para los "
      "relojes horizontales y en 'Valores V' para los verticales. Las páginas de Gráfico H y Gráfico V "
      "explican cómo se leen esos valores, y las de Indice, cómo se coloca la varilla.\n"
      "\n"
      "2.- Declinación\n"
      "\n"
      "\tUn reloj vertical que no mira exactamente al Sur declina el ángulo que forma la pared con el "
      "plano Este-Oeste. Una pared que mira al Sudeste declina hacia el Este, y una que mira al "
      "Sudoeste, hacia el Oeste.\n"
      "\tLos relojes horizontales pueden orientarse siempre hacia el Norte, así que en rigor no "
      "declinan; pero la diferencia de longitud entre el meridiano que rige la hora oficial y el del "
      "lugar donde esté el reloj produce el mismo efecto, y el programa la trata como su declinación: "
      "positiva si el reloj está al Este de ese meridiano y negativa si está al Oeste.\n"
      "\tEn los relojes verticales la declinación es la suma de la desviación de la pared y de esa "
      "diferencia de longitud, cada una con su signo. Puede ocurrir, por tanto, que una pared que "
      "declina dé un reloj sin declinación, porque las dos desviaciones se compensen.\n"
      "\tUn ejemplo: la hora oficial de la península se rige por el meridiano de 15º Este, y Madrid está "
      "a unos 3º 42' al Oeste de Greenwich. La diferencia es de unos 18º 42' hacia el Oeste, así que un "
      "reloj horizontal en Madrid tiene una declinación de -18 grados y -42 minutos.\n"
      "\tSi la pared declina más de unos 30 ó 35º recibirá poco sol por la mañana o por la tarde, y el "
      "reloj servirá de poco. En ese caso es mejor montar la placa sobre una cuña que la oriente hacia "
      "el Sur.\n"
      "\n"
      "3.- Obtención de datos\n"
      "\n"
      "\tLa latitud y la longitud del lugar las encontrará en cualquier atlas, o se las darán en el "
      "Ayuntamiento. Los minutos de latitud importan poco; los de longitud, bastante más, porque cada "
      "grado de diferencia con el meridiano oficial son cuatro minutos de reloj.\n"
      "\tLas latitudes del hemisferio Norte son positivas y las del Sur negativas. En el programa los "
      "grados y los minutos se eligen por separado, cada uno con su signo, de modo que 40º 30' de "
      "latitud Sur se eligen como -40 y -30.\n"
      "\tPara conocer el Norte clave una varilla bien vertical en un suelo horizontal y observe su "
      "sombra cerca del mediodía: la sombra más corta del día señala exactamente el Norte. Marque varias "
      "sombras antes y después, y quédese con la más corta.\n"
      "\tEl Norte es todo lo que necesita para orientar un reloj horizontal. Para uno vertical le sirve "
      "además para medir la declinación de la pared: el ángulo que forma la pared con la línea "
      "Este-Oeste, que es perpendicular a la del Norte.\n"
      "\n"
      "4.- Elección del tipo\n"
      "\n"
      "\tUn reloj horizontal es un trabajo rápido: una losa, una mesa de jardín o un simple tablero bien "
      "nivelado, unas líneas y una plantilla para el índice, y en una tarde lo tiene funcionando.\n"
      "\tLos relojes verticales van en la fachada de la casa, necesitan andamio y obra de albañilería "
      "para fijar la placa y el índice, y exigen más cuidado en los datos; pero a cambio duran muchos "
      "años y se ven desde lejos. Elija el que prefiera: los dos dan la misma hora, y ninguno lleva "
      "pilas.\n"
      "\n"
      "5.- Construcción\n"
      "\n"
      "\tNo se dan aquí consejos sobre formas ni materiales: cada cual hará su reloj con lo que tenga a "
      "mano y con el gusto que Dios le haya dado. Lo único imprescindible es que las líneas horarias "
      "estén trazadas con exactitud y que se vean bien desde donde se vaya a mirar el reloj.\n"
      "\tNo hace falta grabar los números de las horas junto a las líneas, ya que la hora oficial va una "
      "hora adelantada respecto a la solar en invierno y dos en verano, y cualquier número que ponga "
      "estará equivocado la mitad del año. Si los pone, que sean los de la hora solar.\n"
      "\tLos valores de las páginas 'Valores H' y 'Valores V' están calculados para una placa de lado 1: "
      "multiplíquelos por el lado de la suya. En una placa de 40 x 40 cm, una tangente de 0,1722 pone la "
      "horaria a 6,9 cm del mediodía, medidos sobre el lado opuesto al centro, y una mitad de cotangente "
      "de 0,7779 la pone a 31,1 cm de altura sobre el centro, medidos sobre el lado lateral.\n"
      "\tPara colocar el índice, trace primero la línea subestilar con el valor de TgS (en los relojes "
      "sin declinación coincide con la del mediodía). Ajuste después a esa línea un paralelepípedo bien "
      "escuadrado, apoye sobre él la plantilla triangular que habrá recortado con el valor de TgI, y "
      "fije el índice siguiendo el borde inclinado de la plantilla. Compruebe la hora con el reloj de "
      "pulsera un día de sol, teniendo en cuenta la ecuación del tiempo, y corrija lo que haga falta.";

// The text box first, so that the buttons lie on top of it. Its right and lower edges stop at
// the screen's (7275 x 6345), so that its scroll bar is whole: drawn 6855 x 6405 from (480, 0),
// the box would pass them by 60 twips and lose a strip of the bar and of its lower arrow.
// clang-format off
constexpr ControlDesign kControls[] = {
    textBox("Text1", kObservations, 480, 0, 6795, 6345).multi().noBorder().fore(kBlack).back(kWhite),
    button("Command1", "Portada", 3285, 360, 1215, 375).font(kSansBold).go(hide(screens::kSundialObservations), show(screens::kSundialCover)),
    button("Command2", "Salir", 4605, 360, 1215, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kDesign = sundialScreen(screens::kSundialObservations, "Observaciones", kControls)
                                     .at(1200, 345, 7275, 6345)
                                     .withBack(kWhite);

}  // namespace

// Adds the observations screen to the runtime. registerSundialScreens reaches it last through
// kSources. The design places the screen at (1200, 345), 7275 x 6345 on white. The text box ends
// exactly at that size: 480 + 6795 = 7275 across and 0 + 6345 down. A change to the screen's size
// or to the box's position or size therefore needs the other changed with it, or the scroll bar
// loses a strip. "Portada" hides this screen before showing the cover.
void registerSundialObservations(Runtime& runtime) { runtime.add(kDesign); }

}  // namespace tabulon
