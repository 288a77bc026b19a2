// The main menu: its table of titles and actions, the moving highlight, the
// keys that choose an entry, and the exit action.
#include "kvr3/main_menu.h"

#include <cstring>

#include "kvr3/chain.h"
#include "kvr3/conv.h"
#include "kvr3/cramer2.h"
#include "kvr3/cramer3.h"
#include "kvr3/deriv.h"
#include "kvr3/frame.h"
#include "kvr3/help.h"
#include "kvr3/inter.h"
#include "kvr3/linear.h"
#include "kvr3/points.h"
#include "kvr3/quad.h"
#include "kvr3/stat.h"
#include "kvr3/trig.h"
#include "kvr3/wordp.h"

namespace kvr3 {

// Filled from kMenu by initialize_main_menu_structure; entry i is the one chosen by the letter 'A'
// + i.
menu_entry main_menu[13];
// Kept between calls, so coming back from a module highlights the entry last chosen;
// reset_program_state sets it to 0.
int main_menu_index = 0;

namespace {

struct menu_source {
    const char* title;
    int (*action)();
};

// The order fixes each entry's letter, so moving a row changes its key. Conversion is 'A', as
// main_help says, and exit is 'M' (index 12), the value the Up, Down and PgDn wrap-arounds use.
const menu_source kMenu[13] = {
    {"Decimal-Binary-Hex-Octal Conversions", conv},
    {"Quadratic Equations", quad},
    {"Chain Rule", chain},
    {"First and Second Derivatives for Polynomials", deriv},
    {"Linear Equation Solving", linear},
    {"Word Problems", wordp},
    {"Two Variable Linear Equation (Cramer's)", cramer2},
    {"Three Variable Linear Equation (Cramer's)", cramer3},
    {"Statistical Functions", stat},
    {"Polynomial Intersection", inter},
    {"Solution of y = A [sin|cos|tan] Bx^C", trig},
    {"Find the Equation of a Line (Given 2 Points)", points},
    {"Exit Kovrenta III", bye},
};

// Entry i goes on row i + 3 at column 15, e.g. index 2 as "C - Chain Rule" on row 5, in whatever
// intensity is current.
void write_entry(int i) {
    con::gotoxy(15, i + 3);
    con::cprintf("%c - %s", 'A' + i, main_menu[i].title);
}

// Puts '*' at column 13 and redraws the entry bright, then drops back to low intensity for the
// next output.
void highlight() {
    con::gotoxy(13, main_menu_index + 3);
    con::highvideo();
    con::cputs("*");
    write_entry(main_menu_index);
    con::lowvideo();
}

// Must run before main_menu_index changes, since it erases the marker of the entry the index still
// names.
void unhighlight() {
    con::gotoxy(13, main_menu_index + 3);
    con::cputs(" ");
    con::lowvideo();
    write_entry(main_menu_index);
}

}  // namespace

void initialize_main_menu_structure() {
    for (int i = 0; i < 13; ++i) {
        // At most 74 characters are copied and the last byte is set, so a longer title is cut but
        // still terminated.
        std::strncpy(main_menu[i].title, kMenu[i].title, sizeof main_menu[i].title - 1);
        main_menu[i].title[sizeof main_menu[i].title - 1] = '\0';
        main_menu[i].action = kMenu[i].action;
    }
}

void print_main_menu() {
    con::lowvideo();
    for (int i = 0; i < 13; ++i) write_entry(i);
}

int do_main_menu() {
    // The whole menu and its key hints are redrawn on each call, since the module just left has
    // drawn over the window.
    activate_main_window();
    con::clrscr();
    print_main_menu();
    bottom_line(67, "F1=Help");
    bottom_line(2, "X=Exit");
    highlight();
    for (;;) {
        int k = rawio();
        // rawio gives 0 while no key is waiting; the idle loop uses it to keep the clock ticking.
        if (k == 0) {
            update_clock();
        } else if (k == con::kEnter) {
            return main_menu_index;
        } else if ((k >= 'A' && k <= 'M') || (k >= 'a' && k <= 'm')) {
            // Clearing bit 0x20 turns a lower-case letter into upper case: 'c' (0x63) becomes 'C'
            // (0x43), index 2. A letter chooses at once, with no Enter.
            main_menu_index = (k & ~0x20) - 'A';
            return main_menu_index;
        } else if (k == 'X') {
            // Lower-case 'x' lies outside a to m and only draws the beep.
            bye();
        } else if (k == con::kF1) {
            help();
        } else if (k == con::kUp) {
            unhighlight();
            main_menu_index = main_menu_index == 0 ? 12 : main_menu_index - 1;
            highlight();
        } else if (k == con::kDown) {
            unhighlight();
            main_menu_index = main_menu_index == 12 ? 0 : main_menu_index + 1;
            highlight();
        } else if (k == con::kPgUp) {
            unhighlight();
            main_menu_index = 0;
            highlight();
        } else if (k == con::kPgDn) {
            unhighlight();
            main_menu_index = 12;
            highlight();
        } else {
            warning_beep();
        }
    }
}

// Restores the cursor and the whole-screen window before clearing, so the goodbye line stands
// outside the frame.
int bye() {
    cursor_on();
    con::window(kWholeScreen);
    con::clrscr();
    con::stream_write("\nGoodbye and thank you for using Kovrenta III...\n");
    con::exit_program(0);
}

}  // namespace kvr3
