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
    write_rule(1, 20, '\xC8', '\xCD', 76, '\xBC');
    con::gotoxy(3, 20);
    con::cputs("\xB5");
    con::textattr(0x07);
    con::cputs(" ESC = Exit ");
    con::textattr(0x70);
    con::cputs("\xC6");
    con::gotoxy(1, 1);
    con::insline();
    write_rule(1, 1, '\xC9', '\xCD', 76, '\xBB');
    con::gotoxy(32, 1);
    con::textattr(0x07);
    con::cputs(" HELP WINDOW ");
    con::textattr(0x70);
    write_sides(1, 78, 2, 20, '\xBA');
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
