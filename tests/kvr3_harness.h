// The main program's tests: a Harness that starts every case from a fresh
// program, and the helpers that drive its forms and read the screen back.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kvr3/kvr3.h"
#include "tests/harness.h"

// A Harness over a fresh start of the main program: whatever the cases run
// before left in the program's run-wide state (the menu's highlight, the help
// text, the statistics list, the word problem), this one finds it as
// start-up does, so the cases hold in any order.
struct Kvr3Harness : Harness {
    Kvr3Harness() { kvr3::reset_program_state(); }
};

namespace kvr3test {

// How a field given as "" is emptied: Backspace at its start (which beeps),
// Space in the forms where Space clears a field, or no key at all for a field
// that is empty anyway.
constexpr int kNoKey = 0;

// Keys that type each text into its field in page order, Enter after each,
// so that after the last field the cursor is back on the first. nullptr
// passes a field by; "" empties it with empty_key.
inline std::vector<int> field_keys(std::span<const char* const> texts, int empty_key = con::kBackspace) {
    std::vector<int> keys;
    for (const char* text : texts) {
        if (text != nullptr && *text == '\0' && empty_key != kNoKey) keys.push_back(empty_key);
        for (const char* p = text ? text : ""; *p; ++p)
            keys.push_back(*p == '\n' ? con::kEnter : static_cast<unsigned char>(*p));
        keys.push_back(con::kEnter);
    }
    return keys;
}
inline std::vector<int> field_keys(std::initializer_list<const char*> texts, int empty_key = con::kBackspace) {
    return field_keys(std::span<const char* const>(texts.begin(), texts.size()), empty_key);
}

// Queues the keys of field_keys.
inline void type_fields(Harness& h, std::span<const char* const> texts, int empty_key = con::kBackspace) {
    for (int k : field_keys(texts, empty_key)) h.keys.key(k);
}
inline void type_fields(Harness& h, std::initializer_list<const char*> texts, int empty_key = con::kBackspace) {
    type_fields(h, std::span<const char* const>(texts.begin(), texts.size()), empty_key);
}

// Draws the frame, queues the keys and runs the module's main function until
// they run out.
inline void run_on_frame(Harness& h, int (*module)(), const std::vector<int>& keys = {}) {
    kvr3::paint_borders();
    for (int k : keys) h.keys.key(k);
    EXPECT_EQ(h.run([module] { module(); }), Harness::kKeysRanOut);
}

// Screen rows first to last, each with its attributes, for comparing screens.
inline std::vector<std::string> snapshot(const Harness& h, int first = 1, int last = 25) {
    std::vector<std::string> rows;
    for (int r = first; r <= last; ++r) rows.push_back(h.row(r) + "|" + h.screen().row_attrs(r));
    return rows;
}

// after shows what before shows on rows first to last, attributes and cursor
// included: for a help window or a second page that must leave the screen as
// it found it.
inline void expect_same_screen(const Harness& after, const Harness& before, int first = 1, int last = 25) {
    EXPECT_EQ(snapshot(after, first, last), snapshot(before, first, last));
    EXPECT_EQ(after.screen().cursor_column(), before.screen().cursor_column());
    EXPECT_EQ(after.screen().cursor_row(), before.screen().cursor_row());
}

// n blanks.
inline std::string blanks(std::size_t n) { return std::string(n, ' '); }

// The number of screen cells a UTF-8 text takes.
inline std::size_t cells_of(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// A UTF-8 text left-aligned in n cells.
inline std::string pad(const std::string& s, std::size_t n) {
    const std::size_t w = cells_of(s);
    return s + blanks(n > w ? n - w : 0);
}

// Text right-aligned in width characters (longer text as it is).
inline std::string align_right(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// s written n times.
inline std::string repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The frame as the program draws it, its bottom border without key hints:
// the top border with its two tees, the head's separator, the bottom border
// and both sides.
inline void expect_frame_intact(const Harness& h) {
    EXPECT_EQ(h.row(1), "\u2554" + repeat("\u2550", 19) + "\u2566" + repeat("\u2550", 47) + "\u2566" +
                            repeat("\u2550", 10) + "\u2557");
    EXPECT_EQ(h.row(3), "\u255F" + repeat("\u2500", 19) + "\u2568" + repeat("\u2500", 47) + "\u2568" +
                            repeat("\u2500", 10) + "\u2562");
    EXPECT_EQ(h.row(25), "\u255A" + repeat("\u2550", 78) + "\u255D");
    for (int r = 2; r <= 24; ++r) {
        if (r == 3) continue;
        EXPECT_EQ(h.cell_text(1, r) + h.cell_text(80, r), "\u2551\u2551") << "row " << r;
    }
}

}  // namespace kvr3test
