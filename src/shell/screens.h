// The screens of the application, registered with the runtime by name.
#pragma once

namespace tabulon {

class Runtime;

// Every screen of Tabulon.
void registerAllScreens(Runtime& runtime);

// One registration function per screen source (or group of screens).
void registerStartScreen(Runtime& runtime);
void registerCovers(Runtime& runtime);  // Form2, Form4, Form11, Form30
void registerIndices(Runtime& runtime);  // Form5, Form6, Form13, Form31
void registerObservations(Runtime& runtime);  // Form29
void registerConfirmations(Runtime& runtime);  // Form19, Form41, Form42, Form45 .. Form48, Form50
void registerWeekdayTool(Runtime& runtime);  // Form20
void registerMonthSheet(Runtime& runtime);  // Form21
void registerPrimeRange(Runtime& runtime);  // Form10
void registerAlarmClock(Runtime& runtime);  // Form51, AlarmForm, Form52
void registerHourLineValues(Runtime& runtime);  // Form32, Form35

}  // namespace tabulon
