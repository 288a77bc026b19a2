// The screen frame that the main program draws once at start-up, and the
// windows inside it: the title and clock windows in its head, the key hints
// on its bottom border, and the main window where the menu, every form and
// the help window appear. Also the console services as the program uses them.
#pragma once
#include <cstdint>

#include "console/console.h"

namespace kvr3 {

// The windows, in screen coordinates (left, top, right, bottom, inclusive).
constexpr con::Rect kWholeScreen{1, 1, 80, 25};
constexpr con::Rect kTitleWindow{23, 2, 67, 2};
constexpr con::Rect kClockWindow{71, 2, 79, 2};
constexpr con::Rect kMainWindow{2, 4, 79, 24};
constexpr con::Rect kBottomHints{2, 25, 78, 25};
constexpr con::Rect kHelpTextArea{3, 5, 78, 23};

// Draws the frame on a cleared screen and leaves the main window active.
void paint_borders();
void activate_title_window();
void activate_clock_window();
void activate_main_window();
// Writes a title of at most 44 characters into the title window; the active
// window is kept, its cursor left at its top-left cell.
void set_title(const char* text);
// Redraws the time of day in the clock window; the active window and the
// cursor's place in it are kept.
void update_clock();
// Writes the hint text between its two border marks on the bottom border,
// from the given column of the hints window.
void bottom_line(int column, const char* text);

// Copies the main window's cells (78 x 21 cells of 2 bytes) into save, and
// puts them back.
void save_main_window(std::uint8_t* save);
void restore_main_window(const std::uint8_t* save);

// The borders of the frame and the help window, at a place of the active
// window: a rule (left, n times fill, right), and ch on both sides of the
// rows first to last.
void write_rule(int column, int row, char left, char fill, int n, char right);
void write_sides(int left, int right, int first, int last, char ch);

// Key poll, cursor shape and warning beep.
using con::cursor_off;
using con::cursor_on;
using con::rawio;
using con::warning_beep;

}  // namespace kvr3
