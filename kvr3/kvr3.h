// The main program's shared declarations: the frame and its windows, the help
// window, the main menu, the form engine and the twelve solver modules.
#pragma once
#include <cstdint>

#include "console/console.h"

// ---- screen frame and windows (menu.cpp) ----
void paint_borders();
void activate_title_window();
void activate_clock_window();
void activate_main_window();
void set_title(const char* text);
void update_clock();
void bottom_line(int column, const char* text);

// Key poll, cursor shape and warning beep as the program uses them.
int rawio();
void cursor_on();
void cursor_off();
void warning_beep();

// ---- help window (help.cpp) ----
struct saved_window {
    con::Rect window;
    int x, y;
};
extern const char* help_text;
extern std::uint8_t screen_buf[4000];
extern saved_window screen_at_entry;
void help();
void activate_help_window();
void deactivate_help_window();
void border_help_window();

// ---- help texts (kvr3hlp.cpp) ----
extern const char* const main_help;
extern const char* const conv_help;
extern const char* const quad_help;
extern const char* const inter_help;
extern const char* const deriv_help;
extern const char* const points_help;
extern const char* const trig_help;
extern const char* const linear_help;
extern const char* const cramer2_help;
extern const char* const cramer3_help;
extern const char* const chain_help;
extern const char* const stat_help;
extern const char* const wordp_help;

// ---- opening screens (intro.cpp) ----
void intro();
void info_2();

// ---- main menu and exit (mainmen.cpp) ----
struct menu_entry {
    char title[75];
    int (*action)();
};
extern menu_entry main_menu[13];
extern int main_menu_index;  // the highlighted entry, kept between calls
void initialize_main_menu_structure();
void print_main_menu();
int do_main_menu();
int bye();

// ---- start-up and main loop (main.cpp; program.cpp holds main(), which runs
// kvr3_main on the console) ----
void kvr3_main();
// Puts the program's run-wide state as a fresh start finds it: the menu's
// highlight on its first entry, no help text, an empty statistics list and
// no word problem drawn. Start-up begins with it, and so does every test.
void reset_program_state();

// ---- form engine (menu.cpp) ----
struct entry_field {
    std::int16_t label_at;  // row * 256 + column, relative to the main window
    std::int16_t entry_at;
    std::int16_t width;
    char* buffer;           // width + 1 characters, NUL-terminated
    const char* label;
};

constexpr std::int16_t at(int column, int row) { return static_cast<std::int16_t>(row * 256 + column); }
constexpr int at_column(std::int16_t pos) { return pos & 0xFF; }
constexpr int at_row(std::int16_t pos) { return (pos >> 8) & 0xFF; }

void do_page(const entry_field* page, int count);

// One field of a page as data: its label, where the label and the box stand
// (main-window column and row), the width, and the text the field starts
// with (none when null).
struct field_layout {
    const char* label;
    int label_column, label_row, entry_column, entry_row, width;
    const char* initial = nullptr;
};
// Fills a page from its layout, every field with a fresh buffer holding its
// initial text.
void build_page(entry_field* page, const field_layout* layout, int count, char (*storage)[40]);

// A fixed text of a template, at a main-window column and row.
struct fixed_text {
    int column, row;
    const char* text;
};
void write_at(int column, int row, const char* text);
void write_texts(const fixed_text* texts, int count);
template <int N>
void write_texts(const fixed_text (&texts)[N]) {
    write_texts(texts, N);
}

// A field's number as "%lf" (double) or "%f" (single precision) reads it; a
// text that holds no number counts as 0.
double field_double(const entry_field& f);
float field_float(const entry_field& f);
// Results of the Cramer modules: a run of blanks at a main-window place,
// then a value with "%-12.2lf"; a quotient, or "UNDEFINED" when the divisor
// (DET) is 0, at the cursor or over a run of blanks.
void write_cleared(int column, int row, int blanks, double value);
void write_quotient(double numerator, double det);
void write_cleared_quotient(int column, int row, int blanks, double numerator, double det);
// The key loop of a determinant page: the clock on every idle poll with the
// cursor hidden, F1 for help, PgUp puts the saved main window back and shows
// the cursor; every other key beeps.
void determinant_page_keys(const std::uint8_t* saved_main_window);

// Redraws every field box with its text in reverse video, filled with blanks
// to its width, and goes back to the normal attribute.
void draw_field_texts(const entry_field* page, int count);
template <int N>
void draw_field_texts(const entry_field (&page)[N]) {
    draw_field_texts(page, N);
}
// A field's decimal number exactly, in millionths (the text "1.5" gives
// 1500000); a text that holds no number gives 0. False when the text has more
// than six decimals or nine whole digits, which no field of the forms can hold.
bool field_millionths(const char* text, __int128* value);
int acceptable(int key, const char* set);
// Points every field of a page at its own storage and empties it.
void give_buffers(entry_field* page, int count, char (*storage)[40]);

// The editing state of the common field-editing loop.
struct form_state {
    int field = 0;
    int caret = 0;
    bool minus_allowed = true;
    bool leading_zero = true;
    bool point_seen = false;
    // The time of day (seconds since midnight) the form's clock last showed;
    // -1 before the first pass.
    int clock_shown = -1;
};

// A module's page and behaviour as the common loop needs them.
struct form_spec {
    entry_field* page;
    int count;
    const char* allowed;
    void (*refresh)();
    // Keys beyond the common loop (for example PgDn); returns true when it
    // handled the key. May be null.
    bool (*extra_key)(int key, form_state& state);
};

// Cursor to the current field's entry column plus the caret.
void form_place_cursor(const form_spec& form, const form_state& s);
// The common loop's steps, also used by modules with a loop of their own.
void form_field_reset(const form_spec& form, form_state& s);
void form_backspace(const form_spec& form, form_state& s);
void form_character(const form_spec& form, form_state& s, int key);
// End of every pass: on the first pass and whenever the clock's second has
// turned since it was last drawn (once a second, the rate of a clock drawn
// every 50th poll of 20 ms), hides the cursor, redraws the clock and shows
// the cursor again.
void form_clock_tick(form_state& s);
// The loop itself, after the module's set-up (help text, form set-up,
// template, first refresh): runs until X and returns 0.
int run_form(const form_spec& form);

// ---- solver modules ----

// Each module's page and its set-up, template and refresh (a module that
// needs more declares it in its own header, kvr3/<module>.h).
extern entry_field conversion_page[];
void initialize_conversion_form();
void draw_conversion_template(int field);
void set_entry_title(int field);
void refresh_fields(long value);

#define KVR3_MODULE_DECLARATIONS(name)   \
    extern entry_field name##_page[];    \
    void initialize_##name##_form();     \
    void draw_##name##_template();       \
    void name##_refresh_fields();

KVR3_MODULE_DECLARATIONS(quad)
KVR3_MODULE_DECLARATIONS(inter)
KVR3_MODULE_DECLARATIONS(deriv)
KVR3_MODULE_DECLARATIONS(points)
KVR3_MODULE_DECLARATIONS(trig)
KVR3_MODULE_DECLARATIONS(linear)
KVR3_MODULE_DECLARATIONS(cramer2)
KVR3_MODULE_DECLARATIONS(cramer3)
KVR3_MODULE_DECLARATIONS(chain)
KVR3_MODULE_DECLARATIONS(stat)
KVR3_MODULE_DECLARATIONS(wordp)
#undef KVR3_MODULE_DECLARATIONS

int conv();
int quad();
int inter();
int deriv();
int points();
int trig();
int linear();
int cramer2();
int cramer3();
int chain();
int stat();
int wordp();
