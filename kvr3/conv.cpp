// Base conversion: one non-negative whole number shown in decimal,
// hexadecimal, octal and binary. Digits typed into any of the four fields are
// read in that field's base and all four fields are rewritten after every
// accepted key. The form runs on the common loop with keys of its own: the
// field moves also change the prompt line, Space clears the fields, a number
// never starts with 0, and a number above 2147483647 is refused.
#include "kvr3/conv.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

#include "kvr3/frame.h"
#include "kvr3/help.h"
#include "kvr3/help_texts.h"

namespace kvr3 {
namespace {

// The largest value any field may hold (a signed 32-bit number).
constexpr long kMaxValue = 2147483647L;

const field_layout kConversionFields[] = {
    {"DECIMAL", 5, 4, 20, 4, 10},
    {"HEXADECIMAL", 5, 6, 20, 6, 8},
    {"OCTAL", 5, 8, 20, 8, 11},
    {"BINARY", 5, 10, 20, 10, 31},
};

// Each field's base: its radix (one of its own per field), the characters
// it takes, the largest value written in it, and its name in the prompt line.
struct conversion_base {
    int radix;
    const char* allowed;
    const char* maximum;
    const char* word;
};

const conversion_base kBases[] = {
    {10, "0123456789", "2147483647", "Decimal "},
    {16, "0123456789ABCDEFabcdef", "7FFFFFFF", "Hexadecimal "},
    {8, "01234567", "17777777777", "Octal "},
    {2, "01", "1111111111111111111111111111111", "Binary "},
};
static_assert(std::size(kBases) == std::size(kConversionFields));

const fixed_text kConversionTemplate[] = {
    {5, 12, "Press SPACE BAR To Clear The Fields"},
};

// The order in which refresh_fields rewrites the fields.
const int kRefreshOrder[] = {0, 2, 1, 3};

// The allowed characters and the radix of the current field.
const char* conv_lst = kBases[0].allowed;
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

// The refresh after Backspace: the current field (the one whose radix is
// base) read in its base, and its value written into all four fields.
void refresh_from_current_field() {
    for (std::size_t i = 0; i < std::size(kBases); ++i) {
        if (kBases[i].radix != base) continue;
        long value = 0;
        read_conversion_field(conversion_page[i].buffer, base, &value);
        refresh_fields(value);
    }
}

// The character steps: a number never starts with 0, only the current base's
// digits are taken, and a number above the maximum leaves 0 in all four
// fields with the caret back at the start.
void conversion_character(const form_spec& form, form_state& s, int key) {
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
    form_place_cursor(form, s);
}

// The keys the conversion form handles its own way; Backspace is the common
// loop's, with the refresh above.
bool conversion_keys(int key, const form_spec& form, form_state& s) {
    switch (key) {
        case con::kEnter:
        case con::kDown:
        case con::kUp:
            form_move(form, s, key == con::kUp ? -1 : 1);
            set_entry_title(s.field);
            return true;
        case con::kSpace:
            s.caret = 0;
            s.leading_zero = true;
            refresh_fields(0);
            form_place_cursor(form, s);
            return true;
        case con::kBackspace: return false;
        default: conversion_character(form, s, key); return true;
    }
}

field_buffer conversion_buffers[std::size(kConversionFields)];

}  // namespace

entry_field conversion_page[std::size(kConversionFields)];

namespace {

const form_spec kConversionForm{.page = conversion_page,
                                .buffers = conversion_buffers,
                                .layout = kConversionFields,
                                .texts = kConversionTemplate,
                                .refresh = refresh_from_current_field,
                                .own_keys = conversion_keys,
                                .help = conv_help};

}  // namespace

void initialize_conversion_form() { build_page(kConversionForm); }

void set_entry_title(int field) {
    const conversion_base& b = kBases[field];
    int x = con::wherex(), y = con::wherey();
    con::gotoxy(5, 2);
    con::cprintf("Enter A %sNumber (MAX = %s):", b.word, b.maximum);
    con::clreol();
    con::gotoxy(x, y);
    conv_lst = b.allowed;
    base = b.radix;
}

void draw_conversion_template(int field) {
    draw_template(kConversionForm);
    set_entry_title(field);
}

void refresh_fields(long value) {
    // Only 0 to 2147483647 fits the fields; anything else is shown as 0.
    if (value < 0 || value > kMaxValue) value = 0;
    con::textattr(0x70);
    for (int i : kRefreshOrder) {
        entry_field& f = conversion_page[i];
        to_digits(value, kBases[i].radix, f.buffer);
        con::gotoxy(at_column(f.entry_at), at_row(f.entry_at));
        con::cprintf("%-*s", f.width, f.buffer);
    }
    con::textattr(0x07);
}

int conv() {
    // The common set-up, but with the first field's prompt line and without
    // a first refresh: the four boxes start empty.
    activate_main_window();
    help_text = conv_help;
    initialize_conversion_form();
    draw_conversion_template(0);
    return run_form(kConversionForm);
}

}  // namespace kvr3
