// The entry point of kvr3problem: options, then the utility on the console.
#include "console/app.h"
#include "kvr3_version.h"
#include "kvr3problem/kvr3problem.h"

namespace {

// Usage text passed to con::run_program with the program name and version. body is the callback
// that runs the whole utility. The help's claim that runs chosen alike print the same sheets
// matches kvr3problem_main resetting the seed to 0 at every start. Its menu letters match the menu
// table.
const char kHelp[] =
    "Usage: kvr3problem\n"
    "\n"
    "Prints practice sheets of mathematics problems, without answers: word\n"
    "problems, number-base conversions, addition, subtraction and\n"
    "multiplication drills, fractions, linear and quadratic equations, and a\n"
    "table of sine, cosine and tangent over a range of angles (which can also\n"
    "be shown on the screen). The drawn numbers start from the same point at\n"
    "every start, so two runs chosen the same way print the same sheets.\n"
    "\n"
    "Keys: any key leaves the title and opening screens. In the menu a letter\n"
    "chooses: A word problems, B base conversion, C addition, D subtraction,\n"
    "E multiplication, F fractions, G linear equations, H quadratic equations,\n"
    "I trigonometric table, T printer test lines, X exit (either case). The\n"
    "table asks S (screen) or P (printer), then the minimum angle, maximum angle\n"
    "and increment, each typed as a number and ended with Enter.\n"
    "\n"
    "Printer: every sheet is appended to the file named by the environment\n"
    "variable KVR3_PRINTER, or to the file LPT1 in the working directory when\n"
    "it is not set. A value starting with | is a command instead, run through\n"
    "/bin/sh once per sheet (the printed table and the test lines count as\n"
    "sheets) with the sheet on its standard input, sent when the sheet ends:\n"
    "  KVR3_PRINTER='|lp' kvr3problem                print through the spooler\n"
    "  KVR3_PRINTER='|lp -d classroom' kvr3problem   on the printer \"classroom\"\n"
    "A printer file that cannot be written, or a command that cannot start,\n"
    "ends with a status other than 0 or is killed, is reported once and the\n"
    "program goes on. At the end it waits up to 5 seconds for a command still\n"
    "running, then leaves it to finish.\n"
    "\n"
    "The program takes no arguments. Without a terminal it reads keys from\n"
    "standard input (a line end is Enter), skips the pauses and prints its\n"
    "final screen at the end.\n"
    "\n"
    "Exit status: 0 when left with X or when input ends; 106 when a value typed\n"
    "for the table is not a number; 205 when it is too large for the program's\n"
    "real type; 128 + N after signal N; 1 when the terminal cannot be used.\n";

// Runs the screens and the menu loop to the end. The help's rule of one print job per sheet
// matches MENU ending a job after every choice.
void body() { kvr3problem::kvr3problem_main(); }

}  // namespace

// argc and argv go to run_program unchanged. The utility itself reads no arguments, as the help
// states.
int main(int argc, char** argv) {
    return con::run_program(argc, argv, con::ProgramInfo{"kvr3problem", kvr3_version, kHelp, true}, body);
}
