// Start-up, the opening screens, the frame, the main menu and its keys, the
// help window and the exit.
#include <gtest/gtest.h>

#include "kvr3/kvr3.h"
#include "tests/kvr3_harness.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Keys that pass the opening box and the welcome page.
void pass_opening(Harness& h) { h.keys.keys({' ', ' '}); }

// Scans column 14 of rows 4 to 24 for the star that marks the menu choice, fails the test if more
// than one is found, and returns -1 when there is none.
int highlighted_row(const Harness& h) {
    int found = -1;
    for (int r = 4; r <= 24; ++r)
        if (h.cell_text(14, r) == "*") {
            EXPECT_EQ(found, -1) << "two highlights";
            found = r;
        }
    return found;
}

TEST(Opening, BoxIsDrawnWithItsRightSideOnColumn63) {
    Kvr3Harness h;
    // With no keys queued, the run stops while waiting at the opening box.
    EXPECT_EQ(h.run(kvr3_main), Harness::kKeysRanOut);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(h.row(r), "");
    const std::string pad(18, ' ');
    // 18 spaces plus the corner and 43 inner cells put the right side of the box on column 63.
    EXPECT_EQ(h.row(6), pad + "\u2554" + repeat("\u2550", 43) + "\u2557");
    EXPECT_EQ(h.row(7), pad + "\u2551             Kovrenta III v2.00            \u2551");
    EXPECT_EQ(h.row(8), pad + "\u2551" + std::string(43, ' ') + "\u2551");
    EXPECT_EQ(h.row(9), h.row(8));
    EXPECT_EQ(h.row(10), pad + "\u255F" + repeat("\u2500", 43) + "\u2562");
    EXPECT_EQ(h.row(11), pad + "\u2551         Press Any Key To Continue         \u2551");
    EXPECT_EQ(h.row(12).substr(0, 21), pad + "\u255A");
    EXPECT_EQ(h.row(13), "");
    EXPECT_FALSE(h.screen().cursor_visible());
    // No clock on the opening screens.
    EXPECT_EQ(h.row(2), "");
}

// The extended F1 key is enough to leave the opening box.
TEST(Opening, WelcomePageFollowsAnyKeyIncludingAnExtendedOne) {
    Kvr3Harness h;
    h.keys.key(kF1);
    EXPECT_EQ(h.run(kvr3_main), Harness::kKeysRanOut);
    const char* expected[] = {
        "",
        "        Welcome to KOVRENTA III (V2.00) !",
        " KOVRENTA III v2.00 fixes several bugs found in earlier versions",
        "and also adds more specific context sensitive help screens.",
        "",
        " KOVRENTA III v2.00 offers very fast execution, automatic 80x87 math co-",
        "processor support(or emulation without) and addresses a good majority of the",
        "major mathematical problems faced in schools and colleges.",
        "",
        " Thank you for using KOVRENTA III. Press any key to continue.",
        "",
        "",
    };
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(h.row(r), expected[r - 1]) << "row " << r;
}

