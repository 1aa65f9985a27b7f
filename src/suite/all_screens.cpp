#include "suite/all_screens.h"

#include "runtime/runtime.h"

namespace tabulon {

// Defined in each program's screens.cpp.
void registerMenuScreens(Runtime& runtime);
void registerCalendarScreens(Runtime& runtime);
void registerSundialScreens(Runtime& runtime);
void registerToolboxScreens(Runtime& runtime);
void registerAlarmScreens(Runtime& runtime);

namespace {

// Form3 and Form43 are not part of the design.
constexpr std::string_view kScreenNames[] = {
    "AlarmForm", "Form1",  "Form2",  "Form4",  "Form5",  "Form6",  "Form7",  "Form8",  "Form9",  "Form10", "Form11",
    "Form12",    "Form13", "Form14", "Form15", "Form16", "Form17", "Form18", "Form19", "Form20", "Form21", "Form22",
    "Form23",    "Form24", "Form25", "Form26", "Form27", "Form28", "Form29", "Form30", "Form31", "Form32", "Form33",
    "Form34",    "Form35", "Form36", "Form37", "Form38", "Form39", "Form40", "Form41", "Form42", "Form44", "Form45",
    "Form46",    "Form47", "Form48", "Form49", "Form50", "Form51", "Form52", "Form53",
};

}  // namespace

std::span<const std::string_view> applicationScreenNames() { return kScreenNames; }

void registerAllScreens(Runtime& runtime)
{
    runtime.setScreenNames(applicationScreenNames());
    registerMenuScreens(runtime);
    registerCalendarScreens(runtime);
    registerSundialScreens(runtime);
    registerToolboxScreens(runtime);
    registerAlarmScreens(runtime);
}

}  // namespace tabulon
