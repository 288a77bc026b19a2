// Start-up and the main loop.
#include "kvr3/startup.h"

#include <algorithm>
#include <iterator>

#include "kvr3/frame.h"
#include "kvr3/help.h"
#include "kvr3/help_texts.h"
#include "kvr3/intro.h"
#include "kvr3/main_menu.h"
#include "kvr3/stat.h"
#include "kvr3/wordp.h"

namespace kvr3 {

void reset_program_state() {
    main_menu_index = 0;
    help_text = nullptr;
    stat_entries = 0;
    std::fill(std::begin(stat_entry_array), std::end(stat_entry_array), 0.0);
    prob_num = 0;
    p1v1 = p1v2 = p1v3 = p1v4 = 0;
    p2v1 = p2v2 = p2v3 = 0;
    std::fill(std::begin(answers), std::end(answers), std::int16_t{0});
}

void kvr3_main() {
    reset_program_state();
    // The same constant seed is used on every run.
    con::random_seed(30);
    con::window(kWholeScreen);
    con::textattr(0x07);
    cursor_off();
    intro();
    con::clrscr();
    info_2();
    // Set before the first do_main_menu, so F1 in the menu shows the menu's text.
    help_text = main_help;
    initialize_main_menu_structure();
    paint_borders();
    set_title("Main Menu");
    for (;;) {
        int i = do_main_menu();
        // After each action returns, the help text and title are put back to the main menu's
        // before the menu is shown again.
        set_title(main_menu[i].title);
        main_menu[i].action();
        help_text = main_help;
        set_title("Main Menu");
        update_clock();
    }
}

}  // namespace kvr3