TEST(Frame, RowsOfTheFrameAndTheMenu) {
    Kvr3Harness h;
    pass_opening(h);
    // The clock shows one idle second past 10:00:00.
    h.keys.idle(1);  // waits until the clock's next second
    EXPECT_EQ(h.run(kvr3_main), Harness::kKeysRanOut);
    EXPECT_EQ(h.row(1), "\u2554" + repeat("\u2550", 19) + "\u2566" + repeat("\u2550", 47) + "\u2566" +
                            repeat("\u2550", 10) + "\u2557");
    EXPECT_EQ(h.cells(2, 1, 22), "\u2551 KOVRENTA III v2.00\u2551 ");
    EXPECT_EQ(h.cells(2, 23, 33), "Main Menu  ");
    EXPECT_EQ(h.cells(2, 69, 80), "\u2551 10:00:01 \u2551");
    EXPECT_EQ(h.row(3), "\u255F" + repeat("\u2500", 19) + "\u2568" + repeat("\u2500", 47) + "\u2568" +
                            repeat("\u2500", 10) + "\u2562");
    for (int r = 4; r <= 24; ++r) {
        EXPECT_EQ(h.cell_text(1, r), "\u2551");
        EXPECT_EQ(h.cell_text(80, r), "\u2551");
    }
    EXPECT_EQ(h.row(25), "\u255A\u2550\u2561X=Exit\u255E" + repeat("\u2550", 57) + "\u2561F1=Help\u255E" +
                             repeat("\u2550", 3) + "\u255D");
    // The menu lists thirteen entries, A to M, and the star starts on A.
    EXPECT_EQ(h.main_row(3), "            * A - Decimal-Binary-Hex-Octal Conversions");
    EXPECT_EQ(h.main_row(4), "              B - Quadratic Equations");
    EXPECT_EQ(h.main_row(13), "              K - Solution of y = A [sin|cos|tan] Bx^C");
    EXPECT_EQ(h.main_row(15), "              M - Exit Kovrenta III");
    EXPECT_EQ(h.main_row(16), "");
    // The highlighted entry and its star are bright; the others normal.
    EXPECT_EQ(h.attr(14, 6), 0x0F);
    for (int c = 16; c <= 55; ++c) EXPECT_EQ(h.attr(c, 6), 0x0F);
    for (int c = 16; c <= 38; ++c) EXPECT_EQ(h.attr(c, 7), 0x07);
    EXPECT_FALSE(h.screen().cursor_visible());
}

// A 44-character title fills columns 23 to 66 exactly, with one space left on each side inside the
// frame.
TEST(Frame, LongestTitleFitsTheTitleWindow) {
    Kvr3Harness h;
    paint_borders();
    set_title("First and Second Derivatives for Polynomials");
    EXPECT_EQ(h.cells(2, 23, 66), "First and Second Derivatives for Polynomials");
    EXPECT_EQ(h.cells(2, 21, 22), "\u2551 ");
    EXPECT_EQ(h.cells(2, 67, 69), "  \u2551");
    // The active window afterwards is the inside of the frame below the title rows.
    EXPECT_EQ(active_window(), (Rect{2, 4, 79, 24}));
}

TEST(Frame, ClockKeepsTheCallersCursorAndPadsWithZeros) {
    Kvr3Harness h;
    paint_borders();
    // One hour, two minutes and three seconds in milliseconds must show as 01:02:03, with each
    // part padded to two digits.
    h.keys.clock_ms = (1LL * 3600 + 2 * 60 + 3) * 1000;
    gotoxy(25, 6);
    update_clock();
    EXPECT_EQ(h.cells(2, 71, 78), "01:02:03");
    EXPECT_EQ(wherex(), 25);
    EXPECT_EQ(wherey(), 6);
}

// A menu key sequence, the entry index it should leave highlighted, and how many beeps it should
// cause.
struct NavCase {
    const char* name;
    std::vector<int> keys;
    int index;
    int beeps;
};

class MenuNavigation : public ::testing::TestWithParam<NavCase> {};

TEST_P(MenuNavigation, MovesTheHighlight) {
    const NavCase& c = GetParam();
    Kvr3Harness h;
    pass_opening(h);
    for (int k : c.keys) h.keys.key(k);
    EXPECT_EQ(h.run(kvr3_main), Harness::kKeysRanOut);
    // Menu entries start on screen row 6, so entry i is on row i + 6.
    EXPECT_EQ(highlighted_row(h), c.index + 6);
    EXPECT_EQ(main_menu_index, c.index);
    EXPECT_EQ(h.keys.beeps, c.beeps);
    // The un-highlighted entry went back to normal intensity.
    for (int r = 6; r <= 18; ++r) {
        if (r != c.index + 6) {
            EXPECT_EQ(h.attr(16, r), 0x07) << r;
        }
    }
}

