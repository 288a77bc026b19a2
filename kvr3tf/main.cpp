// The entry point of kvr3tf: options, then the checker on the console.
#include "console/app.h"
#include "kvr3_version.h"
#include "kvr3tf/kvr3tf.h"

namespace {

// Kept in step with the checker by hand: the legal set matches kKinds, an empty name leads to
// exit_program(0), and not_found waits for one key.
const char kHelp[] =
    "Usage: kvr3tf\n"
    "\n"
    "Checks one numeric data file for the data-file solver (kvr3data). It asks\n"
    "for the file's name, reads the file up to its end or its first Ctrl-Z and\n"
    "counts its characters. Legal are the digits, the point, the minus sign,\n"
    "the space, CR, LF and FF; any other character, and a point or minus sign\n"
    "doubled, is counted as illegal, and each illegal character is shown as it\n"
    "is met (with a short pause on a terminal). The report tells whether the\n"
    "file can be used. The file is only read, never written.\n"
    "\n"
    "Keys: type the file name and press Enter (Backspace edits); an empty name\n"
    "ends the program at once. When the file cannot be opened, any key ends it.\n"
    "\n"
    "The program takes no arguments. Without a terminal it reads the name from\n"
    "standard input, skips the pauses and prints its final screen at the end.\n"
    "\n"
    "Exit status: 0 when the program ends normally (whatever the file holds)\n"
    "or when input ends; 128 + N after signal N; 1 when the terminal cannot be\n"
    "used.\n";

// Returns nothing, so the exit status of a normal end is decided by run_program, not here.
void body() { kvr3tf::kvr3tf_main(); }

}  // namespace

int main(int argc, char** argv) {
    // The ProgramInfo gives run_program the program name, the shared version string and the help
    // text above; its result becomes the exit status.
    return con::run_program(argc, argv, con::ProgramInfo{"kvr3tf", kvr3_version, kHelp, true}, body);
}
