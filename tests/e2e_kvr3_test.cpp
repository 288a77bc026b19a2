// kvr3 in a real terminal (a tmux pane at 80 x 25): keys arrive with the
// right codes, glyphs and video attributes show, the terminal is restored.
#include "tests/e2e.h"

namespace {

using e2e::Pane;

// Starts kvr3 and passes the two opening screens.
void to_menu(Pane& p) {
    ASSERT_TRUE(p.wait_for("Press Any Key To Continue"));
    p.keys("F1");  // an extended key dismisses the box
    // Enter, an ordinary key, passes the welcome screen.
    ASSERT_TRUE(p.wait_for("Welcome to KOVRENTA III"));
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("Main Menu"));
}

// Returns the 1-based row of the highlighted menu entry, found as the first row holding both "* "
// and " - ", or -1 when none does; entry a sits on row 6, so entry i is on row i + 6.
int star_row(const Pane& p) {
    auto rows = p.screen();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        if (rows[r].find("* ") != std::string::npos && rows[r].find(" - ") != std::string::npos) return r + 1;
    return -1;
}

TEST(EndToEnd, OpeningScreensFrameAndMenu) {
    Pane p(e2e::program("kvr3"));
    ASSERT_TRUE(p.wait_for("Kovrenta III v2.00"));
    // Row 6 of the opening screen is the top of a double-line frame: 18 blanks, a corner, 43 bars
    // and a corner.
    EXPECT_EQ(
        p.row(6), "                  \u2554" + std::string() + [] {
            std::string s;
            for (int i = 0; i < 43; ++i) s += "\u2550";
            return s;
        }() + "\u2557");
    to_menu(p);
    // Three bytes are taken because the corner glyph is three bytes long in UTF-8.
    EXPECT_EQ(p.row(1).substr(0, 3), "\u2554");
    EXPECT_NE(p.row(2).find("KOVRENTA III v2.00"), std::string::npos);
    // The status line on row 25 frames each hint between the two half-bar glyphs.
    EXPECT_NE(p.row(25).find("\u2561F1=Help\u255E"), std::string::npos);
    EXPECT_NE(p.row(25).find("\u2561X=Exit\u255E"), std::string::npos);
    EXPECT_EQ(star_row(p), 6);
    // The highlighted entry is bright.
    std::string attrs = p.screen_with_attributes();
    // capture-pane -e writes attributes as escape sequences, and ESC [ 1 m is bold.
    EXPECT_NE(attrs.find("\x1b[1m"), std::string::npos);
}