// PgDn jumps to M and PgUp to A; only upper-case X is listed here as not beeping, so lower-case x
// counts among the four beeps.
const NavCase kNav[] = {
    {"start", {}, 0, 0},
    {"down", {kDown}, 1, 0},
    {"up_wraps_to_m", {kUp}, 12, 0},
    {"down_from_m_wraps_to_a", {kPgDn, kDown}, 0, 0},
    {"pgdn", {kDown, kPgDn}, 12, 0},
    {"pgup", {kDown, kDown, kPgUp}, 0, 0},
    {"letters_after_m_beep", {'N', 'z', 'Q', 'x'}, 0, 4},
    {"other_keys_beep", {kEsc, kTab, ' ', '1', kLeft, kRight, kHome, kExtended + 30}, 0, 8},
};

// Each case is named after its name field in test output.
INSTANTIATE_TEST_SUITE_P(Keys, MenuNavigation, ::testing::ValuesIn(kNav),
                         [](const auto& test) { return std::string(test.param.name); });

// A letter runs its module without Enter; after X leaves it, the menu returns with the highlight
// on B (row 7) and F1 text back to main_help.
TEST(Menu, LetterRunsTheModuleAtOnceAndTheMenuComesBackOnIt) {
    Kvr3Harness h;
    pass_opening(h);
    h.keys.keys({'b'});
    EXPECT_EQ(h.run(kvr3_main), Harness::kKeysRanOut);
    EXPECT_EQ(h.cells(2, 23, 41), "Quadratic Equations");
    EXPECT_EQ(help_text, quad_help);

    Kvr3Harness g;
    pass_opening(g);
    g.keys.keys({'b', 'X'});
    EXPECT_EQ(g.run(kvr3_main), Harness::kKeysRanOut);
    // The old module title is overwritten with spaces.
    EXPECT_EQ(g.cells(2, 23, 45), "Main Menu              ");
    EXPECT_EQ(highlighted_row(g), 7);
    EXPECT_EQ(help_text, main_help);
}

TEST(Menu, EnterRunsTheHighlightedEntry) {
    Kvr3Harness h;
    pass_opening(h);
    h.keys.keys({kDown, kEnter});
    h.run(kvr3_main);
    EXPECT_EQ(h.cells(2, 23, 41), "Quadratic Equations");
}

// h keeps a snapshot of the menu with B highlighted; g opens help and presses 'a' and Enter, which
// beep inside it; e closes help with Esc and must match the snapshot cell for cell.
TEST(Menu, HelpWindowShowsMainHelpAndRestoresTheMenu) {
    Kvr3Harness h;
    pass_opening(h);
    h.keys.keys({kDown});
    h.run(kvr3_main);
    const auto before = snapshot(h);

    Kvr3Harness g;
    pass_opening(g);
    g.keys.keys({kDown, kF1, 'a', kEnter});
    g.keys.idle(3);
    g.run(kvr3_main);
    EXPECT_EQ(g.row(4),
              "\u2551\u2554" + repeat("\u2550", 30) + " HELP WINDOW " + repeat("\u2550", 33) + "\u2557\u2551");
    EXPECT_EQ(g.row(5), "\u2551\u2551 Welcome to the Main Menu of KOVRENTA III v2.00 ! -" + std::string(25, ' ') +
                            "\u2551\u2551");
    EXPECT_EQ(g.cells(7, 3, 70), " The main menu is the central screen to which you will be returned  ");
    EXPECT_EQ(g.cells(21, 3, 73), " example, 2x^3, means that 'x' is being raised to the third(3) power.  ");
    EXPECT_EQ(g.row(24), "\u2551\u255A\u2550\u2561 ESC = Exit \u255E" + repeat("\u2550", 61) + "\u255D\u2551");
    EXPECT_EQ(g.attr(2, 4), 0x70);
    EXPECT_EQ(g.attr(34, 4), 0x07);
    EXPECT_EQ(g.attr(5, 24), 0x07);
    EXPECT_EQ(g.attr(17, 24), 0x70);
    EXPECT_EQ(g.attr(4, 5), 0x07);
    EXPECT_EQ(g.keys.beeps, 2);
    EXPECT_FALSE(g.screen().cursor_visible());

    Kvr3Harness e;
    pass_opening(e);
    e.keys.keys({kDown, kF1, kEsc});
    e.run(kvr3_main);
    EXPECT_EQ(snapshot(e), before);
    EXPECT_EQ(active_window(), (Rect{2, 4, 79, 24}));
}

