// What the two- and three-variable Cramer modules share: the exact decimal
// reading of their fields, the result texts of their first pages and the key
// loop of their determinant pages.
#pragma once
#include <cstdint>
#include <span>

#include "kvr3/form.h"

namespace kvr3 {

// A field's decimal number exactly, in millionths (the text "1.5" gives
// 1500000); a text that holds no number gives 0. False when the text has more
// than six decimals or nine whole digits, which no field of the forms can hold.
bool field_millionths(const char* text, __int128* value);
// Every field of a page in millionths; false when a field cannot be read
// exactly.
bool fields_in_millionths(std::span<const entry_field> page, __int128* values);

// The first page's labels below the fields, for the unknowns named (for
// example "xy"): DET and DETx, DETy, ... from row 12 down, every other row,
// at column 5; x =, y =, ... at column 45; and the hint for the second page.
void draw_result_labels(const char* unknowns);

// A run of blanks at a main-window place, then a value with "%-12.2lf".
void write_cleared(int column, int row, int blanks, double value);
// A quotient with "%-12.2lf" at the cursor, or "UNDEFINED" when the divisor
// (DET) is 0.
void write_quotient(double numerator, double det);
// The same over a run of blanks at a main-window place.
void write_cleared_quotient(int column, int row, int blanks, double numerator, double det);

// PgDn shows the module's determinant page; on return the cursor goes back
// to the caret of the current field, whose editing state is untouched.
template <void (*DeterminantPage)()>
bool determinant_page_key(int key, const form_spec& form, form_state& s) {
    if (key != con::kPgDn) return false;
    DeterminantPage();
    form_place_cursor(form, s);
    return true;
}

// The determinant page: opening it hides the cursor, saves the first page's
// cells and clears the main window; its quotients are, for each unknown,
// DETx over DET on three rows from row 7, four rows apart, at column 50,
// with the value at column 61 of the middle row; running it writes its last
// line and takes its keys: the clock on every idle poll with the cursor
// hidden, F1 for help, PgUp puts the first page back and shows the cursor;
// every other key beeps.
void open_determinant_page(std::uint8_t* first_page);
void write_page_quotients(const char* unknowns, const double* numerators, double det);
void run_determinant_page(const std::uint8_t* first_page);

}  // namespace kvr3
