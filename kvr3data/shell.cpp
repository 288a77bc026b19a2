// The data-file solver's shell: the main block, the title, opening, menu and
// help screens, and the run frame that the three solvers share.
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "kvr3data/kvr3data.h"

namespace kvr3data {

void write(std::string_view text) { con::cputs(text); }

// Text and CR LF are built into one string, so each line leaves in a single cputs call; the
// reserve covers the text plus the two line-end bytes.
void line(std::string_view text) {
    std::string s;
    s.reserve(text.size() + 2);
    s.append(text);
    s.append("\r\n");
    con::cputs(s);
}

void wait_key() { con::read_key(); }

// Only ASCII a to z change; every other value, including codes above 127, passes through
// unchanged.
int upcase(int ch) { return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch; }

// Any key other than y, Y, n or N is read and dropped with no echo, and the loop waits again.
bool ask_yes_no() {
    for (;;) {
        int ch = upcase(con::read_key());
        if (ch == 'Y') return true;
        if (ch == 'N') return false;
    }
}

// The main block.
void kvr3data_main() {
    // Window and attribute are set before the first clear, so that clear and every screen after it
    // work on the full 80 x 25 area.
    con::window(1, 1, 80, 25);  // text mode: the whole screen, normal attribute
    con::textattr(con::kNormal);
    con::clrscr();
    FIRST();
    OPENING();
    MENU();
    // Reached once MENU returns on X, leaving a blank screen behind.
    con::clrscr();
}

// Title screen.
void FIRST() {
    con::clrscr();
    con::gotoxy(10, 10);
    line("            V O Z I D I V O III's Data File Utility ");
    line();
    line();
    line("                                      v 2.0");
    con::gotoxy(10, 20);
    write("                  Press any key to continue ");
    wait_key();
    con::clrscr();
}

// Opening screen; the menu clears it.
void OPENING() {
    con::clrscr();
    con::gotoxy(1, 3);
    line(" Welcome to KOVRENTA III's data file program(v2.00).");
    line("This program will allow you to use your own data files to find");
    line("out the various results and solutions to several different math");
    line("functions.");
    line();
    line("To get help with this program, select option \"H\" in the main menu.");
    line("This program offers automatic 80x87 math co-processor support.");
    line();
    // OPENING does not clear after its key; the menu's own clrscr removes it.
    write(" Press any key to continue.");
    wait_key();
}

// Menu loop until X.
void MENU() {
    static const char* const kMenu[] = {
        "",
        "",
        " KOVRENTA III Data File Utility",
        "",
        "You are to enter a letter that corresponds to a particular",
        "type of data for which you wish to solve.",
        "",
        "",
        "                   A - Solving for Quadratic Equations",
        "                   B - Solving for Linear Equations",
        "                   C - Solving for first and second derivatives",
        "                   H - HELP !! How to use this program !",
        "                   V - View an ASCII text data file on screen",
        "                   X - Exit program ",
    };
    // The menu is redrawn after every action, because each action leaves its own screen behind.
    for (;;) {
        con::clrscr();
        for (const char* text : kMenu) line(text);
        int choice = 0;
        // Each rejected key rewrites the prompt on row 17, which lies below the 14 menu lines,
        // after clreol wipes that row.
        for (;;) {
            con::gotoxy(1, 17);
            con::clreol();
            write("                   Enter a letter :");
            choice = upcase(con::read_key());
            if (choice == 'A' || choice == 'B' || choice == 'C' || choice == 'H' || choice == 'V' || choice == 'X')
                break;
        }
        switch (choice) {
            case 'A': QUAD(); break;
            case 'B': LINEAR(); break;
            case 'C': DERIV(); break;
            case 'H': HELP(); break;
            case 'V': VIEWFILES(); break;
            // Only X reaches here, since the inner loop lets no other letter through.
            default: return;  // X
        }
        // A solver's printed run is one print job.
        con::printer_end_job();
    }
}

// Help page.
void HELP() {
    static const char* const kHelp[] = {
        "KOVRENTA III v2.00 Data file help screen",
        "",
        "This program allows you to use your data files as input to solve various",
        "math problems quickly and without the time consuming need to enter ",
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
        " DO NOT PUT ANY ALPHA OR CONTROL CHARACTERS IN YOUR DATA FILE ",
        " AS THIS WILL CAUSE THE PROGRAM TO ABORT IN ERROR !",
        "",
        "Please use full path and directory names when specifying file names. For",
        "example: C:\\data\\mydata\\problem1.dat ... whenever asked to enter file name.",
        "",
    };
    con::clrscr();
    for (const char* text : kHelp) line(text);
    write("Press any key to return to the main menu.");
    wait_key();
}

// The report is written at the current cursor, then the program ends with the error's number as
// its status.
void end_with_runtime_error(const numbers::RuntimeError& e) {
    con::cputs(std::string(e.what()) + "\r\n");
    con::exit_program(e.number());
}

namespace {

// The run frame of QUAD, LINEAR and DERIV.
void run_frame(const solver& s) {
    con::clrscr();
    // The last intro line is empty, so the printer question begins on a fresh line.
    for (int i = 0; i < s.intro_lines; ++i) line(s.intro[i]);
    write("Do you want the results to be printed to your printer(y/n) ?");
    const bool print = ask_yes_no();
    // The printer header is written only after Y, before the file name is asked for.
    if (print) {
        con::printer_line();
        con::printer_line("KOVRENTA III v2.00");
        con::printer_line(s.printer_title);
        con::printer_line();
    }

    // The file-name prompt, until a file opens or the name is empty.
    std::string name;
    numbers::Reader in;
    for (;;) {
        // On each retry the prompt row is cleared and rewritten; after a failed open the screen is
        // cleared, so the prompt comes back alone on a blank screen.
        con::gotoxy(1, s.prompt_row);
        con::clreol();
        write("Enter the name of the data file: ");
        name = con::read_line(80);
        // An empty name ends the run here, even if a printer header has already been written.
        if (name.empty()) return;
        // The typed bytes are code page 437; the file system's names are UTF-8.
        if (in.open_file(con::cp437_to_utf8(name), con::check_signals)) break;
        line("Cannot find file " + name);
        line();
        write("Press any key to continue.");
        wait_key();
        con::clrscr();
    }

    con::clrscr();
    line("From the data file: " + name);
    if (print) {
        // The screen shows the name as typed, in code page 437, while the printer copy is
        // converted to UTF-8.
        con::printer_line("From the data file: " + con::cp437_to_utf8(name));
        if (s.blank_after_name) con::printer_line();
    }

    long long counter = 1;  // wide: files of any length count on
    // One screen per problem: rows 2 to 23 are cleared, while row 1, holding the file name, stays.
    while (!in.at_end()) {
        for (int row = 2; row <= 23; ++row) {
            con::gotoxy(1, row);
            con::clreol();
        }
        con::gotoxy(1, 2);
        line(s.general_form);
        if (print) {
            con::printer_line(s.general_form);
            con::printer_line();
        }
        numbers::Real v[7];
        // At most 7 numbers are read, the size of v; a read error leaves as a
        // numbers::RuntimeError and skips close, and run_solver then ends the program.
        for (int i = 0; i < s.values && i < 7; ++i) v[i] = in.read_value();
        con::gotoxy(1, 3);
        con::clreol();
        std::string count = "For equation # " + std::to_string(counter);
        line(count);
        if (print) con::printer_line(count);
        con::gotoxy(1, 5);
        // The solver writes its block from (1,5) and pauses itself, so the next problem's screen
        // follows a key.
        s.block(v, print);
        ++counter;
    }
    in.close();
}

}  // namespace

// The numbers are read and computed only in the run frame: a run-time error
// raised there ends the program.
void run_solver(const solver& s) {
    // Any numbers::RuntimeError raised in the frame, from reading or from a solver's block, ends
    // the program here instead of returning to the menu.
    try {
        run_frame(s);
    } catch (const numbers::RuntimeError& e) {
        end_with_runtime_error(e);
    }
}

}  // namespace kvr3data
