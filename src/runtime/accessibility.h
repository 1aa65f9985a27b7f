// The screens and their controls as a screen reader sees them: a screen is a window holding its
// controls and then its printed lines, one static text a line in reading order, with an action
// that copies its results; a control that acts on a click is a button (or a check box, an option
// button) that a reader presses through the one click path, as a user's click. Text boxes and
// lists keep Qt's own view.
#pragma once

namespace tabulon {

// Installs this view for every widget of the screens; once is enough, later calls do nothing.
void installAccessibility();

}  // namespace tabulon
