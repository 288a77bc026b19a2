// The quadratic module: the template and the results for worked examples.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kvr3/kvr3.h"
#include "tests/kvr3_harness.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Types the three coefficients (each followed by Enter) into a fresh form.
Harness& solve(Harness& h, const char* a, const char* b, const char* c) {
    type_fields(h, {a, b, c}, kNoKey);
    run_on_frame(h, quad);
    return h;
}

// Shorthand for main_row, which returns a main-window row with trailing blanks trimmed.
std::string mrow(const Harness& h, int row) { return h.main_row(row); }

TEST(Quad, FreshFormShowsTemplateAndAIsZero) {
    Kvr3Harness h;
    paint_borders();
    // Empty fields count as 0, so A, B and C are all 0: the discriminant B^2 - 4AC is 0.00 and the
    // A-is-0 message takes the place of roots.
    h.run([] { quad(); });
    EXPECT_EQ(mrow(h, 3), "    Given An Equation In Ax\u00B2+Bx+C form :");
    EXPECT_EQ(h.cells(8, 6, 22), "Enter The A Value");
    // Screen row 8 is main row 5: the A field spans screen columns 26 to 31, six reverse cells
    // followed by a normal one.
    EXPECT_EQ(h.cells(8, 26, 31), "      ");
    for (int c = 26; c <= 31; ++c) EXPECT_EQ(h.attr(c, 8), 0x70);
    EXPECT_EQ(h.attr(32, 8), 0x07);
    EXPECT_EQ(h.cells(8, 41, 70), "The discriminant is  0.00     ");
    EXPECT_EQ(h.cells(9, 41, 60), "Which is            ");
    EXPECT_EQ(h.cells(10, 41, 60), "Which yields 2      ");
    EXPECT_EQ(h.cells(11, 41, 72), "But A is 0 so x cannot be found.");
    // Main rows 10 to 12 draw the quadratic formula as a fraction over three rows.
    EXPECT_EQ(mrow(h, 10), std::string(25, ' ') + "    -B \u00B1 \u221A(B\u00B2-4AC)");
    EXPECT_EQ(mrow(h, 11),
              std::string(19, ' ') +
                  "Using x = \u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500, we "
                  "arrive at:");
    EXPECT_EQ(mrow(h, 12), std::string(25, ' ') + "          2A");
    EXPECT_EQ(h.screen().cursor_column(), 26);
    EXPECT_EQ(h.screen().cursor_row(), 8);
}

TEST(Quad, WorkedExamples) {
    struct Case {
        const char *a, *b, *c;
        const char* d;
        const char* kind;
        const char* solutions;
        const char* row14;
        const char* row15;
    } cases[] = {
        {"1", "-3", "2", "1.00", "POSITIVE", "REAL solutions.", "x = 2.0000, and", "x = 1.0000"},
        {"1", "2", "5", "-16.00", "NEGATIVE", "IMAGINARY solutions.", "x = -1.0000 + 2.0000i, and",
         "x = -1.0000 - 2.0000i"},
        {"1", "2", "1", "0.00", "POSITIVE", "REAL solutions.", "x = -1.0000, and", "x = -1.0000"},
        {"-1", "0", "-4", "-16.00", "NEGATIVE", "IMAGINARY solutions.", "x = 0.0000 + -2.0000i, and",
         "x = 0.0000 - -2.0000i"},
        {"2", "-", "-8", "64.00", "POSITIVE", "REAL solutions.", "x = 2.0000, and", "x = -2.0000"},
    };
    // D = B^2 - 4AC, so 1, -3, 2 gives 9 - 8 = 1 and the roots (3 ± 1) / 2 are 2 and 1, the + root
    // first. A zero D is still called POSITIVE and repeats the root. A negative D gives imaginary
    // part sqrt(-D) / 2A, so A = -1 yields 4 / -2 = -2, printed as "+ -2.0000i" and "- -2.0000i".
    // A B of "-" alone counts as 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
        Kvr3Harness h;
        solve(h, c.a, c.b, c.c);
        // The discriminant starts at screen column 62 and the rest of the row to column 79 is
        // blank; the next check reads the text alone.
        EXPECT_EQ(h.cells(8, 62, 79), c.d + std::string(18 - std::strlen(c.d), ' '));
        EXPECT_EQ(h.cells(8, 62, 61 + static_cast<int>(std::strlen(c.d))), c.d);
        EXPECT_EQ(h.cells(9, 50, 49 + static_cast<int>(std::strlen(c.kind))), c.kind);
        EXPECT_EQ(h.cells(10, 56, 55 + static_cast<int>(std::strlen(c.solutions))), c.solutions);
        // Main row 8 is blank across, so the A-is-0 message is gone once A is nonzero.
        EXPECT_EQ(h.cells(11, 41, 79), std::string(39, ' '));
        // Roots go at main column 26 of rows 14 and 15.
        EXPECT_EQ(mrow(h, 14), std::string(25, ' ') + c.row14);
        EXPECT_EQ(mrow(h, 15), std::string(25, ' ') + c.row15);
    }
}

