// Base conversion: one non-negative whole number shown in decimal,
// hexadecimal, octal and binary. Digits typed into any of the four fields are
// read in that field's base and all four fields are rewritten after every
// accepted key. The module runs its own key loop: Space clears the fields, a
// number never starts with 0, and a number above 2147483647 is refused.
#include "kvr3/conv.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kvr3/frame.h"
#include "kvr3/help.h"
#include "kvr3/help_texts.h"

namespace kvr3 {

entry_field conversion_page[4];

namespace {

char conversion_buffers[4][40];

// The largest value any field may hold (a signed 32-bit number).
constexpr long kMaxValue = 2147483647L;

struct conversion_layout {
    const char* label;
    int label_column, label_row, entry_column, entry_row, width;
    int radix;
    const char* allowed;
    const char* maximum;  // the largest value written in this base
    const char* word;     // the base's name in the prompt line
};

const conversion_layout kConversionFields[4] = {
    {"DECIMAL", 5, 4, 20, 4, 10, 10, "0123456789", "2147483647", "Decimal "},
    {"HEXADECIMAL", 5, 6, 20, 6, 8, 16, "0123456789ABCDEFabcdef", "7FFFFFFF", "Hexadecimal "},
    {"OCTAL", 5, 8, 20, 8, 11, 8, "01234567", "17777777777", "Octal "},
    {"BINARY", 5, 10, 20, 10, 31, 2, "01", "1111111111111111111111111111111", "Binary "},
};

// The order in which refresh_fields rewrites the fields.
const int kRefreshOrder[4] = {0, 2, 1, 3};

// The allowed characters and the radix of the current field.
const char* conv_lst = kConversionFields[0].allowed;
int base = 10;

// The value of one digit character (either case), or -1.
int digit_value(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

// Reads a field's digits as an unsigned number in the given radix, most
// significant first, stopping at the first character that is not a digit of
// that radix; an empty buffer reads as 0. Returns false (and 0 in *value)
// when the number exceeds 2147483647.
bool read_conversion_field(const char* buffer, int radix, long* value) {
    std::uint64_t v = 0;
    for (const char* p = buffer; *p; ++p) {
        int d = digit_value(*p);
        if (d < 0 || d >= radix) break;
        v = v * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
        // Checked at every digit, so v never grows far enough to wrap.
        if (v > static_cast<std::uint64_t>(kMaxValue)) {
            *value = 0;
            return false;
        }
    }
    *value = static_cast<long>(v);
    return true;
}

// Writes value in the given radix, upper-case letters, no leading zeros.
void to_digits(long value, int radix, char* out) {
    char reversed[40];
    int n = 0;
    unsigned long v = static_cast<unsigned long>(value);
    do {
        reversed[n++] = "0123456789ABCDEF"[v % static_cast<unsigned long>(radix)];
        v /= static_cast<unsigned long>(radix);
    } while (v != 0);
    for (int i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
    out[n] = '\0';
}

// Moves the cursor to the current field's entry column plus the caret.
void place_cursor(const form_state& s) {
    const entry_field& f = conversion_page[s.field];
    con::gotoxy(at_column(f.entry_at) + s.caret, at_row(f.entry_at));
}

void enter_field(form_state& s) {
    set_entry_title(s.field);
    s.caret = 0;
    s.leading_zero = true;
    place_cursor(s);
}

void conversion_backspace(form_state& s) {
    entry_field& f = conversion_page[s.field];
    s.caret -= 1;
    if (s.caret < 0) {
        warning_beep();
        s.caret = 0;
    }
    if (s.caret == 0) s.leading_zero = true;
    f.buffer[s.caret] = '\0';
    long value = 0;
    read_conversion_field(f.buffer, base, &value);
    refresh_fields(value);
    place_cursor(s);
}

void conversion_character(form_state& s, int key) {
    entry_field& f = conversion_page[s.field];
    if (key == '0' && s.leading_zero) {
        warning_beep();
        return;
    }
    if (!acceptable(key, conv_lst)) {
        warning_beep();
        return;
    }
    s.leading_zero = false;
    if (s.caret >= f.width) {
        warning_beep();
        return;
    }
    f.buffer[s.caret] = static_cast<char>(key);
    f.buffer[s.caret + 1] = '\0';
    long value = 0;
    bool overflow = !read_conversion_field(f.buffer, base, &value);
    if (overflow) {
        value = 0;
        warning_beep();
        s.caret = 0;
        s.leading_zero = true;
    }
    refresh_fields(value);
    if (!overflow) s.caret += 1;
    place_cursor(s);
}

}  // namespace

void initialize_conversion_form() {
    for (int i = 0; i < 4; ++i) {
        const conversion_layout& l = kConversionFields[i];
        conversion_page[i] = entry_field{at(l.label_column, l.label_row), at(l.entry_column, l.entry_row),
                                         static_cast<std::int16_t>(l.width), nullptr, l.label};
    }
    give_buffers(conversion_page, 4, conversion_buffers);
}

void set_entry_title(int field) {
    const conversion_layout& l = kConversionFields[field];
    int x = con::wherex(), y = con::wherey();
    con::gotoxy(5, 2);
    con::cprintf("Enter A %sNumber (MAX = %s):", l.word, l.maximum);
    con::clreol();
    con::gotoxy(x, y);
    conv_lst = l.allowed;
    base = l.radix;
}

void draw_conversion_template(int field) {
    con::clrscr();
    set_entry_title(field);
    do_page(conversion_page, 4);
    con::gotoxy(5, 12);
    con::cputs("Press SPACE BAR To Clear The Fields");
}

void refresh_fields(long value) {
    // Only 0 to 2147483647 fits the fields; anything else is shown as 0.
    if (value < 0 || value > kMaxValue) value = 0;
    con::textattr(0x70);
    for (int i : kRefreshOrder) {
        entry_field& f = conversion_page[i];
        to_digits(value, kConversionFields[i].radix, f.buffer);
        con::gotoxy(at_column(f.entry_at), at_row(f.entry_at));
        con::cprintf("%-*s", f.width, f.buffer);
    }
    con::textattr(0x07);
}

int conv() {
    activate_main_window();
    help_text = conv_help;
    initialize_conversion_form();
    draw_conversion_template(0);
    form_state s;
    place_cursor(s);
    cursor_on();
    for (;;) {
        int k = rawio();
        switch (k) {
            case 0: break;
            case 'X': cursor_off(); return 0;
            case con::kF1: help(); break;
            case con::kEnter:
            case con::kDown:
                s.field = s.field == 3 ? 0 : s.field + 1;
                enter_field(s);
                break;
            case con::kUp:
                s.field = s.field == 0 ? 3 : s.field - 1;
                enter_field(s);
                break;
            case con::kSpace:
                s.caret = 0;
                s.leading_zero = true;
                refresh_fields(0);
                place_cursor(s);
                break;
            case con::kBackspace: conversion_backspace(s); break;
            default: conversion_character(s, k); break;
        }
        form_clock_tick(s);
    }
}

}  // namespace kvr3