TEST(Menu, UpperCaseXEndsWithTheGoodbyeLine) {
    // Upper-case X, PgDn with Enter on M, and the letter m all end the program with a return value
    // of 0.
    for (std::vector<int> keys : {std::vector<int>{'X'}, std::vector<int>{kPgDn, kEnter}, std::vector<int>{'m'}}) {
        Kvr3Harness h;
        pass_opening(h);
        for (int k : keys) h.keys.key(k);
        EXPECT_EQ(h.run(kvr3_main), 0);
        EXPECT_EQ(h.row(1), "");
        EXPECT_EQ(h.row(2), "Goodbye and thank you for using Kovrenta III...");
        for (int r = 3; r <= 25; ++r) EXPECT_EQ(h.row(r), "");
        // The cursor is left visible, just below the goodbye line.
        EXPECT_EQ(h.screen().cursor_row(), 3);
        EXPECT_EQ(h.screen().cursor_column(), 1);
        EXPECT_TRUE(h.screen().cursor_visible());
    }
}

TEST(Menu, ClockRunsWhileIdle) {
    Kvr3Harness h;
    pass_opening(h);
    h.keys.idle(2);  // each idle poll waits until the clock's next second
    h.run(kvr3_main);
    // Two idle polls advance the clock two seconds.
    EXPECT_EQ(h.cells(2, 71, 78), "10:00:02");
}

TEST(Menu, AfterAModuleF1ShowsTheMainHelp) {
    Kvr3Harness h;
    pass_opening(h);
    h.keys.keys({'b', 'X', kF1});
    h.run(kvr3_main);
    EXPECT_NE(h.row(5).find("Welcome to the Main Menu"), std::string::npos);
}

TEST(Menu, ClockRunsEachSecondInTheHelpWindow) {
    Kvr3Harness h;
    pass_opening(h);
    h.keys.key(kF1);
    h.keys.idle(3);
    h.run(kvr3_main);
    EXPECT_NE(h.row(5).find("Welcome to the Main Menu"), std::string::npos);
    EXPECT_EQ(h.cells(2, 71, 78), "10:00:03");
    // Idle time in the help window advances the clock and does not beep.
    EXPECT_EQ(h.keys.beeps, 0);
}

// Rebuilds the expected sequence independently: a 32-bit multiply-and-add step whose bits 16 to 30
// form each value, so every result lies in 0 to 32767.
TEST(Random, GeneratorSeededWith30) {
    Kvr3Harness h;
    random_seed(30);
    std::uint32_t state = 30;
    for (int i = 0; i < 20; ++i) {
        // std::uint32_t arithmetic wraps modulo 2^32, which this step relies on.
        state = state * 22695477u + 1u;
        int expected = static_cast<int>((state >> 16) & 0x7FFF);
        int got = random_next();
        EXPECT_EQ(got, expected);
        EXPECT_GE(got, 0);
        EXPECT_LE(got, 32767);
    }
    // Seeding with 30 again must restart the sequence at its first value.
    random_seed(30);
    EXPECT_EQ(random_next(), static_cast<int>(((30u * 22695477u + 1u) >> 16) & 0x7FFF));
}

}  // namespace
