// Start-up and the main loop.
#include "kvr3/kvr3.h"

void kvr3_main() {
    con::random_seed(30);
    con::window(1, 1, 80, 25);
    con::textattr(0x07);
    cursor_off();
    intro();
    con::clrscr();
    info_2();
    help_text = main_help;
    initialize_main_menu_structure();
    paint_borders();
    set_title("Main Menu");
    for (;;) {
        int i = do_main_menu();
        set_title(main_menu[i].title);
        main_menu[i].action();
        help_text = main_help;
        set_title("Main Menu");
        update_clock();
    }
}