TEST(Quad, ClearingAKeepsTheClassificationAndClearsTheRoots) {
    Kvr3Harness h;
    paint_borders();
    // The third Enter wraps the cursor from C back to A, and Backspace removes its "1". The
    // discriminant is redrawn, yet the kind and solution texts keep the values worked out for 1,
    // 2, 5, and the root rows, screen 17 and 18, are blanked.
    h.keys.keys({'1', kEnter, '2', kEnter, '5', kEnter, kBackspace});
    h.run([] { quad(); });
    EXPECT_EQ(h.cells(9, 50, 57), "NEGATIVE");
    EXPECT_EQ(h.cells(10, 56, 75), "IMAGINARY solutions.");
    EXPECT_EQ(h.cells(11, 41, 72), "But A is 0 so x cannot be found.");
    EXPECT_EQ(h.cells(17, 2, 79), std::string(78, ' '));
    EXPECT_EQ(h.cells(18, 2, 79), std::string(78, ' '));
    EXPECT_EQ(h.cells(8, 62, 66), "4.00 ");  // A empty: D = 2*2 - 0
}

TEST(Quad, WideNumbersStayInsideTheFrame) {
    Kvr3Harness h;
    // An A of 0.00001 against B = 999999 puts one root near -999999 * 2 / 0.00002, about -1e11;
    // the check is only that the left border, screen rows 4 to 24, and its bottom corner survive.
    solve(h, ".00001", "999999", "-99999");
    EXPECT_EQ(h.cells(25, 1, 1), "\u255A");
    for (int r = 4; r <= 24; ++r) EXPECT_EQ(h.cells(r, 1, 1), "\u2551") << r;
}

// Moving from complex roots to real ones: every text written is cleared to
// the end of its row, so nothing of the longer earlier texts is left.
TEST(Quad, ShorterResultsLeaveNothingOfLongerOnes) {
    Kvr3Harness h;
    paint_borders();
    // The third Enter wraps to A and Up moves on to C, where '1' replaces "5": 1, 2, 1 gives D = 4
    // - 4 = 0 and the double root -1.
    h.keys.keys({'1', kEnter, '2', kEnter, '5', kEnter, kUp, '1'});
    h.run([] { quad(); });
    // Each shorter text is followed by blanks to column 79, so "-16.00", "NEGATIVE" and "IMAGINARY
    // solutions." leave no tail behind.
    EXPECT_EQ(h.cells(8, 62, 79), "0.00" + std::string(14, ' '));
    EXPECT_EQ(h.cells(9, 50, 79), "POSITIVE" + std::string(22, ' '));
    EXPECT_EQ(h.cells(10, 56, 79), "REAL solutions." + std::string(9, ' '));
    EXPECT_EQ(mrow(h, 14), std::string(25, ' ') + "x = -1.0000, and");
    EXPECT_EQ(mrow(h, 15), std::string(25, ' ') + "x = -1.0000");
}

