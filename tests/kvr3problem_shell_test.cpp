// The problem-sheet utility's screens and menu: title, opening and menu
// screens, the letters and keys that choose, the printing notice as it
// shows during its pause, the printer test, and a printer that fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/keys.h"
#include "kvr3problem/kvr3problem.h"
#include "tests/harness.h"

namespace {

using Lines = std::vector<std::string>;

// The single line the printer test sends; TestLinesPrintAtOnce expects twelve copies of it after
// the two keys t and T.
const char kTestLine[] = "KOVRENTA III   KOVRENTA III   KOVRENTA III  KOVRENTA III KOVRENTA III";

// The menu's first 19 rows as row_trimmed returns them, indexed from 0, so kMenuRows[r - 1] is
// screen row r and the first entry is the blank top row.
const char* const kMenuRows[] = {
    "",
    " KOVRENTA III Problem solving Utility",
    "",
    "You are to enter a letter that corresponds to a particular",
    "type of problem that you wish to solve.",
    "The number, indicates the number of questions in that set.",
    "",
    "",
    "                   A - Word problems(3)",
    "                   B - Dec-Bin-Hex-Oct problems(10)",
    "                   C - Addition problems(10)",
    "                   D - Subtraction problems(10)",
    "                   E - Multiplication problems(10)",
    "                   F - Problems using fractions(10)",
    "                   G - Linear equation solving problems(3)",
    "                   H - Quadratic formula solving problems(5)",
    "                   I - Print out Trigonometrical table",
    "                   T - Send out test lines to the printer",
    "                   X - Exit program",
};

// Checks the whole menu screen: the 19 fixed rows, a blank row 20 and the prompt on row 21.
// Callers use it after start and after a return from the printer test or the table, so a change to
// the menu text only needs to be made in kMenuRows.
void expect_menu(const Harness& h) {
    for (int r = 1; r <= 19; ++r) EXPECT_EQ(h.row(r), kMenuRows[r - 1]) << "row " << r;
    EXPECT_EQ(h.row(20), "");
    EXPECT_EQ(h.row(21), "                   Enter a letter :");
}

// Starts the program and passes the title and opening screens.
void start(Harness& h) { h.keys.keys({' ', ' '}); }

// In these tests the harness returns -1 when the program ends and -2 when it stops at a key wait
// with nothing left queued.
int run_program(Harness& h) { return h.run(kvr3problem::kvr3problem_main); }

TEST(Shell, TitleScreen) {
    Harness h;
    // Nothing is queued, so the title screen stops at its key wait; the cursor checks below pin
    // where the prompt leaves it.
    EXPECT_EQ(h.run(kvr3problem::FIRST), -2);
    EXPECT_EQ(h.row(10), "                   V O Z I D I V O III's Problem Solving Utility");
    EXPECT_EQ(h.row(13), "                                     v 2.0");
    EXPECT_EQ(h.row(15), "                 - this program needs an on-line printer to work -");
    EXPECT_EQ(h.row(20), "                             Press any key to continue");
    for (int r : {1, 9, 11, 12, 14, 16, 19, 21, 25}) EXPECT_EQ(h.row(r), "") << r;
    EXPECT_EQ(h.screen().cursor_column(), 56);
    EXPECT_EQ(h.screen().cursor_row(), 20);
    // A second harness with Enter queued shows that the title screen clears itself once the key is
    // read: the run returns -1 and every row is blank.
    Harness cleared;
    cleared.keys.key(con::kEnter);
    EXPECT_EQ(cleared.run(kvr3problem::FIRST), -1);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(cleared.row(r), "") << r;
}

TEST(Shell, OpeningScreen) {
    Harness h;
    EXPECT_EQ(h.run(kvr3problem::OPENING), -2);
    const char* const rows[] = {
        " Welcome to KOVRENTA III's problem solving program(v1.0).",
        "This program will allow you to print to your connected, on-line",
        "printer, selected word problems, base conversion problems and other",
        "similar problems.",
        "",
        "There are no answers given, and you are urged to try to solve the",
        "problems manually. The level of difficulty increases with each",
        "problem, so the last problem, should be a bit more difficult to",
        "solve than the first problem.",
        "This program offers automatic use of any 80x87 co-processor.",
        "",
        " Press any key to continue.",
    };
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(h.row(r), rows[r - 1]) << "row " << r;
    // The trailing blanks of rows 7 and 8 are part of their text.
    EXPECT_EQ(h.cells(7, 63, 63), " ");
    // The cursor stands just after " Press any key to continue.", which is 27 characters long, so
    // it is at column 28.
    EXPECT_EQ(h.screen().cursor_row(), 12);
    EXPECT_EQ(h.screen().cursor_column(), 28);
}

TEST(Shell, MenuScreenAndExit) {
    Harness h;
    start(h);
    EXPECT_EQ(run_program(h), -2);
    expect_menu(h);
    // The prompt is 19 blanks plus "Enter a letter :" (16 characters), 35 in all, so the cursor
    // waits at column 36.
    EXPECT_EQ(h.screen().cursor_column(), 36);
    EXPECT_EQ(h.screen().cursor_row(), 21);

    // Keys that choose nothing are not echoed; the prompt is asked again.
    Harness again;
    start(again);
    // Each of these keys is refused, so nothing reaches the printer and the full menu is still
    // intact when the script runs out.
    again.keys.keys({'z', '1', con::kEsc, 0x85, con::kF1, con::kDown});
    EXPECT_EQ(run_program(again), -2);
    expect_menu(again);
    EXPECT_TRUE(again.printed.empty());

    // Both cases of the letter end the program and leave every row blank.
    for (int exit_key : {'x', 'X'}) {
        Harness ends;
        start(ends);
        ends.keys.key(exit_key);
        EXPECT_EQ(run_program(ends), -1);
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(ends.row(r), "") << r;
    }
}

// One menu choice: the keys queued after start, the printer line expected at index 3, and the
// total pause the harness records.
struct MenuCase {
    const char* what;
    std::vector<int> keys;
    std::string first_line;  // the first printed line after the heading
    int delayed_ms;
};

TEST(Shell, MenuKeysChooseTheSheets) {
    const MenuCase cases[] = {
        {"A", {'A'}, "Word problems", 5000},
        {"b lower case", {'b'}, "Decimal-Hex-Binary-Octal base conversion problems", 5000},
        {"C", {'C'}, "Addition problems", 5000},
        {"d", {'d'}, "Subtraction problems", 5000},
        {"E", {'E'}, "Multiplication problems", 5000},
        {"f", {'f'}, "Problems using fractions", 5000},
        {"G", {'G'}, "Linear Equation problems", 5000},
        {"h", {'h'}, "Quadratic Equation problems", 5000},
        // An extended key is 0 and its scan code: Up (72) is H.
        {"Up arrow", {con::kUp}, "Quadratic Equation problems", 5000},
        {"after refused keys", {'?', con::kF1, 'c'}, "Addition problems", 5000},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        start(h);
        for (int k : c.keys) h.keys.key(k);
        // x is queued after each choice, so once the sheet is printed and the menu returns, the
        // run ends with -1.
        h.keys.key('x');
        EXPECT_EQ(run_program(h), -1);
        Lines lines = h.printer_lines();
        ASSERT_GT(lines.size(), 3u);
        // Index 1 holds the heading common to every sheet; index 3 is the sheet's own title.
        EXPECT_EQ(lines[1], "V O Z I D I V O III Problem solving(v2.0)");
        EXPECT_EQ(lines[3], c.first_line);
        // Each sheet is preceded by one 5000 ms pause, so a single choice totals 5000.
        EXPECT_EQ(h.keys.delayed_ms, c.delayed_ms);
    }
}

TEST(Shell, TestLinesPrintAtOnce) {
    Harness h;
    start(h);
    h.keys.keys({'t', 'T'});
    // The printer test prints without the notice's pause and then returns to the menu, so the run
    // stops at the next prompt with delayed_ms still 0.
    EXPECT_EQ(run_program(h), -2);
    EXPECT_EQ(h.printer_lines(), Lines(12, kTestLine));
    EXPECT_EQ(h.keys.delayed_ms, 0);
    expect_menu(h);
}

// PgUp (scan code 73) is I: the table.
TEST(Shell, PageUpStartsTheTable) {
    Harness h;
    start(h);
    h.keys.key(con::kPgUp);
    EXPECT_EQ(run_program(h), -2);
    // The run stops at the table's first question, on row 6.
    EXPECT_EQ(h.row(6), "Do you want to print to the screen or to the printer(s/p) ?");
    // Back from the table, the menu again.
    Harness full;
    start(full);
    full.keys.key('i');
    // s chooses the screen, followed by minimum 0, maximum 1 and increment 1; the space queued
    // next is the key the table waits for before it returns to the menu.
    full.keys.text("s0\n1\n1\n");
    full.keys.key(' ');
    EXPECT_EQ(run_program(full), -2);
    expect_menu(full);
}

// Each start begins the random sequence anew.
TEST(Shell, EveryStartPrintsTheSameSheets) {
    std::vector<std::string> runs;
    for (int i = 0; i < 2; ++i) {
        Harness h;
        // The seed is set to the same value before each start, and the two printouts must match,
        // including the first addition problem.
        kvr3problem::seed = 12345;  // whatever an earlier run left
        start(h);
        // c twice prints two addition sheets and x ends the run; lines[5] is the first problem of
        // the first sheet.
        h.keys.keys({'c', 'c', 'x'});
        EXPECT_EQ(run_program(h), -1);
        runs.push_back(h.printed);
        Lines lines = h.printer_lines();
        EXPECT_EQ(lines[5], "1. Add   0 and  56");
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// A back end that keeps the screen as it is drawn at each pause.
class PauseRecorder : public con::ScriptedBackend {
public:
    // Copies all 25 trimmed rows, then passes the pause on to the scripted back end so its
    // delayed_ms total is still kept.
    void delay(const con::Screen& s, int ms) override {
        Lines rows;
        for (int r = 1; r <= 25; ++r) rows.push_back(s.row_trimmed(r));
        at_pause.push_back(rows);
        ScriptedBackend::delay(s, ms);
    }
    std::vector<Lines> at_pause;
};

// The notice stands below the menu during the five-second pause, and only
// then; the heading is printed after it.
TEST(Shell, PrintingNoticeDuringThePause) {
    // The console is built directly on the recording back end so that every pause is seen; printer
    // output is captured into a string.
    PauseRecorder backend;
    con::Console console(backend);
    std::string printed;
    console.printer.capture_to(&printed);
    backend.keys({' ', ' ', 'c', 'x'});
    kvr3problem::kvr3problem_main();
    // Choosing c makes exactly one pause. Snapshot index r - 1 is screen row r, so shown[22] and
    // shown[23] are rows 23 and 24.
    ASSERT_EQ(backend.at_pause.size(), 1u);
    const Lines& shown = backend.at_pause[0];
    for (int r = 1; r <= 19; ++r) EXPECT_EQ(shown[r - 1], kMenuRows[r - 1]);
    EXPECT_EQ(shown[20], "                   Enter a letter :");
    EXPECT_EQ(shown[22], "    Printing will start in roughly 5 seconds...");
    EXPECT_EQ(shown[23], "Make sure printer is turned on, on-line and paper loaded.");
    EXPECT_EQ(shown[24], "");
    EXPECT_EQ(backend.delayed_ms, 5000);
}

TEST(Shell, NoticeRowsAreClearedBeforeAndAfter) {
    Harness h;
    // Rows 22 to 24 are filled before HOLDON runs, so the test can tell that it blanks only rows
    // 23 and 24.
    con::gotoxy(1, 23);
    con::cputs("old text on row 23");
    con::gotoxy(1, 24);
    con::cputs("old text on row 24");
    con::gotoxy(1, 22);
    con::cputs("row 22 stays");
    EXPECT_EQ(h.run(kvr3problem::HOLDON), -1);
    EXPECT_EQ(h.row(22), "row 22 stays");
    EXPECT_EQ(h.row(23), "");
    EXPECT_EQ(h.row(24), "");
    // HOLDON also prints the heading between two blank lines, the same lines
    // MenuKeysChooseTheSheets finds at the start of each sheet.
    EXPECT_EQ(h.printer_lines(), (Lines{"", "V O Z I D I V O III Problem solving(v2.0)", ""}));
}

// A printer file that cannot be written is reported once by the printer
// service; the program goes on with its menu.
TEST(Shell, UnwritablePrinterIsReportedAndTheProgramGoesOn) {
    // The variable is saved here and restored after the block, so later tests keep their printer
    // setting.
    const char* old = std::getenv("KVR3_PRINTER");
    std::string saved = old ? old : "";
    ::setenv("KVR3_PRINTER", "/nonexistent-folder-kvr3/LPT1", 1);
    {
        con::ScriptedBackend backend;
        con::Console console(backend);
        // The script chooses t, c and e, then runs out; the resulting InputClosed ends the program
        // and is caught here.
        backend.keys({' ', ' ', 't', 'c', 'e'});
        try {
            kvr3problem::kvr3problem_main();
        } catch (const con::InputClosed&) {}
        // notices counts the printer service's reports: one, although all three choices print.
        EXPECT_EQ(backend.notices, 1);
        EXPECT_EQ(backend.delayed_ms, 10000);  // both sheets went through
        // The run ends back at the menu prompt, on row 21.
        EXPECT_EQ(console.screen.row_trimmed(21), "                   Enter a letter :");
    }
    if (old)
        ::setenv("KVR3_PRINTER", saved.c_str(), 1);
    else
        ::unsetenv("KVR3_PRINTER");
}

}  // namespace