TEST(EndToEnd, ArrowsAndPageKeysMoveTheHighlight) {
    Pane p(e2e::program("kvr3"));
    to_menu(p);
    // From row 6, PgDn goes to the last entry on row 18, Down there wraps to row 6, Up there wraps
    // back to 18, and PgUp returns to row 6.
    struct Step {
        const char* key;
        int row;
    } steps[] = {{"Down", 7}, {"Down", 8}, {"Up", 7}, {"NPage", 18}, {"Down", 6}, {"Up", 18}, {"PPage", 6}};
    for (const Step& s : steps) {
        p.keys(s.key);
        // Keys take effect asynchronously, so each step polls up to 100 times, 20 ms apart, for
        // the star.
        bool ok = false;
        for (int i = 0; i < 100 && !ok; ++i) {
            ok = star_row(p) == s.row;
            if (!ok) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_TRUE(ok) << s.key << " left the star on row " << star_row(p);
    }
}

TEST(EndToEnd, HelpWindowOpensOnF1AndClosesOnEsc) {
    Pane p(e2e::program("kvr3"));
    to_menu(p);
    p.keys("F1");
    ASSERT_TRUE(p.wait_for(" HELP WINDOW "));
    EXPECT_TRUE(p.wait_for(" ESC = Exit "));
    // ESC [ 7 m in the capture is reverse video, which the help frame uses.
    EXPECT_NE(p.screen_with_attributes().find("\x1b[7m"), std::string::npos) << "help frame in reverse video";
    p.keys("Escape");
    ASSERT_TRUE(p.wait_for("A - Decimal-Binary-Hex-Octal Conversions"));
    // After Esc, no part of the help window may remain on the screen.
    EXPECT_EQ(p.all().find("HELP WINDOW"), std::string::npos);
}

TEST(EndToEnd, QuadraticFormSolvesAndXComesBackToTheMenu) {
    Pane p(e2e::program("kvr3"));
    to_menu(p);
    p.text("b");
    ASSERT_TRUE(p.wait_for("Enter The A Value"));
    EXPECT_NE(p.row(2).find("Quadratic Equations"), std::string::npos);
    // A = 1. B is typed as -35 and Backspace makes it -3. Down moves to C without Enter, and C =
    // 2, so x^2 - 3x + 2 gives the roots 2 and 1, shown without any further key.
    p.text("1");
    p.keys("Enter");
    p.text("-35");
    p.keys("BSpace");  // Backspace removes the 5
    p.keys("Down");
    p.text("2");
    ASSERT_TRUE(p.wait_for("x = 2.0000, and"));
    EXPECT_TRUE(p.wait_for("x = 1.0000"));
    EXPECT_TRUE(p.wait_for("REAL solutions."));
    p.text("X");
    ASSERT_TRUE(p.wait_for("M - Exit Kovrenta III"));
    EXPECT_NE(p.row(2).find("Main Menu"), std::string::npos);
    // X returns to the menu with the highlight still on entry B, row 7.
    EXPECT_EQ(star_row(p), 7);
}

TEST(EndToEnd, XRestoresTheTerminalAndLeavesTheGoodbyeLine) {
    Pane p(e2e::program("kvr3"));
    to_menu(p);
    p.text("X");
    ASSERT_TRUE(p.wait_for("EXIT=0"));
    std::string all = p.all();
    EXPECT_NE(all.find("Goodbye and thank you for using Kovrenta III..."), std::string::npos);
    // The goodbye line must come before the shell's status line, so the program printed it before
    // it ended.
    EXPECT_LT(all.find("Goodbye"), all.find("EXIT=0"));
    // The shell line after the program is on a fresh line of its own.
    bool fresh = false;
    // Some row must start with EXIT=0, which means the program left the cursor at the start of a
    // fresh line.
    for (auto& r : p.screen())
        if (r.rfind("EXIT=0", 0) == 0) fresh = true;
    EXPECT_TRUE(fresh);
}

TEST(EndToEnd, TermSignalInAFormRestoresTheTerminal) {
    Pane p(e2e::program("kvr3"));
    to_menu(p);
    p.text("b");
    ASSERT_TRUE(p.wait_for("Enter The A Value"));
    int pid = p.program_pid();
    ASSERT_GT(pid, 0);
    kill(pid, SIGTERM);
    // The shell reports a death by signal 15 as 128 + 15 = 143.
    ASSERT_TRUE(p.wait_for("EXIT=143"));
    // The form stays on the screen after the terminal is restored.
    EXPECT_TRUE(p.wait_for("Enter The A Value"));  // final screen left visible
}

TEST(EndToEnd, SmallTerminalShowsAMessageAndRecovers) {
    // 60 x 20 is below the 80 x 25 minimum, so a message is shown instead of the program's
    // screens; once enlarged, the program goes on to its first screen.
    Pane p(e2e::program("kvr3"), 60, 20);
    ASSERT_TRUE(p.wait_for("needs a terminal of at least 80 x 25"));
    p.resize(80, 25);
    ASSERT_TRUE(p.wait_for("Press Any Key To Continue"));
}

TEST(EndToEnd, EveryEntryOpensItsModuleAndXComesBack) {
    const char* titles[] = {"Decimal-Binary-Hex-Octal Conversions",
                            "Quadratic Equations",
                            "Chain Rule",
                            "First and Second Derivatives for Polynomials",
                            "Linear Equation Solving",
                            "Word Problems",
                            "Two Variable Linear Equation (Cramer's)",
                            "Three Variable Linear Equation (Cramer's)",
                            "Statistical Functions",
                            "Polynomial Intersection",
                            "Solution of y = A [sin|cos|tan] Bx^C",
                            "Find the Equation of a Line (Given 2 Points)"};
    Pane p(e2e::program("kvr3"));
    to_menu(p);
    // Letters a to l open the twelve modules in order. A module counts as open when row 2 shows
    // its title and row 6 no longer shows the menu's first entry. X must bring back the menu with
    // the highlight on that module's entry.
    for (int i = 0; i < 12; ++i) {
        p.text(std::string(1, static_cast<char>('a' + i)));
        bool opened = false;
        for (int t = 0; t < 200 && !opened; ++t) {
            opened = p.row(2).find(titles[i]) != std::string::npos &&
                     p.row(6).find(" - Decimal-Binary") == std::string::npos;
            if (!opened) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_TRUE(opened) << titles[i];
        p.text("X");
        bool back = false;
        for (int t = 0; t < 200 && !back; ++t) {
            back = p.row(2).find("Main Menu") != std::string::npos && star_row(p) == i + 6;
            if (!back) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_TRUE(back) << titles[i];
    }
    // m is the exit entry, ending the program with status 0.
    p.text("m");
    ASSERT_TRUE(p.wait_for("EXIT=0"));
}

TEST(EndToEnd, DeterminantPageOnPgDnAndBackOnPgUp) {
    Pane p(e2e::program("kvr3"));
    to_menu(p);
    // g opens the two-variable Cramer form; 3 goes into a1, Enter moves on, and -4 is typed into
    // b1 before PgDn.
    p.text("g");
    ASSERT_TRUE(p.wait_for("Enter The a1 Value"));
    p.text("3");
    p.keys("Enter");
    p.text("-4");
    p.keys("NPage");
    ASSERT_TRUE(p.wait_for("Press PgUp To See The First Page"));
    p.keys("PPage");
    ASSERT_TRUE(p.wait_for("Press PgDn To See The Determinants"));
    p.text("5");  // continues the edit of b1
    // b1 kept its text -4 across the page change, so the 5 makes it -45.
    ASSERT_TRUE(p.wait_for("-45"));
}

TEST(EndToEnd, HangUpInTheHelpWindowEndsPromptly) {
    Pane p(e2e::program("kvr3"));
    to_menu(p);
    p.keys("F1");
    ASSERT_TRUE(p.wait_for(" HELP WINDOW "));
    int pid = p.program_pid();
    ASSERT_GT(pid, 0);
    kill(pid, SIGHUP);
    // The 2 s limit, shorter than the default, checks that a hang-up inside the help window is
    // acted on promptly; 129 is 128 + 1.
    ASSERT_TRUE(p.wait_for("EXIT=129", 2000));
}

// Rows with the clock blanked, for comparing screens taken at other times.
std::vector<std::string> without_clock(std::vector<std::string> rows) {
    // Row 2 is cut to its first 70 columns, the part left of the clock.
    if (rows.size() > 1) rows[1] = rows[1].substr(0, 70);
    return rows;
}

TEST(EndToEnd, ResizingSmallerAndBackRestoresTheScreen) {
    Pane p(e2e::program("kvr3"));
    to_menu(p);
    p.keys("Down");
    ASSERT_TRUE(p.wait_for("  * B - Quadratic"));
    auto before = without_clock(p.screen());
    p.resize(60, 20);
    ASSERT_TRUE(p.wait_for("needs a terminal of at least 80 x 25"));
    p.resize(80, 25);
    ASSERT_TRUE(p.wait_for("  * B - Quadratic"));
    // A short pause lets the redraw finish after the first marker appears, before the whole screen
    // is compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(without_clock(p.screen()), before);
}

// Whether the pane shows its cursor, and where (0-based column and row).
std::string cursor_state(const Pane& p) {
    // tmux gives the cursor as "flag x,y": visible flag 1, then the 0-based position.
    std::string s = e2e::run(p.tmux() + " display-message -p -t main '#{cursor_flag} #{cursor_x},#{cursor_y}'");
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

bool wait_cursor(const Pane& p, const std::string& state) {
    for (int i = 0; i < 100; ++i) {
        if (cursor_state(p) == state) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(EndToEnd, FormCursorComesBackAfterTheTerminalWasTooSmall) {
    Pane p(e2e::program("kvr3"));
    to_menu(p);
    p.text("b");
    ASSERT_TRUE(p.wait_for("Enter The A Value"));
    // In the form, the cursor sits on 0-based column 25 of row 7, the A field.
    ASSERT_TRUE(wait_cursor(p, "1 25,7")) << cursor_state(p);
    p.resize(60, 20);
    ASSERT_TRUE(p.wait_for("needs a terminal of at least 80 x 25"));
    p.resize(80, 25);
    ASSERT_TRUE(p.wait_for("Enter The A Value"));
    // After the too-small message the form's cursor must be back in the same place, and typing
    // then moves it one column right.
    EXPECT_TRUE(wait_cursor(p, "1 25,7")) << cursor_state(p);
    p.text("7");
    EXPECT_TRUE(wait_cursor(p, "1 26,7")) << cursor_state(p);
}

TEST(EndToEnd, TooSmallMessageFollowsEveryResize) {
    Pane p(e2e::program("kvr3"));
    ASSERT_TRUE(p.wait_for("Press Any Key To Continue"));
    struct {
        int width, height;
        const char* size;
    } steps[] = {{60, 20, "this one is 60 x 20."}, {40, 15, "this one is 40 x 15."}, {70, 24, "this one is 70 x 24."}};
    // Each resize below 80 x 25 updates the message with the new size, even while a message is
    // already shown.
    for (auto s : steps) {
        p.resize(s.width, s.height);
        EXPECT_TRUE(p.wait_for(s.size)) << p.all();
        EXPECT_TRUE(p.wait_for("Please enlarge the window.")) << p.all();
    }
    p.resize(80, 25);
    EXPECT_TRUE(p.wait_for("Press Any Key To Continue"));
}

// A key that arrives together with Esc (the terminal sends both at once) is
// still the next key, a decoded one (an arrow, F1) included.
TEST(EndToEnd, KeyRightAfterEscIsKept) {
    Pane p(e2e::program("kvr3"));
    to_menu(p);
    p.keys("F1");
    ASSERT_TRUE(p.wait_for(" HELP WINDOW "));
    // Both keys go in one send-keys call so they reach the program together; the Down must still
    // move the highlight to row 7.
    p.keys("Escape Down");
    bool moved = false;
    for (int i = 0; i < 100 && !moved; ++i) {
        moved = star_row(p) == 7;
        if (!moved) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(moved) << p.all();
    p.keys("F1");
    ASSERT_TRUE(p.wait_for(" HELP WINDOW "));
    p.keys("Escape F1");
    // The help window text was already on the screen before, so the test waits a fixed time and
    // then checks that F1 reopened it, rather than polling.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_NE(p.all().find(" HELP WINDOW "), std::string::npos) << "F1 after Esc opens the help again";
    p.keys("Escape");
    EXPECT_TRUE(p.wait_for("B - Quadratic Equations"));
}

TEST(EndToEnd, PipedInputEndsTheProgramAtItsEnd) {
    // The two blanks pass the two opening screens, b opens the quadratic form, and 1, -3 and 2
    // fill it, with newlines taking the place of Enter. The end of the pipe ends the program with
    // status 0, and timeout bounds a hang.
    std::string out = e2e::run("printf '  b1\\n-3\\n2' | timeout 5 " + e2e::program("kvr3") + "; echo \"EXIT=$?\"");
    EXPECT_NE(out.find("x = 2.0000, and"), std::string::npos) << out;
    EXPECT_NE(out.find("EXIT=0"), std::string::npos) << out;
}

TEST(EndToEnd, HelpAndVersionOptions) {
    std::string help = e2e::run(e2e::program("kvr3") + " --help; echo \"EXIT=$?\"");
    EXPECT_NE(help.find("Usage: kvr3"), std::string::npos);
    EXPECT_NE(help.find("EXIT=0"), std::string::npos);
    std::string version = e2e::run(e2e::program("kvr3") + " --version");
    // --version writes exactly one line.
    EXPECT_EQ(version, "kvr3 2.00\n");
}

TEST(EndToEnd, UnknownTerminalTypeGetsAClearMessage) {
    Pane p(e2e::program("kvr3"), 80, 25, "TERM=no-such-terminal");
    // An unknown TERM ends the program with status 1 and a message naming the type.
    ASSERT_TRUE(p.wait_for("EXIT=1"));
    EXPECT_TRUE(p.wait_for("unknown terminal type \"no-such-terminal\""));
}

TEST(EndToEnd, TerminalThatCannotMoveTheCursorIsRefusedWithAMessage) {
    // After it the terminal is back in its line mode: the check of that ends with status 0.
    Pane p(e2e::program("kvr3") + "; echo \"KVR3=$?\"; stty -a | grep -q -- ' icanon'", 80, 25, "TERM=dumb");
    ASSERT_TRUE(p.wait_for("KVR3=1"));
    EXPECT_TRUE(p.wait_for("EXIT=0")) << p.all();
    EXPECT_TRUE(p.wait_for("kvr3: the terminal type \"dumb\" cannot move the cursor")) << p.all();
    // The program is refused before drawing anything, so its name never appears.
    EXPECT_EQ(p.all().find("Kovrenta"), std::string::npos) << p.all();
}

}  // namespace
