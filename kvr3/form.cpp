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

void build_page(entry_field* page, const field_layout* layout, int count, char (*storage)[40]) {
    for (int i = 0; i < count; ++i) {
        const field_layout& l = layout[i];
        page[i] = entry_field{at(l.label_column, l.label_row), at(l.entry_column, l.entry_row),
                              static_cast<std::int16_t>(l.width), nullptr, l.label};
    }
    give_buffers(page, count, storage);
    for (int i = 0; i < count; ++i)
        if (layout[i].initial) std::snprintf(page[i].buffer, 40, "%s", layout[i].initial);
}

void write_at(int column, int row, const char* text) {
    con::gotoxy(column, row);
    con::cputs(text);
}

void write_texts(const fixed_text* texts, int count) {
    for (int i = 0; i < count; ++i) write_at(texts[i].column, texts[i].row, texts[i].text);
}

double field_double(const entry_field& f) {
    double v = 0.0;
    if (std::sscanf(f.buffer, "%lf", &v) != 1) v = 0.0;
    return v;
}

float field_float(const entry_field& f) {
    float v = 0.0f;
    if (std::sscanf(f.buffer, "%f", &v) != 1) v = 0.0f;
    return v;
}

void draw_field_texts(const entry_field* page, int count) {
    con::textattr(0x70);
    for (int i = 0; i < count; ++i) {
        con::gotoxy(at_column(page[i].entry_at), at_row(page[i].entry_at));
        con::cprintf("%-*s", page[i].width, page[i].buffer);
    }
    con::textattr(0x07);
}

int acceptable(int key, const char* set) {
    if (key <= 0 || key >= 256) return 0;
    for (const char* p = set; *p; ++p)
        if (static_cast<unsigned char>(*p) == key) return 1;
    return 0;
}

void give_buffers(entry_field* page, int count, char (*storage)[40]) {
    for (int i = 0; i < count; ++i) {
        storage[i][0] = '\0';
        page[i].buffer = storage[i];
    }
}

void form_place_cursor(const form_spec& form, const form_state& s) {
    const entry_field& f = form.page[s.field];
    con::gotoxy(at_column(f.entry_at) + s.caret, at_row(f.entry_at));
}

void form_field_reset(const form_spec& form, form_state& s) {
    s.caret = 0;
    s.point_seen = false;
    s.leading_zero = true;
    s.minus_allowed = true;
    form_place_cursor(form, s);
}

void form_backspace(const form_spec& form, form_state& s) {
    entry_field& f = form.page[s.field];
    s.caret -= 1;
    if (s.caret < 0) {
        warning_beep();
        s.caret = 0;
    }
    if (s.caret == 0) {
        s.leading_zero = true;
        s.minus_allowed = true;
    }
    if (f.buffer[s.caret] == '.') s.point_seen = false;
    f.buffer[s.caret] = '\0';
    form.refresh();
    form_place_cursor(form, s);
}

void form_character(const form_spec& form, form_state& s, int key) {
    entry_field& f = form.page[s.field];
    if (key == '-' && !s.minus_allowed) {
        warning_beep();
        return;
    }
    if (key == '.' && s.point_seen) {
        warning_beep();
        return;
    }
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
    int second = (t.hours * 60 + t.minutes) * 60 + t.seconds;
    if (second != s.clock_shown) {
        cursor_off();
        update_clock();
        cursor_on();
        s.clock_shown = second;
    }
}

int run_form(const form_spec& form) {
    form_state s;
    form_place_cursor(form, s);
    cursor_on();
    for (;;) {
        int k = rawio();
        switch (k) {
            case 0: break;
            case 'X': cursor_off(); return 0;
            case con::kF1: help(); break;
            case con::kEnter:
            case con::kDown:
                s.field = s.field + 1 == form.count ? 0 : s.field + 1;
                form_field_reset(form, s);
                break;
            case con::kUp:
                s.field = s.field == 0 ? form.count - 1 : s.field - 1;
                form_field_reset(form, s);
                break;
            case con::kBackspace: form_backspace(form, s); break;
            default:
                if (form.extra_key && form.extra_key(k, s)) break;
                form_character(form, s, k);
                break;
        }
        form_clock_tick(s);
    }
}

}  // namespace kvr3
