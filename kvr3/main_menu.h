// The main menu: the table of its thirteen entries, the moving highlight,
// the keys that choose an entry, and the exit action.
#pragma once

namespace kvr3 {

struct menu_entry {
    char title[75];
    int (*action)();
};
extern menu_entry main_menu[13];
// The highlighted entry, kept between calls of do_main_menu.
extern int main_menu_index;

// Copies the titles and sets the actions of main_menu.
void initialize_main_menu_structure();
// Draws every entry in low intensity.
void print_main_menu();
// Shows the menu and returns the index of the entry chosen (0 to 12).
int do_main_menu();
// The exit entry's action: the goodbye line, then the end of the program
// with status 0; does not return.
int bye();

}  // namespace kvr3
