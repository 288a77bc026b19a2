// The screen frame and its windows: the frame drawn once, the title, the
// clock and the key hints on the bottom border.
#include "kvr3/frame.h"

#include <cstring>
#include <string_view>

namespace kvr3 {

void write_repeated(char ch, int n) {
    char line[80];
    const auto count = static_cast<std::size_t>(n);
    std::memset(line, ch, count);
    con::cputs(std::string_view(line, count));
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
    con::gotoxy(1, 25);
    con::cputs("\xC8");
    write_repeated('\xCD', 78);
    con::cputs("\xBC");
    con::gotoxy(1, 1);
    con::insline();
    con::gotoxy(1, 1);
    con::cputs("\xC9");
    write_repeated('\xCD', 78);
    con::cputs("\xBB");
    for (int row = 2; row <= 24; ++row) {
        con::gotoxy(1, row);
        con::cputs("\xBA");
        con::gotoxy(80, row);
        con::cputs("\xBA");
    }
    con::gotoxy(1, 3);
    con::cputs("\xC7");
    write_repeated('\xC4', 78);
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

}  // namespace kvr3
