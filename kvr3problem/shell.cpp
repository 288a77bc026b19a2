// The problem-sheet utility's start and end, its title, opening and menu
// screens, the random source shared by the sheets, the printing notice with
// the sheet heading, and the printer test.
#include <string>

#include "console/console.h"
#include "kvr3problem/kvr3problem.h"

namespace kvr3problem {

// kvr3problem_main resets the seed, shows the title and opening screens, then runs MENU until X.
// Each menu choice runs one sheet function and then ends the print job. The sheets call HOLDON,
// which shows a notice, waits five seconds and prints the common heading. They draw their numbers
// through random_below, which advances the single seed defined here; only kvr3problem_main resets
// it.
std::uint32_t seed = 0;

namespace {

// Window output of a text followed by a line end.
void line(const char* text = "") {
    // Writes through the console window with an explicit carriage return and line feed.
    con::cputs(text);
    con::cputs("\r\n");
}

const char* const kOpeningLines[] = {
    " Welcome to KOVRENTA III's problem solving program(v1.0).",
    "This program will allow you to print to your connected, on-line",
    "printer, selected word problems, base conversion problems and other",
    "similar problems.",
    "",
    "There are no answers given, and you are urged to try to solve the",
    "problems manually. The level of difficulty increases with each ",
    "problem, so the last problem, should be a bit more difficult to ",
    "solve than the first problem.",
    "This program offers automatic use of any 80x87 co-processor.",
    "",
};

const char* const kMenuLines[] = {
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
    "                   X - Exit program ",
};

// The menu's letters and what each runs; X leaves the menu.
struct menu_choice {
    char letter;
    void (*action)();
};

// MENU searches this table in order. X maps to a null action, which is how the menu loop ends.
const menu_choice kMenuChoices[] = {
    {'A', WORD_PROBLEMS}, {'B', BASE_CONV}, {'C', ADDPROB}, {'D', SUBPROB},   {'E', MULTPROB}, {'F', FRACPROB},
    {'G', LINEPROB},      {'H', QUADPROB},  {'I', TABLE},   {'T', TESTPRINT}, {'X', nullptr},
};

const char kTestLine[] = "KOVRENTA III   KOVRENTA III   KOVRENTA III  KOVRENTA III KOVRENTA III";
constexpr int kTestLines = 6;
// The length of the HOLDON pause, in milliseconds.
constexpr int kNoticeMs = 5000;

// Upper-cases the ASCII letters only, as the menu compares them.
int upcase(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

// Rows 23 and 24, column 1 to the end of each.
void clear_notice_rows() {
    // Clears the two notice rows HOLDON writes, before and after the notice.
    for (int row : {23, 24}) {
        con::gotoxy(1, row);
        con::clreol();
    }
}

}  // namespace

int random_below(int n) {
    // A linear congruential step modulo 2^32 through unsigned wraparound, returning the top 16
    // bits reduced modulo n, so n must be at least 1. From seed 0 the first step gives seed 1 and
    // draw 0. The second gives seed 134775814, whose top bits are 2056, so random_below(100) then
    // returns 56.
    seed = seed * 134775813u + 1u;
    return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
}

void FIRST() {
    con::clrscr();
    con::gotoxy(11, 10);
    line("         V O Z I D I V O III's Problem Solving Utility ");
    con::gotoxy(1, 13);
    line("                                     v 2.0");
    con::gotoxy(1, 15);
    line("                 - this program needs an on-line printer to work -");
    con::gotoxy(10, 20);
    con::cputs("                    Press any key to continue ");
    con::read_key();
    con::clrscr();
}

void OPENING() {
    con::clrscr();
    for (const char* text : kOpeningLines) line(text);
    con::cputs(" Press any key to continue.");
    con::read_key();
}

void MENU() {
    for (;;) {
        con::clrscr();
        for (const char* text : kMenuLines) line(text);
        const menu_choice* chosen = nullptr;
        // A key that matches no letter redraws only the prompt row and reads again, leaving the
        // menu text in place.
        while (!chosen) {
            con::gotoxy(1, 21);
            con::clreol();
            con::cputs("                   Enter a letter :");
            int key = upcase(con::read_key());
            for (const menu_choice& c : kMenuChoices)
                if (c.letter == key) chosen = &c;
        }
        // X leaves MENU without ending a print job.
        if (!chosen->action) return;
        chosen->action();
        // A sheet, the table or the test lines: one print job each.
        con::printer_end_job();
    }
}

void HOLDON() {
    clear_notice_rows();
    con::gotoxy(5, 23);
    line("Printing will start in roughly 5 seconds...");
    line("Make sure printer is turned on, on-line and paper loaded.");
    con::delay(kNoticeMs);
    clear_notice_rows();
    // The heading goes to the printer only, as blank, heading, blank.
    con::printer_line();
    con::printer_line("V O Z I D I V O III Problem solving(v2.0)");
    con::printer_line();
}

void TESTPRINT() {
    // Six copies of the test line, with no notice and no heading. MENU ends the job afterwards.
    for (int i = 0; i < kTestLines; ++i) con::printer_line(kTestLine);
}

void kvr3problem_main() {
    // Resetting here makes every run draw the same sequence.
    seed = 0;
    con::window(1, 1, 80, 25);
    con::textattr(con::kNormal);
    con::clrscr();
    FIRST();
    OPENING();
    MENU();
    con::clrscr();
}

}  // namespace kvr3problem
