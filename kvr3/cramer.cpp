// The Cramer modules' shared helpers.
#include "kvr3/cramer.h"

#include <cstdio>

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

bool fields_in_millionths(std::span<const entry_field> page, __int128* values) {
    bool exact = true;
    for (std::size_t i = 0; i < page.size(); ++i) exact = field_millionths(page[i].buffer, &values[i]) && exact;
    return exact;
}

void draw_result_labels(const char* unknowns) {
    write_at(5, 12, "DET  =");
    for (int k = 0; unknowns[k]; ++k) {
        con::gotoxy(5, 14 + 2 * k);
        con::cprintf("DET%c =", unknowns[k]);
        con::gotoxy(45, 12 + 2 * k);
        con::cprintf("%c =", unknowns[k]);
    }
    write_at(5, 20, "Press PgDn To See The Determinants in Matrix Form");
}

void open_determinant_page(std::uint8_t* first_page) {
    cursor_off();
    save_main_window(first_page);
    con::clrscr();
    con::textattr(0x07);
}

namespace {

// Cells a quotient of the determinant page may take: columns 61 to 78, the
// end of the main window's row.
constexpr int kPageQuotientCells = 18;

// A quotient of the determinant page at the cursor. A nearly singular
// three-variable system with large coefficients can have a solution of 10^14
// and more, whose two-decimal text would run past the window's edge onto the
// matrix line below; such a quotient is written in exponent form instead.
// (The two-variable fields cannot reach it: DET is at least 10^-6 only when
// the two factors of one of its products are below 1, and then no numerator
// reaches 10^8.)
void write_page_quotient(double numerator, double det) {
    char text[400];
    if (det != 0 && std::snprintf(text, sizeof text, "%-12.2lf", numerator / det) > kPageQuotientCells)
        con::cprintf("%-12.2le", numerator / det);
    else
        write_quotient(numerator, det);
}

}  // namespace

void write_page_quotients(const char* unknowns, const double* numerators, double det) {
    for (int k = 0; unknowns[k]; ++k) {
        const int top = 7 + 4 * k;
        con::gotoxy(50, top);
        con::cprintf("    DET%c  ", unknowns[k]);
        con::gotoxy(50, top + 1);
        con::cprintf("%c = \xC4\xC4\xC4\xC4 =", unknowns[k]);
        write_at(50, top + 2, "    DET   ");
    }
    for (int k = 0; unknowns[k]; ++k) {
        con::gotoxy(61, 8 + 4 * k);
        write_page_quotient(numerators[k], det);
    }
}

void run_determinant_page(const std::uint8_t* first_page) {
    write_at(5, 20, "Press PgUp To See The First Page");
    for (;;) {
        int k = rawio();
        if (k == 0) {
            update_clock();
            cursor_off();
        } else if (k == con::kF1) {
            help();
        } else if (k == con::kPgUp) {
            restore_main_window(first_page);
            cursor_on();
            return;
        } else {
            warning_beep();
        }
    }
}

}  // namespace kvr3
