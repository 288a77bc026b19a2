// The entry point of kvr3data: options, then the data-file solver on the console.
#include "console/app.h"
#include "kvr3_version.h"
#include "kvr3data/kvr3data.h"

namespace {

// The usage text handed to con::run_program with the program's name and version; the exit statuses
// it gives for bad data files are the numbers that end_with_runtime_error passes to
// con::exit_program.
const char kHelp[] =
    "Usage: kvr3data\n"
    "\n"
    "KOVRENTA III's data-file utility. It solves whole files of problems read\n"
    "from numeric data files, one screen per problem, with an optional copy of\n"
    "the results on the printer, and pages through any text file:\n"
    "  A  quadratic equations ax^2 + bx + c = 0      (a b c per problem)\n"
    "  B  linear equations ay + d = mx + b           (a d m x b)\n"
    "  C  first and second derivatives of\n"
    "     f(x) = ax^5 + bx^4 + cx^3 + dx^2 + ex + f  (a b c d e f x)\n"
    "  H  the help page\n"
    "  V  view a text file, 21 lines a page\n"
    "  X  exit\n"
    "A data file holds decimal numbers ([+-]digits[.digits][e[+-]digits])\n"
    "separated by blanks and line ends; a Ctrl-Z ends the data. Data files\n"
    "are only read, never written.\n"
    "\n"
    "Keys: a menu letter (either case); Y or N for the printer question; a\n"
    "file name (up to 80 characters, full paths and blanks allowed, Backspace\n"
    "edits) and Enter, or Enter alone to go back to the menu; any key at a\n"
    "\"Press any key\" pause.\n"
    "\n"
    "Printer: the results go to the file named by KVR3_PRINTER, or to \"LPT1\"\n"
    "in the working directory; it is appended to, and created only when\n"
    "something is printed. A value starting with | is a command instead, run\n"
    "through /bin/sh with each printed solver run on its standard input, one\n"
    "job per run, sent when the run ends:\n"
    "  KVR3_PRINTER='|lp' kvr3data                print through the spooler\n"
    "  KVR3_PRINTER='|lp -d classroom' kvr3data   on the printer \"classroom\"\n"
    "A file that cannot be written, or a command that cannot start, ends with\n"
    "a status other than 0 or is killed, is reported once; the program goes\n"
    "on. At the end it waits up to 5 seconds for a command still running,\n"
    "then leaves it to finish.\n"
    "\n"
    "The program takes no arguments. Without a terminal it reads its keys\n"
    "from standard input (a newline is Enter), skips the pauses and prints\n"
    "its final screen at the end.\n"
    "\n"
    "Exit status: 0 after X, or when input ends; 106 when a data file holds a\n"
    "malformed number and 205 when it holds a number too large (over about\n"
    "1.7e38) or a result overflows, after \"Runtime error N at 0000:0000.\" on\n"
    "the screen; 130 after Ctrl-C, 128 + N after signal N; 1 when the terminal\n"
    "cannot be used.\n";

// The program's whole run, given to con::run_program: title, opening and menu, returning once the
// menu sees X.
void body() { kvr3data::kvr3data_main(); }

}  // namespace

int main(int argc, char** argv) {
    // The arguments go straight to con::run_program along with the name, version, help text and a
    // flag set to true, and main returns whatever run_program returns, so this file sets no exit
    // status of its own.
    return con::run_program(argc, argv, con::ProgramInfo{"kvr3data", kvr3_version, kHelp, true}, body);
}
