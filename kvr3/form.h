// The form engine that every solver module rests on. A module is one
// form_spec (its page, the page's layout, its template's fixed texts, the
// characters its fields take, its refresh, the keys it handles its own way
// and its help text) plus its refresh; the engine builds the page, draws the
// template and runs the common field-editing loop over it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "console/console.h"

namespace kvr3 {

// One labelled entry field of a page.
struct entry_field {
    std::int16_t label_at;  // row * 256 + column, relative to the main window
    std::int16_t entry_at;
    std::int16_t width;
    char* buffer;  // width + 1 characters, NUL-terminated
    const char* label;
};

constexpr std::int16_t at(int column, int row) { return static_cast<std::int16_t>(row * 256 + column); }
constexpr int at_column(std::int16_t pos) { return pos & 0xFF; }
constexpr int at_row(std::int16_t pos) { return (pos >> 8) & 0xFF; }

// The storage of one field's text: room for the widest field and its NUL.
using field_buffer = char[40];

// One field of a page as data: its label, where the label and the box stand
// (main-window column and row), the width, and the text the field starts
// with (none when null).
struct field_layout {
    const char* label;
    int label_column, label_row, entry_column, entry_row, width;
    const char* initial = nullptr;
};

// A fixed text of a template, at a main-window column and row.
struct fixed_text {
    int column, row;
    const char* text;
};

// The characters of the numeric fields: digits, the minus sign and the point.
inline constexpr const char* kNumberKeys = "-0123456789.";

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

struct form_spec;
// Keys a module handles its own way. The loop offers it every key but X and
// F1 before its own actions; true when the module handled the key.
using key_hook = bool (*)(int key, const form_spec& form, form_state& state);

// A solver module as the engine runs it. The page, its buffers and its
// layout have one entry per field, in the order Enter and Down visit them.
struct form_spec {
    std::span<entry_field> page;
    std::span<field_buffer> buffers;
    std::span<const field_layout> layout;
    // The template's fixed texts, written after the page.
    std::span<const fixed_text> texts = {};
    // The characters a field takes.
    const char* allowed = kNumberKeys;
    // Redraws the field texts and every result from them: once at set-up
    // (unless null) and after every accepted change.
    void (*refresh)() = nullptr;
    key_hook own_keys = nullptr;
    // The text F1 shows while the form runs.
    const char* help = nullptr;
    // What the module's set-up and template add to the common ones, run after
    // the page is built and after the fixed texts are written; may be null.
    void (*initialize_more)() = nullptr;
    void (*draw_more)() = nullptr;
};

// ---- pages and templates ----

// Draws the first count fields: each label, and each entry box as blanks in
// reverse video whatever its buffer holds.
void do_page(const entry_field* page, int count);
// The form's set-up: fills the page from its layout, every field with a
// fresh buffer holding its initial text, then initialize_more.
void build_page(const form_spec& form);
// The form's template: clears the main window, draws the page, writes the
// fixed texts, then draw_more.
void draw_template(const form_spec& form);

void write_at(int column, int row, const char* text);
void write_texts(std::span<const fixed_text> texts);

// ch written n times, as a text for a template.
template <char Ch, std::size_t N>
inline constexpr std::array<char, N + 1> repeated_text = [] {
    std::array<char, N + 1> text{};
    for (std::size_t i = 0; i < N; ++i) text[i] = Ch;
    return text;
}();

// The entries of a then those of b: a layout or a template built from parts
// that several modules share.
template <class T, std::size_t A, std::size_t B>
constexpr std::array<T, A + B> join(const T (&a)[A], const std::array<T, B>& b) {
    std::array<T, A + B> out{};
    for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
    for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
    return out;
}

// ---- reading and redrawing fields ----

// A field's number as "%lf" (double) or "%f" (single precision) reads it; a
// text that holds no number counts as 0.
double field_double(const entry_field& f);
float field_float(const entry_field& f);
// Redraws every field box with its text in reverse video, filled with blanks
// to its width, and goes back to the normal attribute.
void draw_field_texts(std::span<const entry_field> page);
// 1 when key is one of the characters of set; extended keys never are.
int acceptable(int key, const char* set);

// ---- the common field-editing loop ----

// Cursor to the current field's entry column plus the caret.
void form_place_cursor(const form_spec& form, const form_state& s);
// Moves to the next field (step 1) or the previous one (step -1), wrapping
// around the page, and starts it afresh as form_field_reset does.
void form_move(const form_spec& form, form_state& s, int step);
// The loop's steps, for the keys a module handles its own way.
void form_field_reset(const form_spec& form, form_state& s);
void form_backspace(const form_spec& form, form_state& s);
void form_character(const form_spec& form, form_state& s, int key);
// End of every pass: on the first pass and whenever the clock's second has
// turned since it was last drawn (once a second, the rate of a clock drawn
// every 50th poll of 20 ms), hides the cursor, redraws the clock and shows
// the cursor again.
void form_clock_tick(form_state& s);
// Space empties the current field and starts it afresh (a form's own key).
bool space_clears_field(int key, const form_spec& form, form_state& s);

// The common set-up: the main window active, the form's help text, the page
// built, the template drawn and one refresh.
void start_form(const form_spec& form);
// The loop itself, after the set-up: runs until X and returns 0.
int run_form(const form_spec& form);
// A module's main function: the set-up, then the loop until X; returns 0.
int run_module(const form_spec& form);

}  // namespace kvr3
