// The screen frame and its windows: the frame drawn once, the title, the
// clock and the key hints on the bottom border.
#include "kvr3/frame.h"

#include <cstring>
#include <string_view>

namespace kvr3 {

namespace {

void write_char(char ch) { con::cputs(std::string_view(&ch, 1)); }

void write_repeated(char ch, int n) {
    char line[80];
    const auto count = static_cast<std::size_t>(n);
    std::memset(line, ch, count);
    con::cputs(std::string_view(line, count));
}

// The separator between two compartments of the head, on rows 1 to 3.
void write_head_separator(int column) {
    con::gotoxy(column, 1);
    con::cputs("\xCB");
    con::gotoxy(column, 2);
    con::cputs("\xBA");
    con::gotoxy(column, 3);
    con::cputs("\xD0");
}

}  // namespace

void write_rule(int column, int row, char left, char fill, int n, char right) {
    con::gotoxy(column, row);
    write_char(left);
    write_repeated(fill, n);
    write_char(right);
}

void write_sides(int left, int right, int first, int last, char ch) {
    for (int row = first; row <= last; ++row) {
        con::gotoxy(left, row);
        write_char(ch);
        con::gotoxy(right, row);
        write_char(ch);
    }
}

void save_main_window(std::uint8_t* save) {
    con::gettext(kMainWindow.left, kMainWindow.top, kMainWindow.right, kMainWindow.bottom, save);
}

void restore_main_window(const std::uint8_t* save) {
    con::puttext(kMainWindow.left, kMainWindow.top, kMainWindow.right, kMainWindow.bottom, save);
}

void activate_title_window() { con::window(kTitleWindow); }
void activate_clock_window() { con::window(kClockWindow); }
void activate_main_window() { con::window(kMainWindow); }

// Draws the frame once; the bottom border's last cell scrolls the screen, so
// a line is inserted at the top to bring it back to row 25.
void paint_borders() {
    con::window(kWholeScreen);
    con::clrscr();
    write_rule(1, 25, '\xC8', '\xCD', 78, '\xBC');
    con::gotoxy(1, 1);
    con::insline();
    write_rule(1, 1, '\xC9', '\xCD', 78, '\xBB');
    write_sides(1, 80, 2, 24, '\xBA');
    write_rule(1, 3, '\xC7', '\xC4', 78, '\xB6');
    write_head_separator(69);
    con::gotoxy(3, 2);
    con::cputs("KOVRENTA III v2.00");
    write_head_separator(21);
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

}  // namespace kvr3
