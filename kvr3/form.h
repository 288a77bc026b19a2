// The form engine that every solver module rests on: the field record and
// the page, the page's layout and template as data, the reading of field
// texts, and the common field-editing loop with its steps.
#pragma once
#include <cstdint>

#include "console/console.h"

namespace kvr3 {

// One labelled entry field of a page.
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

// Draws the first count fields: each label, and each entry box as blanks in
// reverse video whatever its buffer holds.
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

// Redraws every field box with its text in reverse video, filled with blanks
// to its width, and goes back to the normal attribute.
void draw_field_texts(const entry_field* page, int count);
template <int N>
void draw_field_texts(const entry_field (&page)[N]) {
    draw_field_texts(page, N);
}
// 1 when key is one of the characters of set; extended keys never are.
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

}  // namespace kvr3