TEST(Quad, FieldsWrapAroundAndTypingReplaces) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        const char* fields[3];
        int cursor_column, cursor_row;  // screen cell
        int beeps;
    } cases[] = {
        {"Up from A goes to C", {kUp, '7'}, {"", "", "7"}, 27, 10, 0},
        {"Down from C goes to A", {kUp, kDown, '3'}, {"3", "", ""}, 27, 8, 0},
        {"Enter from C goes to A", {kEnter, kEnter, kEnter, '-', '4'}, {"-4", "", ""}, 28, 8, 0},
        {"typing replaces", {'1', '2', kEnter, kEnter, kEnter, '9'}, {"9", "", ""}, 27, 8, 0},
        {"seventh character refused", {'1', '2', '3', '4', '5', '6', '7'}, {"123456", "", ""}, 32, 8, 1},
        {"lower-case x and space refused", {'x', ' ', kEsc}, {"", "", ""}, 26, 8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        paint_borders();
        for (int k : c.keys) h.keys.key(k);
        h.run([] { quad(); });
        // quad_page holds A, B and C in that order; C's field is on screen row 10, two below A.
        // Entering a field and typing replaces its text, as "12" becoming "9" shows.
        for (int i = 0; i < 3; ++i) EXPECT_STREQ(quad_page[i].buffer, c.fields[i]) << i;
        EXPECT_EQ(h.screen().cursor_column(), c.cursor_column);
        EXPECT_EQ(h.screen().cursor_row(), c.cursor_row);
        EXPECT_EQ(h.keys.beeps, c.beeps);
    }
}

TEST(Quad, XLeavesAndEachVisitStartsEmpty) {
    Kvr3Harness h;
    paint_borders();
    h.keys.keys({'1', kEnter, '-', '3', 'X'});
    int result = -5;
    // 'X' leaves even with "-3" half typed in B, and quad returns 0.
    EXPECT_EQ(h.run([&] { result = quad(); }), Harness::kReturned);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(h.screen().cursor_visible());
    // The next visit starts from empty fields, so A is 0 again and D reads 0.00.
    EXPECT_EQ(h.run([] { quad(); }), Harness::kKeysRanOut);
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(quad_page[i].buffer, "") << i;
    EXPECT_EQ(h.cells(11, 41, 72), "But A is 0 so x cannot be found.");
    EXPECT_EQ(h.cells(8, 62, 66), "0.00 ");
}

TEST(Quad, HelpTextIsExactAndEscRestoresTheForm) {
    const char* const lines[] = {
        " Quadratic Functions - ",
        " ",
        " You are to enter the A,B and C values of a quadratic function, that ",
        " can be represented by the function f(x) = Ax^2 + Bx + C = 0.",
        " ",
        " Example, given 3x^2 - 2x + 4 = 0, is the function, then the A value would",
        " be '3', B would be '-2' and the C value would be '4'. For negative",
        " values as 'B' was above, enter the \"-\" sign before the numeric value, to",
        " let KOVRENTA III know that this is a negative value.",
        " ",
        " The discriminant, is the value of (b^2 - 4ac), and will be displayed.",
        " ",
        " Use the Up and Down arrow keys to move from one field to another.",
        " To exit to the main menu, enter the letter \"X\" at any time, in any field.",
    };
    std::string joined;
    // Every line ends in CR LF, the last one too.
    for (const char* l : lines) joined += std::string(l) + "\r\n";
    EXPECT_EQ(std::string(quad_help), joined);

    Kvr3Harness shown;
    paint_borders();
    shown.keys.key(kF1);
    shown.run([] { quad(); });
    EXPECT_EQ(help_text, quad_help);
    // Help is drawn from screen row 5, column 3, one line per row; the row after the last is blank
    // over its 76 columns.
    for (int i = 0; i < 14; ++i) {
        const int width = static_cast<int>(std::strlen(lines[i]));
        EXPECT_EQ(shown.cells(5 + i, 3, 2 + width), lines[i]) << "help row " << i + 1;
    }
    EXPECT_EQ(shown.cells(19, 3, 78), std::string(76, ' '));

    Kvr3Harness before;
    paint_borders();
    before.keys.keys({'1', kEnter, '2', kEnter, '5'});
    before.run([] { quad(); });
    Kvr3Harness after;
    paint_borders();
    // Inside help 'q' beeps and Esc closes it; rows 4 to 24 then match a run that never opened
    // help, so the form and its results are restored.
    after.keys.keys({'1', kEnter, '2', kEnter, '5', kF1, 'q', kEsc});
    after.run([] { quad(); });
    expect_same_screen(after, before, 4, 24);
    EXPECT_EQ(after.keys.beeps, 1);
}

}  // namespace
