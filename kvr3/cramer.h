// What the two- and three-variable Cramer modules share: the exact decimal
// reading of their fields, the result texts of their first pages and the key
// loop of their determinant pages.
#pragma once
#include <cstdint>

namespace kvr3 {

// A field's decimal number exactly, in millionths (the text "1.5" gives
// 1500000); a text that holds no number gives 0. False when the text has more
// than six decimals or nine whole digits, which no field of the forms can hold.
bool field_millionths(const char* text, __int128* value);

// A run of blanks at a main-window place, then a value with "%-12.2lf".
void write_cleared(int column, int row, int blanks, double value);
// A quotient with "%-12.2lf" at the cursor, or "UNDEFINED" when the divisor
// (DET) is 0.
void write_quotient(double numerator, double det);
// The same over a run of blanks at a main-window place.
void write_cleared_quotient(int column, int row, int blanks, double numerator, double det);

// The key loop of a determinant page: the clock on every idle poll with the
// cursor hidden, F1 for help, PgUp puts the saved main window back and shows
// the cursor; every other key beeps.
void determinant_page_keys(const std::uint8_t* saved_main_window);

}  // namespace kvr3
