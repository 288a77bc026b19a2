// The cell-screen model: 80 x 25 cells of a code-page-437 character and an
// attribute byte, the active window, the cursor and the attribute used for
// output. This is the only code that changes cells; back ends only read them.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace con {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

inline constexpr std::uint8_t kNormal = 0x07;   // light grey on black
inline constexpr std::uint8_t kReverse = 0x70;  // black on light grey
inline constexpr std::uint8_t kBright = 0x08;   // high-intensity bit

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = kNormal;
    bool operator==(const Cell&) const = default;
};

// A rectangle in screen coordinates: left, top, right, bottom, 1-based, inclusive.
struct Rect {
    int left = 1, top = 1, right = kColumns, bottom = kRows;
    bool operator==(const Rect&) const = default;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class Screen {
public:
    Screen();

    // Cells, read-only, 1-based screen coordinates.
    const Cell& at(int column, int row) const { return cells_[index(column, row)]; }
    // One screen row as UTF-8 text (80 cells, nothing trimmed).
    std::string row_text(int row) const;
    // Row text with the trailing blanks removed.
    std::string row_trimmed(int row) const;
    // One row's attributes as a string of two hex digits per cell.
    std::string row_attrs(int row) const;

    // The active window. Setting it puts the cursor on its top-left cell;
    // a rectangle that does not fit the screen is ignored.
    void set_window(const Rect& r);
    const Rect& window() const { return window_; }

    // Cursor relative to the active window; moves outside it are ignored.
    void gotoxy(int x, int y);
    int wherex() const { return cur_x_ - window_.left + 1; }
    int wherey() const { return cur_y_ - window_.top + 1; }
    // Cursor in screen coordinates.
    int cursor_column() const { return cur_x_; }
    int cursor_row() const { return cur_y_; }

    void set_attr(std::uint8_t a) { attr_ = a; }
    std::uint8_t attr() const { return attr_; }
    void high_video() { attr_ |= kBright; }
    void low_video() { attr_ &= static_cast<std::uint8_t>(~kBright); }

    // Window output: text at the cursor in the current attribute, wrapping at
    // the right edge and scrolling the window past its bottom row (also when
    // its last cell is written). CR, LF, BS and BEL act; other codes are
    // glyphs. Returns the number of BEL characters met.
    int put_window(std::string_view text);

    // Stream output: ignores the window, LF is CR LF, tabs advance to the
    // next multiple of 8 columns, the whole screen scrolls. Returns BELs met.
    int put_stream(std::string_view text);

    void clear_window();  // spaces in the current attribute, cursor to top-left
    void clear_to_eol();  // cursor to the window's right edge
    void insert_line();   // blank line at the cursor row inside the window
    void delete_line();   // remove the cursor row, blank line at the bottom

    // Save and restore a rectangle: 2 bytes per cell (character, attribute),
    // row by row. Rectangles outside the screen are refused (false).
    bool save(const Rect& r, std::uint8_t* buffer) const;
    bool restore(const Rect& r, const std::uint8_t* buffer);

    bool cursor_visible() const { return cursor_visible_; }
    void set_cursor_visible(bool v) { cursor_visible_ = v; }

    // Counts every change to cells, cursor or its visibility; back ends
    // compare it to know whether anything needs showing.
    std::uint64_t generation() const { return generation_; }

private:
    static int index(int column, int row) { return (row - 1) * kColumns + (column - 1); }
    Cell& cell(int column, int row) { return cells_[index(column, row)]; }
    void scroll_up(const Rect& r);
    void window_newline();
    void stream_newline();
    void stream_glyph(std::uint8_t ch);

    std::array<Cell, kColumns * kRows> cells_{};
    Rect window_{};
    int cur_x_ = 1, cur_y_ = 1;
    std::uint8_t attr_ = kNormal;
    bool cursor_visible_ = true;
    std::uint64_t generation_ = 0;
};

}  // namespace con
