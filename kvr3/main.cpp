// The entry point of the kvr3 executable: options, then the program on the console.
#include "console/app.h"
#include "kvr3/startup.h"
#include "kvr3_version.h"

namespace {

// Usage text handed to run_program together with the program's name and version. Its key list
// matches do_main_menu: letters A to M choose an entry, and only upper-case X leaves.
const char kHelp[] =
    "Usage: kvr3\n"
    "\n"
    "A framed, menu-driven set of twelve mathematics solver forms for an\n"
    "80 x 25 terminal: base conversion, quadratic equations, polynomial\n"
    "intersection and derivatives, lines, a trigonometric table, linear\n"
    "systems by Cramer's rule, the chain rule, statistics and word problems.\n"
    "\n"
    "Keys: in the menu, a letter A-M or the arrows, PgUp, PgDn and Enter choose\n"
    "an entry; F1 opens the help of the current screen, Esc closes it; X (upper\n"
    "case) leaves a form and, in the menu, the program.\n"
    "\n"
    "The program takes no arguments and reads no files. Without a terminal it\n"
    "reads keys from standard input and prints its final screen at the end.\n"
    "\n"
    "Exit status: 0 when left normally or when input ends; 128 + N after\n"
    "signal N; 1 when the terminal cannot be used.\n";

}  // namespace

int main(int argc, char** argv) {
    // kvr3_main's loop never ends by itself. The exit entry, bye, leaves through
    // con::exit_program(0).
    return con::run_program(argc, argv, con::ProgramInfo{"kvr3", kvr3_version, kHelp}, kvr3::kvr3_main);
}
