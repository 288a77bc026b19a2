// The screen frame and its windows (title, clock, bottom hints, main window),
// the key poll, cursor shape and warning beep, and the form engine: page
// drawing and the common field-editing loop that every solver module runs.
#include <cstdio>
#include <cstring>

#include "kvr3/kvr3.h"

namespace {

constexpr con::Rect kWholeScreen{1, 1, 80, 25};
constexpr con::Rect kTitleWindow{23, 2, 67, 2};
constexpr con::Rect kClockWindow{71, 2, 79, 2};
constexpr con::Rect kMainWindow{2, 4, 79, 24};
constexpr con::Rect kBottomHints{2, 25, 78, 25};

void repeat(char ch, int n) {
    char line[81];
    std::memset(line, ch, static_cast<std::size_t>(n));
    con::cputs(std::string_view(line, static_cast<std::size_t>(n)));
}

}  // namespace

int rawio() { return con::rawio(); }
void cursor_on() { con::cursor_on(); }
void cursor_off() { con::cursor_off(); }
void warning_beep() { con::warning_beep(); }

void activate_title_window() { con::window(kTitleWindow); }
void activate_clock_window() { con::window(kClockWindow); }
void activate_main_window() { con::window(kMainWindow); }

// Draws the frame once; the bottom border's last cell scrolls the screen, so
// a line is inserted at the top to bring it back to row 25.
void paint_borders() {
    con::window(kWholeScreen);
    con::clrscr();
    con::gotoxy(1, 25);
    con::cputs("\xC8");
    repeat('\xCD', 78);
    con::cputs("\xBC");
    con::gotoxy(1, 1);
    con::insline();
    con::gotoxy(1, 1);
    con::cputs("\xC9");
    repeat('\xCD', 78);
    con::cputs("\xBB");
    for (int row = 2; row <= 24; ++row) {
        con::gotoxy(1, row);
        con::cputs("\xBA");
        con::gotoxy(80, row);
        con::cputs("\xBA");
    }
    con::gotoxy(1, 3);
    con::cputs("\xC7");
    repeat('\xC4', 78);
    con::cputs("\xB6");
    con::gotoxy(69, 1);
    con::cputs("\xCB");
    con::gotoxy(69, 2);
    con::cputs("\xBA");
    con::gotoxy(69, 3);
    con::cputs("\xD0");
    con::gotoxy(3, 2);
    con::cputs("KOVRENTA III v2.00");
    con::gotoxy(21, 1);
    con::cputs("\xCB");
    con::gotoxy(21, 2);
    con::cputs("\xBA");
    con::gotoxy(21, 3);
    con::cputs("\xD0");
    activate_main_window();
}

void set_title(const char* text) {
    con::Rect saved = con::active_window();
    activate_title_window();
    con::clrscr();
    con::cprintf("%s", text);
    con::window(saved);
}

void update_clock() {
    int x = con::wherex(), y = con::wherey();
    con::Rect saved = con::active_window();
    activate_clock_window();
    con::TimeOfDay t = con::time_of_day();
    con::gotoxy(1, 1);
    con::cprintf("%02d:%02d:%02d", t.hours, t.minutes, t.seconds);
    con::window(saved);
    con::gotoxy(x, y);
}

void bottom_line(int column, const char* text) {
    con::Rect saved = con::active_window();
    con::window(kBottomHints);
    con::gotoxy(column, 1);
    con::cprintf("\xB5%s\xC6", text);
    con::window(saved);
}

// ---- form engine ----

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
            con::puttext(kMainWindow.left, kMainWindow.top, kMainWindow.right, kMainWindow.bottom, saved_main_window);
            cursor_on();
            return;
        } else {
            warning_beep();
        }
    }
}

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
