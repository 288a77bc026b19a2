// The form engine: the page drawing, the page set-up from a layout, the
// reading of field texts, and the common field-editing loop that every
// solver module runs.
#include "kvr3/form.h"

#include <cstdio>
#include <cstring>

#include "kvr3/frame.h"
#include "kvr3/help.h"

namespace kvr3 {

void do_page(const entry_field* page, int count) {
    // Positions are taken relative to the active window. "%*s" with an empty string writes exactly
    // width blanks, so the box never shows the buffer. The attribute goes back to 0x07 after every
    // box so the next label prints normally.
    for (int i = 0; i < count; ++i) {
        const entry_field& f = page[i];
        con::gotoxy(at_column(f.label_at), at_row(f.label_at));
        con::cprintf("%s", f.label);
        con::gotoxy(at_column(f.entry_at), at_row(f.entry_at));
        con::textattr(0x70);
        con::cprintf("%*s", f.width, "");
        con::textattr(0x07);
    }
}

void build_page(const form_spec& form) {
    // Indexes layout and buffers by the page's index, so both need at least as many entries as the
    // page. Each entry_field points into form.buffers, so rebuilding the page erases any entered
    // text.
    for (std::size_t i = 0; i < form.page.size(); ++i) {
        const field_layout& l = form.layout[i];
        form.buffers[i][0] = '\0';
        // snprintf cuts an initial text to the buffer's 39 characters plus NUL.
        if (l.initial) std::snprintf(form.buffers[i], sizeof form.buffers[i], "%s", l.initial);
        form.page[i] = entry_field{at(l.label_column, l.label_row), at(l.entry_column, l.entry_row),
                                   static_cast<std::int16_t>(l.width), form.buffers[i], l.label};
    }
    // Runs after every field is filled, so it can change any field's text.
    if (form.initialize_more) form.initialize_more();
}

void draw_template(const form_spec& form) {
    con::clrscr();
    do_page(form.page.data(), static_cast<int>(form.page.size()));
    write_texts(form.texts);
    if (form.draw_more) form.draw_more();
}

void write_at(int column, int row, const char* text) {
    con::gotoxy(column, row);
    con::cputs(text);
}

void write_texts(std::span<const fixed_text> texts) {
    for (const fixed_text& t : texts) write_at(t.column, t.row, t.text);
}

double field_double(const entry_field& f) {
    double v = 0.0;
    // sscanf reads only a leading number: "12.5ab" gives 12.5, while "", "-" and "." fail the
    // conversion and give 0.
    if (std::sscanf(f.buffer, "%lf", &v) != 1) v = 0.0;
    return v;
}

float field_float(const entry_field& f) {
    float v = 0.0f;
    if (std::sscanf(f.buffer, "%f", &v) != 1) v = 0.0f;
    return v;
}

void draw_field_texts(std::span<const entry_field> page) {
    con::textattr(0x70);
    for (const entry_field& f : page) {
        con::gotoxy(at_column(f.entry_at), at_row(f.entry_at));
        con::cprintf("%-*s", f.width, f.buffer);
    }
    con::textattr(0x07);
}

int acceptable(int key, const char* set) {
    // Key 0 is refused here, so the set's terminating NUL can never match.
    if (key <= 0 || key >= 256) return 0;
    for (const char* p = set; *p; ++p)
        if (static_cast<unsigned char>(*p) == key) return 1;
    return 0;
}

void form_place_cursor(const form_spec& form, const form_state& s) {
    const entry_field& f = form.page[static_cast<std::size_t>(s.field)];
    con::gotoxy(at_column(f.entry_at) + s.caret, at_row(f.entry_at));
}

void form_move(const form_spec& form, form_state& s, int step) {
    const int count = static_cast<int>(form.page.size());
    // Adding count keeps the remainder non-negative: field 0, step -1 and count 6 give (0 - 1 + 6)
    // % 6 = 5. The page must not be empty.
    s.field = (s.field + step + count) % count;
    form_field_reset(form, s);
}

void form_field_reset(const form_spec& form, form_state& s) {
    // The buffer is kept, but the next accepted character is written at position 0 with a NUL
    // after it. Typing after a move therefore replaces the field's old text.
    s.caret = 0;
    s.point_seen = false;
    s.leading_zero = true;
    s.minus_allowed = true;
    form_place_cursor(form, s);
}

void form_backspace(const form_spec& form, form_state& s) {
    entry_field& f = form.page[static_cast<std::size_t>(s.field)];
    // At caret 0 this beeps and stays at 0, but it still writes NUL at position 0, so the field
    // ends up empty.
    s.caret -= 1;
    if (s.caret < 0) {
        warning_beep();
        s.caret = 0;
    }
    if (s.caret == 0) {
        s.leading_zero = true;
        s.minus_allowed = true;
    }
    // Removing a point lets the field take a point again.
    if (f.buffer[s.caret] == '.') s.point_seen = false;
    f.buffer[s.caret] = '\0';
    form.refresh();
    form_place_cursor(form, s);
}

void form_character(const form_spec& form, form_state& s, int key) {
    entry_field& f = form.page[static_cast<std::size_t>(s.field)];
    if (key == '-' && !s.minus_allowed) {
        warning_beep();
        return;
    }
    if (key == '.' && s.point_seen) {
        warning_beep();
        return;
    }
    // A leading '0' only shows "0" and leaves the caret, leading_zero and minus_allowed unchanged.
    // After typing 0, 0 and 5 the field holds "5", and a '-' may still replace the zero.
    if (key == '0' && s.leading_zero) {
        std::strcpy(f.buffer, "0");
        form.refresh();
        con::gotoxy(at_column(f.entry_at), at_row(f.entry_at));
        return;
    }
    if (!acceptable(key, form.allowed)) {
        warning_beep();
        return;
    }
    s.leading_zero = false;
    s.minus_allowed = false;
    // The buffer holds width + 1 characters, so the NUL at caret + 1 always fits. A field of width
    // 8 takes 8 characters, then beeps.
    if (s.caret < f.width) {
        f.buffer[s.caret] = static_cast<char>(key);
        f.buffer[s.caret + 1] = '\0';
        s.caret += 1;
        if (key == '.') s.point_seen = true;
        form.refresh();
        form_place_cursor(form, s);
    } else {
        warning_beep();
    }
}

void form_clock_tick(form_state& s) {
    con::TimeOfDay t = con::time_of_day();
    // Counted in seconds since midnight. The -1 start value never matches, so the first pass
    // always draws the clock.
    int second = (t.hours * 60 + t.minutes) * 60 + t.seconds;
    if (second != s.clock_shown) {
        cursor_off();
        update_clock();
        cursor_on();
        s.clock_shown = second;
    }
}

bool space_clears_field(int key, const form_spec& form, form_state& s) {
    // Returning false passes every other key on to the common actions.
    if (key != con::kSpace) return false;
    form.page[static_cast<std::size_t>(s.field)].buffer[0] = '\0';
    form.refresh();
    form_field_reset(form, s);
    return true;
}

void start_form(const form_spec& form) {
    activate_main_window();
    help_text = form.help;
    build_page(form);
    draw_template(form);
    if (form.refresh) form.refresh();
}

namespace {

// One key of the loop other than X: help, the module's own keys, then the
// common actions.
void form_key(const form_spec& form, form_state& s, int key) {
    if (key == con::kF1) {
        help();
        return;
    }
    // The module sees the key before Enter, the arrows and Backspace, so it can replace those
    // actions; it never sees F1.
    if (form.own_keys && form.own_keys(key, form, s)) return;
    switch (key) {
        case con::kEnter:
        case con::kDown: form_move(form, s, 1); break;
        case con::kUp: form_move(form, s, -1); break;
        case con::kBackspace: form_backspace(form, s); break;
        default: form_character(form, s, key); break;
    }
}

}  // namespace

int run_form(const form_spec& form) {
    // Each run starts on field 0 with the caret at 0.
    form_state s;
    form_place_cursor(form, s);
    cursor_on();
    for (;;) {
        // A zero key means no key was waiting; the pass still reaches the clock tick, so the clock
        // keeps running while the user types nothing.
        const int k = rawio();
        // Only a capital X ends the form. A lower-case x goes to form_character like any other
        // key.
        if (k == 'X') {
            cursor_off();
            return 0;
        }
        if (k != 0) form_key(form, s, k);
        form_clock_tick(s);
    }
}

int run_module(const form_spec& form) {
    // The set-up must come first, because run_form relies on the page that build_page fills.
    start_form(form);
    return run_form(form);
}

}  // namespace kvr3
