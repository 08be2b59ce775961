// What a screen reader learns of the calendar's painted day grid: a table whose cells
// are the days of the month shown, each named by its date ("Montag, den 5. März 2001")
// and selected when it is the chosen day.
#pragma once

namespace Kestin {

// Makes the grid's interface the one Qt gives it; once per process, however often it is called.
void InstallDayGridAccessibility();

} // namespace Kestin
