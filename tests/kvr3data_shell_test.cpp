// kvr3data's shell: the title, opening, menu and help screens, the menu keys
// (lower case, refused keys, an arrow key read as 0 and its scan code) and
// the exit.
#include <gtest/gtest.h>

#include "console/keys.h"
#include "kvr3data/kvr3data.h"
#include "tests/harness.h"

namespace {

TEST(Kvr3dataShell, TitleScreen) {
    Harness h;
    EXPECT_EQ(h.run(kvr3data::FIRST), -2);  // waiting for its key
    EXPECT_EQ(h.row(10), "                     V O Z I D I V O III's Data File Utility");
    // cells reads columns 1 to 9 of row 10 one by one, so the title's leading blanks must be there
    // as written blanks and not only implied by the row's text.
    EXPECT_EQ(h.cells(10, 1, 9), "         ");
    EXPECT_EQ(h.row(11), "");
    EXPECT_EQ(h.row(12), "");
    EXPECT_EQ(h.row(13), "                                      v 2.0");
    EXPECT_EQ(h.row(14), "");
    EXPECT_EQ(h.row(20), "                           Press any key to continue");
    EXPECT_EQ(h.screen().cursor_column(), 10 + 44);
    EXPECT_EQ(h.screen().cursor_row(), 20);
    // The key clears the screen.
    Harness k;
    // Any key passes the title's wait, here 'q'; the run then returns (-1) and all 25 rows are
    // empty.
    k.keys.key('q');
    EXPECT_EQ(k.run(kvr3data::FIRST), -1);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(k.row(r), "");
}

TEST(Kvr3dataShell, OpeningScreenStaysAfterItsKey) {
    Harness h;
    h.keys.key(' ');
    // One key passes the opening screen's wait and the run returns, yet its text stays on the
    // screen, unlike the title, which its key clears.
    EXPECT_EQ(h.run(kvr3data::OPENING), -1);
    EXPECT_EQ(h.row(1), "");
    EXPECT_EQ(h.row(2), "");
    EXPECT_EQ(h.row(3), " Welcome to KOVRENTA III's data file program(v2.00).");
    EXPECT_EQ(h.row(4), "This program will allow you to use your own data files to find");
    EXPECT_EQ(h.row(5), "out the various results and solutions to several different math");
    EXPECT_EQ(h.row(6), "functions.");
    EXPECT_EQ(h.row(7), "");
    EXPECT_EQ(h.row(8), "To get help with this program, select option \"H\" in the main menu.");
    EXPECT_EQ(h.row(9), "This program offers automatic 80x87 math co-processor support.");
    EXPECT_EQ(h.row(10), "");
    EXPECT_EQ(h.row(11), " Press any key to continue.");
    // " Press any key to continue." is 27 characters with its leading blank, so the cursor waits
    // just past it at column 28.
    EXPECT_EQ(h.screen().cursor_column(), 28);
}

// Checks the whole main menu after any path that should end back on it, including empty rows 18 to
// 25, so nothing left from an earlier screen goes unnoticed.
void expect_menu(const Harness& h) {
    EXPECT_EQ(h.row(1), "");
    EXPECT_EQ(h.row(2), "");
    EXPECT_EQ(h.row(3), " KOVRENTA III Data File Utility");
    EXPECT_EQ(h.row(4), "");
    EXPECT_EQ(h.row(5), "You are to enter a letter that corresponds to a particular");
    EXPECT_EQ(h.row(6), "type of data for which you wish to solve.");
    EXPECT_EQ(h.row(7), "");
    EXPECT_EQ(h.row(8), "");
    EXPECT_EQ(h.row(9), "                   A - Solving for Quadratic Equations");
    EXPECT_EQ(h.row(10), "                   B - Solving for Linear Equations");
    EXPECT_EQ(h.row(11), "                   C - Solving for first and second derivatives");
    EXPECT_EQ(h.row(12), "                   H - HELP !! How to use this program !");
    EXPECT_EQ(h.row(13), "                   V - View an ASCII text data file on screen");
    EXPECT_EQ(h.row(14), "                   X - Exit program");
    EXPECT_EQ(h.row(15), "");
    EXPECT_EQ(h.row(16), "");
    EXPECT_EQ(h.row(17), "                   Enter a letter :");
    // "Enter a letter :" after 19 blanks fills 35 columns, so the cursor waits right after it at
    // column 36.
    EXPECT_EQ(h.screen().cursor_column(), 36);
    EXPECT_EQ(h.screen().cursor_row(), 17);
    for (int r = 18; r <= 25; ++r) EXPECT_EQ(h.row(r), "");
}

TEST(Kvr3dataShell, MenuScreen) {
    Harness h;
    EXPECT_EQ(h.run(kvr3data::MENU), -2);
    expect_menu(h);
}

TEST(Kvr3dataShell, OtherKeysLeaveTheMenuAsItIs) {
    Harness h;
    // Each queued key is a refused choice: letters with no menu entry, a digit, a blank, Enter,
    // Esc, a byte above 127 and 'y'. pending() of 0 shows all were read, and -2 shows the menu
    // still waits with its screen unchanged.
    h.keys.keys({'Q', 'z', '1', ' ', con::kEnter, con::kEsc, 0x82, 'y'});
    EXPECT_EQ(h.run(kvr3data::MENU), -2);
    expect_menu(h);
    EXPECT_EQ(h.keys.pending(), 0u);
}

TEST(Kvr3dataShell, XAndLowerCaseXLeaveTheMenu) {
    // 'q' is read and refused first, so X or x is taken by the same menu loop, and the run returns
    // (-1).
    for (int key : {'X', 'x'}) {
        Harness h;
        h.keys.keys({'q', key});
        EXPECT_EQ(h.run(kvr3data::MENU), -1);
    }
}

// Each menu letter, lower case or upper, is told apart by the first row of the screen it opens; -2
// shows that screen is waiting for input.
TEST(Kvr3dataShell, LowerCaseLettersChooseToo) {
    struct Case {
        int key;
        int row;
        const char* text;
    } cases[] = {
        {'a', 1, "Quadratic Equations"},
        {'b', 1, "Linear Equations"},
        {'c', 1, "Solving for first and second derivatives of polynomials"},
        {'h', 1, "KOVRENTA III v2.00 Data file help screen"},
        {'v', 1, " Enter the name of the file to view :"},
        {'A', 1, "Quadratic Equations"},
        {'H', 1, "KOVRENTA III v2.00 Data file help screen"},
    };
    for (const Case& c : cases) {
        Harness h;
        h.keys.key(c.key);
        EXPECT_EQ(h.run(kvr3data::MENU), -2);
        // The key is printed as a character on failure, so the failing case can be found.
        EXPECT_EQ(h.row(c.row), c.text) << static_cast<char>(c.key);
    }
}

// An extended key reaches the menu as two reads, a 0 and then its scan code, and the scan code is
// judged as if it were a typed letter.
TEST(Kvr3dataShell, UpArrowIsReadAsZeroAndScanCode72WhichIsH) {
    Harness h;
    h.keys.key(con::kUp);
    EXPECT_EQ(h.run(kvr3data::MENU), -2);
    EXPECT_EQ(h.row(1), "KOVRENTA III v2.00 Data file help screen");
    // Down arrow: scan code 80 is P, not a menu letter.
    Harness d;
    d.keys.key(con::kDown);
    EXPECT_EQ(d.run(kvr3data::MENU), -2);
    expect_menu(d);
    // F1: scan code 59 is ';'. Alt-X: scan code 45 is '-'.
    Harness f;
    f.keys.keys({con::kF1, con::alt_key('x')});
    EXPECT_EQ(f.run(kvr3data::MENU), -2);
    expect_menu(f);
}

TEST(Kvr3dataShell, HelpPageAndBackToTheMenu) {
    Harness h;
    EXPECT_EQ(h.run(kvr3data::HELP), -2);
    // The help page's 22 rows in order; index r - 1 holds row r.
    const char* rows[] = {
        "KOVRENTA III v2.00 Data file help screen",
        "",
        "This program allows you to use your data files as input to solve various",
        "math problems quickly and without the time consuming need to enter",
        "each variable. This also reduces the errors that are possible while",
        "entering the data.",
        " Please use the file KVR3TF.EXE to test the data file BEFORE using your files.",
        "The basic format for each file should be as follows:",
        "  on line # 1     var a var b var c var d...",
        "  on line # 2     var a var b var c var d...",
        "",
        "Note that on each line, each variable is separated by a space.",
        "The data file should be an ASCII text file, of any size...",
        "Each option in the menu will show a brief description of what the data",
        "file it needs should look like, in terms of format.",
        " DO NOT PUT ANY ALPHA OR CONTROL CHARACTERS IN YOUR DATA FILE",
        " AS THIS WILL CAUSE THE PROGRAM TO ABORT IN ERROR !",
        "",
        "Please use full path and directory names when specifying file names. For",
        "example: C:\\data\\mydata\\problem1.dat ... whenever asked to enter file name.",
        "",
        "Press any key to return to the main menu.",
    };
    for (int r = 1; r <= 22; ++r) EXPECT_EQ(h.row(r), rows[r - 1]) << "row " << r;
    EXPECT_EQ(h.row(23), "");
    // "Press any key to return to the main menu." is 41 characters, so the cursor waits at column
    // 42 of row 22.
    EXPECT_EQ(h.screen().cursor_column(), 42);
    EXPECT_EQ(h.screen().cursor_row(), 22);

    // The help page's key wait takes any key, then the menu comes back.
    Harness n;
    // 'H' opens the help page, ' ' leaves it and the menu is drawn again, and 'q' is refused
    // there, so the run ends waiting on an intact menu.
    n.keys.keys({'H', ' ', 'q'});
    EXPECT_EQ(n.run(kvr3data::MENU), -2);
    expect_menu(n);
}

TEST(Kvr3dataShell, WholeProgramEndsWithStatusZeroOnAClearedScreen) {
    Harness h;
    // ' ' passes the title, 'z' the opening screen and 'X' leaves the menu.
    h.keys.keys({' ', 'z', 'X'});
    EXPECT_EQ(h.run(kvr3data::kvr3data_main), -1);  // returns: exit status 0
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(h.row(r), "") << r;
    EXPECT_TRUE(h.printed.empty());
}

// Runs of the whole program with zero, one and two keys stop at the title, the opening screen and
// the menu in turn; the empty row 10 in the second run shows that the title was cleared before the
// opening text.
TEST(Kvr3dataShell, WholeProgramShowsTitleThenOpeningThenMenu) {
    Harness h;
    EXPECT_EQ(h.run(kvr3data::kvr3data_main), -2);
    EXPECT_EQ(h.row(10), "                     V O Z I D I V O III's Data File Utility");
    Harness o;
    o.keys.key(' ');
    EXPECT_EQ(o.run(kvr3data::kvr3data_main), -2);
    EXPECT_EQ(o.row(3), " Welcome to KOVRENTA III's data file program(v2.00).");
    EXPECT_EQ(o.row(10), "");
    Harness m;
    m.keys.keys({' ', ' '});
    EXPECT_EQ(m.run(kvr3data::kvr3data_main), -2);
    expect_menu(m);
}

}  // namespace
