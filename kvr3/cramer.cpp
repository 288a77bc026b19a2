// The Cramer modules' shared helpers.
#include "kvr3/cramer.h"

#include "console/console.h"
#include "kvr3/frame.h"
#include "kvr3/help.h"

namespace kvr3 {

bool field_millionths(const char* text, __int128* value) {
    bool negative = false;
    const char* p = text;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    __int128 whole = 0, fraction = 0;
    int whole_digits = 0, decimals = 0;
    while (*p >= '0' && *p <= '9') {
        whole = whole * 10 + (*p++ - '0');
        if (++whole_digits > 9) return false;
    }
    if (*p == '.') {
        ++p;
        while (*p >= '0' && *p <= '9') {
            fraction = fraction * 10 + (*p++ - '0');
            if (++decimals > 6) return false;
        }
    }
    for (int i = decimals; i < 6; ++i) fraction *= 10;
    __int128 v = whole * 1000000 + fraction;
    *value = negative ? -v : v;
    return true;
}

void write_cleared(int column, int row, int blanks, double value) {
    con::gotoxy(column, row);
    con::cprintf("%*s", blanks, "");
    con::gotoxy(column, row);
    con::cprintf("%-12.2lf", value);
}

void write_quotient(double numerator, double det) {
    if (det == 0)
        con::cputs("UNDEFINED");
    else
        con::cprintf("%-12.2lf", numerator / det);
}

void write_cleared_quotient(int column, int row, int blanks, double numerator, double det) {
    con::gotoxy(column, row);
    con::cprintf("%*s", blanks, "");
    con::gotoxy(column, row);
    write_quotient(numerator, det);
}

void determinant_page_keys(const std::uint8_t* saved_main_window) {
    for (;;) {
        int k = rawio();
        if (k == 0) {
            update_clock();
            cursor_off();
        } else if (k == con::kF1) {
            help();
        } else if (k == con::kPgUp) {
            restore_main_window(saved_main_window);
            cursor_on();
            return;
        } else {
            warning_beep();
        }
    }
}

}  // namespace kvr3
