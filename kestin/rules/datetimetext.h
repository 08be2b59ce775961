// Dates (day.month.year) and times (hours:minutes[:seconds]) as the input control reads,
// checks and completes them. No messages here: the control shows them.
#pragma once

#include <QString>

namespace Kestin {

// Checks a date text and, when it is valid, replaces it by dd.mm.yyyy. Accepts
// "d.m.y" with any number of digits per part and "ddmmyy…" without dots; two-digit
// years 10 to 99 are 1910 to 1999, 0 to 9 fall into the current century. The empty
// date template ".  ." becomes "". A part that does not fit 16 bits or a negative year
// makes the date unreadable. The normal form normalises to itself.
bool NormDatum(QString &text);

// Reads a time text "h:m" or "h:m:s" (the first ":" at position 1 to 3) and replaces it
// by hh:mm:ss; parts out of range are capped (23, 59, 59), negative ones become 0, and
// an empty text is midnight. Fails only when the text cannot be read as a time.
bool NormZeit(QString &text);

// Days of the month in the proleptic Gregorian calendar; the current year by default.
int DaysInMonth(int month, int year);
int DaysInMonth(int month);

// Today as dd.mm.yyyy.
QString TodayText();

// The current year, the one that completes dates typed without a year.
int CurrentYear();

} // namespace Kestin
