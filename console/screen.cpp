// The cell-screen model: window output with wrap and scroll, stream output,
// clearing, line insertion and rectangle save/restore.
#include "console/screen.h"

#include <algorithm>
#include <cstdio>

#include "console/cp437.h"

namespace con {

Screen::Screen() { cells_.fill(Cell{}); }

// Scans from column 80 leftwards and treats space, 0 and 0xFF alike as trailing blanks, so a row
// holding only those gives an empty string because last reaches 0.
std::string Screen::row_text(int row) const {
    std::string out;
    if (row < 1 || row > kRows) return out;
    for (int c = 1; c <= kColumns; ++c) append_utf8(out, cp437_to_unicode(at(c, row).ch));
    return out;
}

std::string Screen::row_trimmed(int row) const {
    if (row < 1 || row > kRows) return {};
    int last = kColumns;
    while (last >= 1) {
        std::uint8_t ch = at(last, row).ch;
        if (ch != ' ' && ch != 0 && ch != 0xFF) break;
        --last;
    }
    std::string out;
    for (int c = 1; c <= last; ++c) append_utf8(out, cp437_to_unicode(at(c, row).ch));
    return out;
}

// Gives 160 characters for a valid row, two uppercase hex digits per cell, for example "70" for a
// reverse cell; hex holds the two digits and snprintf's terminator.
std::string Screen::row_attrs(int row) const {
    std::string out;
    if (row < 1 || row > kRows) return out;
    char hex[3];
    for (int c = 1; c <= kColumns; ++c) {
        std::snprintf(hex, sizeof hex, "%02X", at(c, row).attr);
        out += hex;
    }
    return out;
}

// An invalid rectangle leaves the window, the cursor and generation_ untouched, so callers cannot
// tell it was refused.
void Screen::set_window(const Rect& r) {
    if (r.left < 1 || r.top < 1 || r.right > kColumns || r.bottom > kRows || r.left > r.right || r.top > r.bottom)
        return;
    window_ = r;
    cur_x_ = r.left;
    cur_y_ = r.top;
    ++generation_;
}

// Translates window-relative coordinates to screen ones: with the window's left at 10, x = 5 gives
// column 14. Out-of-range moves change nothing, not even generation_.
void Screen::gotoxy(int x, int y) {
    int ax = window_.left + x - 1;
    int ay = window_.top + y - 1;
    if (x < 1 || y < 1 || ax > window_.right || ay > window_.bottom) return;
    cur_x_ = ax;
    cur_y_ = ay;
    ++generation_;
}

// Copies rows from top to bottom, so each source row is read before it is overwritten. The freed
// bottom row is filled with spaces in the current attribute. Rect{} defaults to the whole screen.
void Screen::scroll_up(const Rect& r) {
    for (int row = r.top; row < r.bottom; ++row)
        std::copy_n(&cells_[index(r.left, row + 1)], r.width(), &cells_[index(r.left, row)]);
    std::fill_n(&cells_[index(r.left, r.bottom)], r.width(), Cell{' ', attr_});
}

void Screen::window_newline() {
    if (cur_y_ < window_.bottom)
        ++cur_y_;
    else
        scroll_up(window_);
}

int Screen::put_window(std::string_view text) {
    int bells = 0;
    // Output always starts inside the window, even after stream output left
    // the cursor elsewhere.
    cur_x_ = std::clamp(cur_x_, window_.left, window_.right);
    cur_y_ = std::clamp(cur_y_, window_.top, window_.bottom);
    // BEL, BS, LF and CR use continue, so they never write a cell or advance the cursor.
    for (char c : text) {
        auto ch = static_cast<std::uint8_t>(c);
        switch (ch) {
            case '\a': ++bells; continue;
            case '\b':
                if (cur_x_ > window_.left) --cur_x_;
                continue;
            case '\n': window_newline(); continue;
            case '\r': cur_x_ = window_.left; continue;
            default: break;
        }
        cell(cur_x_, cur_y_) = Cell{ch, attr_};
        // Writing the window's last cell wraps at once, so the window scrolls even when no more
        // text follows: with the cursor at column 80, row 25 of a full-screen window, one glyph
        // scrolls the screen.
        if (++cur_x_ > window_.right) {
            cur_x_ = window_.left;
            window_newline();
        }
    }
    ++generation_;
    return bells;
}

// Scrolls the whole screen whatever the window is.
void Screen::stream_newline() {
    if (cur_y_ < kRows)
        ++cur_y_;
    else
        scroll_up(Rect{});
}

void Screen::stream_glyph(std::uint8_t ch) {
    cell(cur_x_, cur_y_) = Cell{ch, attr_};
    if (++cur_x_ > kColumns) {
        cur_x_ = 1;
        stream_newline();
    }
}

// Never clamps the cursor to the window, so it can leave the cursor outside it; put_window clamps
// it back before writing.
int Screen::put_stream(std::string_view text) {
    int bells = 0;
    for (char c : text) {
        auto ch = static_cast<std::uint8_t>(c);
        switch (ch) {
            case '\a': ++bells; break;
            case '\b':
                if (cur_x_ > 1) --cur_x_;
                break;
            case '\n':
                cur_x_ = 1;
                stream_newline();
                break;
            case '\r': cur_x_ = 1; break;
            // Always writes at least one space. From column 1 it writes columns 1 to 8 and stops
            // at 9. From column 80 one space wraps the line to column 1, where the loop stops.
            case '\t':
                do stream_glyph(' ');
                while ((cur_x_ - 1) % 8 != 0);
                break;
            default: stream_glyph(ch); break;
        }
    }
    ++generation_;
    return bells;
}

void Screen::clear_window() {
    for (int row = window_.top; row <= window_.bottom; ++row)
        std::fill_n(&cells_[index(window_.left, row)], window_.width(), Cell{' ', attr_});
    cur_x_ = window_.left;
    cur_y_ = window_.top;
    ++generation_;
}

// Does nothing when the cursor is outside the window's rows or right of its edge; a cursor left of
// the window clears from the window's left edge. With the right edge at 80 and the cursor at 75,
// six cells are blanked.
void Screen::clear_to_eol() {
    if (cur_y_ < window_.top || cur_y_ > window_.bottom || cur_x_ > window_.right) return;
    int from = std::max(cur_x_, window_.left);
    std::fill_n(&cells_[index(from, cur_y_)], window_.right - from + 1, Cell{' ', attr_});
    ++generation_;
}

// Copies from the bottom row upwards, so each row is read before being overwritten; the window's
// bottom row is lost.
void Screen::insert_line() {
    if (cur_y_ < window_.top || cur_y_ > window_.bottom) return;
    for (int row = window_.bottom; row > cur_y_; --row)
        std::copy_n(&cells_[index(window_.left, row - 1)], window_.width(), &cells_[index(window_.left, row)]);
    std::fill_n(&cells_[index(window_.left, cur_y_)], window_.width(), Cell{' ', attr_});
    ++generation_;
}

void Screen::delete_line() {
    if (cur_y_ < window_.top || cur_y_ > window_.bottom) return;
    scroll_up(Rect{window_.left, cur_y_, window_.right, window_.bottom});
    ++generation_;
}

// The buffer must hold 2 × width × height bytes, for example 60 for a 10 × 3 rectangle.
// generation_ is unchanged because no cell changes.
bool Screen::save(const Rect& r, std::uint8_t* buffer) const {
    if (r.left < 1 || r.top < 1 || r.right > kColumns || r.bottom > kRows || r.left > r.right || r.top > r.bottom)
        return false;
    for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col) {
            const Cell& c = at(col, row);
            *buffer++ = c.ch;
            *buffer++ = c.attr;
        }
    return true;
}

// Expects the layout save writes for a rectangle of the same size.
bool Screen::restore(const Rect& r, const std::uint8_t* buffer) {
    if (r.left < 1 || r.top < 1 || r.right > kColumns || r.bottom > kRows || r.left > r.right || r.top > r.bottom)
        return false;
    for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col) {
            cell(col, row) = Cell{buffer[0], buffer[1]};
            buffer += 2;
        }
    ++generation_;
    return true;
}

}  // namespace con
