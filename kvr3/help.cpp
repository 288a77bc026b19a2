// The help window: a framed box over the main window showing the text that
// help_text points to, until Esc; the main window, the active window and the
// cursor position are restored exactly when it closes.
#include "kvr3/help.h"

#include "kvr3/frame.h"

namespace kvr3 {

const char* help_text = nullptr;
std::uint8_t screen_buf[4000];
saved_window screen_at_entry;

void activate_help_window() {
    screen_at_entry = saved_window{con::active_window(), con::wherex(), con::wherey()};
    save_main_window(screen_buf);
    con::window(kMainWindow);
    con::clrscr();
    border_help_window();
    con::window(kHelpTextArea);
}

void deactivate_help_window() {
    restore_main_window(screen_buf);
    con::window(screen_at_entry.window);
    con::gotoxy(screen_at_entry.x, screen_at_entry.y);
}

// Drawn with the main window active. The bottom border goes on row 20 and a
// line inserted at the top moves it to row 21, since writing the window's
// last cell would scroll it.
void border_help_window() {
    con::textattr(0x70);
    con::gotoxy(1, 20);
    con::cputs("\xC8");
    write_repeated('\xCD', 76);
    con::cputs("\xBC");
    con::gotoxy(3, 20);
    con::cputs("\xB5");
    con::textattr(0x07);
    con::cputs(" ESC = Exit ");
    con::textattr(0x70);
    con::cputs("\xC6");
    con::gotoxy(1, 1);
    con::insline();
    con::gotoxy(1, 1);
    con::cputs("\xC9");
    write_repeated('\xCD', 76);
    con::cputs("\xBB");
    con::gotoxy(32, 1);
    con::textattr(0x07);
    con::cputs(" HELP WINDOW ");
    con::textattr(0x70);
    for (int row = 2; row <= 20; ++row) {
        con::gotoxy(1, row);
        con::cputs("\xBA");
        con::gotoxy(78, row);
        con::cputs("\xBA");
    }
    con::textattr(0x07);
}

void help() {
    cursor_off();
    activate_help_window();
    con::gotoxy(1, 1);
    con::cprintf("%s", help_text ? help_text : "");
    for (;;) {
        int k = rawio();
        if (k == 0) {
            update_clock();
            cursor_off();
        } else if (k == con::kEsc) {
            deactivate_help_window();
            return;
        } else {
            warning_beep();
        }
    }
}

}  // namespace kvr3
