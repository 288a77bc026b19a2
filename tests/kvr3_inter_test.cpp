// The polynomial-intersection module: template, table rows for worked
// examples, single-precision Minimum and Increment, and the widest values.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "kvr3/kvr3.h"
#include "tests/kvr3_harness.h"
#include "tests/kvr3_two_functions.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Field texts in page order: A1 B1 C1 D1 A2 B2 C2 D2 Minimum Increment.
// nullptr passes the field by; "" empties it (Backspace at its start).
using Fields = std::array<const char*, 10>;

// type_fields queues the keys first; run_on_frame then paints the frame and runs inter without
// adding any keys. A field given as "" is emptied with Backspace, which beeps. h is returned so a
// case can read the screen at once.
Harness& solve(Harness& h, const Fields& fields) {
    type_fields(h, fields);
    run_on_frame(h, inter);
    return h;
}

TEST(Inter, FreshFormShowsTemplateAndAllRowsMeet) {
    Kvr3Harness h;
    paint_borders();
    // With no keys both polynomials are empty and count as zero, so every row meets. x takes the
    // start values, Minimum 1 and Increment 1.
    h.run([] { inter(); });
    EXPECT_EQ(h.main_row(1), "    Given Two Equations In Ax^3 + Bx^2 + Cx + D form :");
    EXPECT_EQ(h.main_row(2), "");
    EXPECT_EQ(h.main_row(3),
              "    For The First Equation f1(x)" + std::string(12, ' ') + "For The Second Equation f2(x)");
    const char* labels[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        std::string label = std::string("Enter The ") + labels[i] + " Value";
        EXPECT_EQ(h.cells(8 + i, 6, 22), label);
        EXPECT_EQ(h.cells(8 + i, 46, 62), label);
    }
    auto rule = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "\u2500";
        return s;
    };
    EXPECT_EQ(h.main_row(10), " " + rule(76));
    EXPECT_EQ(h.cells(14, 6, 18), "Minimum Value");
    EXPECT_EQ(h.cells(14, 46, 60), "Increment Value");
    EXPECT_EQ(h.main_row(12), " " + rule(8) + "\u252C" + rule(18) + "\u252C" + rule(18) + "\u252C" + rule(29));
    EXPECT_EQ(h.main_row(13), "       x \u2502            f1(x) \u2502            f2(x) \u2502       Comments");
    EXPECT_EQ(h.main_row(14),
              std::string(9, ' ') + "\u2502" + std::string(18, ' ') + "\u2502" + std::string(18, ' ') + "\u2502");
    expect_table(h, {{{"1.00", "0.00", "0.00", kMeet},
                      {"2.00", "0.00", "0.00", kMeet},
                      {"3.00", "0.00", "0.00", kMeet},
                      {"4.00", "0.00", "0.00", kMeet},
                      {"5.00", "0.00", "0.00", kMeet},
                      {"6.00", "0.00", "0.00", kMeet}}});
    EXPECT_EQ(h.main_row(21), "");
    // The comment takes fourteen cells, its two blanks included.
    EXPECT_EQ(h.cells(18, 51, 64), "INTERSECTION  ");
    // Boxes: eight of 4 cells, Minimum 3 with "1", Increment 2 with "1".
    for (int row = 8; row <= 11; ++row) {
        // Coefficient boxes stand at screen columns 26 and 66 on rows 8 to 11. Each spans four
        // cells and has the plain attribute on the cell right after it.
        for (int c : {26, 66}) {
            EXPECT_EQ(h.cells(row, c, c + 3), "    ");
            for (int k = 0; k < 4; ++k) EXPECT_EQ(h.attr(c + k, row), 0x70);
            EXPECT_EQ(h.attr(c + 4, row), 0x07);
        }
    }
    // Minimum spans three cells (columns 26 to 28) and shows 1; Increment spans two (66 and 67).
    EXPECT_EQ(h.cells(14, 26, 28), "1  ");
    EXPECT_EQ(h.attr(28, 14), 0x70);
    EXPECT_EQ(h.attr(29, 14), 0x07);
    EXPECT_EQ(h.cells(14, 66, 67), "1 ");
    EXPECT_EQ(h.attr(67, 14), 0x70);
    EXPECT_EQ(h.attr(68, 14), 0x07);
    // Cursor on field 1, help text installed.
    EXPECT_EQ(h.screen().cursor_column(), 26);
    EXPECT_EQ(h.screen().cursor_row(), 8);
    EXPECT_TRUE(h.screen().cursor_visible());
    EXPECT_EQ(help_text, inter_help);
    EXPECT_EQ(h.keys.beeps, 0);
}

// The values are checked by hand. 3x^2 - 2.5x + 4 at x = 1 is 4.5, against 4 - 5 = -1. For x
// against 2.5 no row is equal, so the comments go straight from less to greater. x^3 - 4x + 1
// equals 1 at x = -2, 0 and 2, and is 49 at x = 4. In the last case f1 is zero and f2 = -x^3,
// which is positive for negative x.
TEST(Inter, WorkedExamples) {
    struct Case {
        const char* name;
        Fields fields;
        std::array<Row, 6> rows;
    } cases[] = {
        {"3x^2-2.5x+4 against 4x-5",
         {nullptr, "3", "-2.5", "4", nullptr, nullptr, "4", "-5", nullptr, nullptr},
         {{{"1.00", "4.50", "-1.00", kGreater},
           {"2.00", "11.00", "3.00", kGreater},
           {"3.00", "23.50", "7.00", kGreater},
           {"4.00", "42.00", "11.00", kGreater},
           {"5.00", "66.50", "15.00", kGreater},
           {"6.00", "97.00", "19.00", kGreater}}}},
        {"x^2 against 4",
         {nullptr, "1", nullptr, nullptr, nullptr, nullptr, nullptr, "4", nullptr, nullptr},
         {{{"1.00", "1.00", "4.00", kLess},
           {"2.00", "4.00", "4.00", kMeet},
           {"3.00", "9.00", "4.00", kGreater},
           {"4.00", "16.00", "4.00", kGreater},
           {"5.00", "25.00", "4.00", kGreater},
           {"6.00", "36.00", "4.00", kGreater}}}},
        {"crossing between samples: x against 2.5",
         {nullptr, nullptr, "1", nullptr, nullptr, nullptr, nullptr, "2.5", nullptr, nullptr},
         {{{"1.00", "1.00", "2.50", kLess},
           {"2.00", "2.00", "2.50", kLess},
           {"3.00", "3.00", "2.50", kGreater},
           {"4.00", "4.00", "2.50", kGreater},
           {"5.00", "5.00", "2.50", kGreater},
           {"6.00", "6.00", "2.50", kGreater}}}},
        {"cubic against its own constant, from -2 by 2",
         {"1", nullptr, "-4", "1", nullptr, nullptr, nullptr, "1", "-2", "2"},
         {{{"-2.00", "1.00", "1.00", kMeet},
           {"0.00", "1.00", "1.00", kMeet},
           {"2.00", "1.00", "1.00", kMeet},
           {"4.00", "49.00", "1.00", kGreater},
           {"6.00", "193.00", "1.00", kGreater},
           {"8.00", "481.00", "1.00", kGreater}}}},
        {"second polynomial greater by its cube",
         {nullptr, nullptr, nullptr, nullptr, "-1", "0", "0", "0", "-3", "1"},
         {{{"-3.00", "0.00", "27.00", kLess},
           {"-2.00", "0.00", "8.00", kLess},
           {"-1.00", "0.00", "1.00", kLess},
           {"0.00", "0.00", "0.00", kMeet},
           {"1.00", "0.00", "-1.00", kGreater},
           {"2.00", "0.00", "-8.00", kGreater}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        // No case types "", so no Backspace beeps are expected.
        solve(h, c.fields);
        expect_table(h, c.rows);
        EXPECT_EQ(h.keys.beeps, 0);
    }
}

TEST(Inter, MinimumAndIncrementAreSinglePrecision) {
    // 0.1 in single precision is a little above 0.1, so 10x is not exactly 1
    // on the first row, although both show 1.00.
    Kvr3Harness h;
    solve(h, {nullptr, nullptr, "10", nullptr, nullptr, nullptr, nullptr, "1", ".1", nullptr});
    // The comment reads greater even though both columns print 1.00. The next row is x = 1.1,
    // where 10x = 11 against 1.
    EXPECT_EQ(h.main_row(15), table_row("0.10", "1.00", "1.00", kGreater));
    EXPECT_EQ(h.main_row(16), table_row("1.10", "11.00", "1.00", kGreater));

    // Halves are exact in single precision: 10 x 0.5 meets 5.
    Kvr3Harness g;
    // Minimum and Increment of .5 give x = 0.5 on the first row, and 10 x 0.5 = 5 equals D2.
    solve(g, {nullptr, nullptr, "10", nullptr, nullptr, nullptr, nullptr, "5", ".5", ".5"});
    EXPECT_EQ(g.main_row(15), table_row("0.50", "5.00", "5.00", kMeet));
    EXPECT_EQ(g.main_row(16), table_row("1.00", "10.00", "5.00", kGreater));
}

// f1 = x and f2 = 0, so the f1 column repeats x. "" (Backspace on the start value 1), "0" and "-"
// all give a zero step, so x stays at 1. "-2" walks down by 2 and ".5" walks up by halves.
TEST(Inter, IncrementEmptyZeroOrNegative) {
    struct Case {
        const char* increment;
        std::array<const char*, 6> xs;
    } cases[] = {
        {"", {"1.00", "1.00", "1.00", "1.00", "1.00", "1.00"}},
        {"0", {"1.00", "1.00", "1.00", "1.00", "1.00", "1.00"}},
        {"-", {"1.00", "1.00", "1.00", "1.00", "1.00", "1.00"}},
        {"-2", {"1.00", "-1.00", "-3.00", "-5.00", "-7.00", "-9.00"}},
        {".5", {"1.00", "1.50", "2.00", "2.50", "3.00", "3.50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("increment '") + c.increment + "'");
        Kvr3Harness h;
        solve(h, {nullptr, nullptr, "1", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, c.increment});
        for (int i = 0; i < 6; ++i) {
            const char* x = c.xs[static_cast<std::size_t>(i)];
            // None of the listed x values is zero, so the sign alone decides between less and
            // greater.
            const char* comment = x[0] == '-' ? kLess : kGreater;
            EXPECT_EQ(h.main_row(15 + i), table_row(x, x, "0.00", comment));
        }
    }
}

TEST(Inter, EmptyMinimumCountsAsZero) {
    // An empty Minimum, a lone minus, a lone point, or a minus and point all count as zero. Both
    // polynomials are zero, the rows run from x = 0 to 5, and every row meets.
    for (const char* minimum : {"", "-", ".", "-."}) {
        SCOPED_TRACE(minimum);
        Kvr3Harness h;
        solve(h, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, minimum, nullptr});
        EXPECT_EQ(h.main_row(15), table_row("0.00", "0.00", "0.00", kMeet));
        EXPECT_EQ(h.main_row(20), table_row("5.00", "0.00", "0.00", kMeet));
    }
}

TEST(Inter, CommentsAndValuesOverwriteEarlierOnes) {
    // x^2 against 4 shows all three comments; then D2 = 100 makes every row
    // "<": the fourteenth cell of "INTERSECTION  " is blank in any case, and
    // a shorter comment leaves nothing of a longer one behind.
    Kvr3Harness h;
    paint_borders();
    // B1 = 1 and D2 = 4 make f1 = x^2 against 4: less at x = 1, meet at 2, and greater after that.
    type_fields(h, {nullptr, "1", nullptr, nullptr, nullptr, nullptr, nullptr, "4", nullptr, nullptr});
    // field_keys leaves the cursor on A1. Up wraps to Increment, then to Minimum, then to D2.
    h.keys.keys({kUp, kUp, kUp});  // back to D2
    // Typing on re-entry replaces the 4 with 100, which is above x^2 for every x up to 6.
    h.keys.text("100");
    h.run([] { inter(); });
    // Screen rows 18 to 23 are the six table rows, and cells 51 to 64 hold the fourteen-cell
    // comment.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(h.cells(18 + i, 51, 64), "f1(x) < f2(x) ") << i;
    EXPECT_EQ(h.main_row(16), table_row("2.00", "4.00", "100.00", kLess));
}

TEST(Inter, FieldWidthsLimitTheTyping) {
    // Coefficients hold four characters, Minimum three, Increment two.
    Kvr3Harness h;
    paint_borders();
    // The fifth character beeps and is dropped.
    h.keys.text("12345");
    // Eight Enters take the cursor from A1 to Minimum, where "1234" loses its fourth character.
    // One more Enter reaches Increment, where "123" loses its third, making three beeps in all.
    // The start value 1 is replaced in each field, not extended.
    for (int i = 0; i < 8; ++i) h.keys.key(kEnter);
    h.keys.text("1234");
    h.keys.key(kEnter);
    h.keys.text("123");
    h.run([] { inter(); });
    EXPECT_STREQ(inter_page[0].buffer, "1234");
    EXPECT_STREQ(inter_page[8].buffer, "123");
    EXPECT_STREQ(inter_page[9].buffer, "12");
    EXPECT_EQ(h.keys.beeps, 3);
    EXPECT_EQ(h.cells(14, 26, 28), "123");
    EXPECT_EQ(h.cells(14, 66, 67), "12");
}

// The ten fields wrap both ways. A1 to D1 sit at column 26, A2 to D2 at column 66, and Minimum and
// Increment on row 14. Four Downs land on A2, nine Enters on Increment, and ten Enters back on A1.
TEST(Inter, MovementWrapsOverTenFields) {
    struct Case {
        std::vector<int> keys;
        int column, row;  // screen cell of the cursor
    } cases[] = {
        {{}, 26, 8},
        {{kUp}, 66, 14},
        {{kUp, kUp}, 26, 14},
        {{kUp, kUp, kUp}, 66, 11},
        {{kDown, kDown, kDown, kDown}, 66, 8},
        {{kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter}, 66, 14},
        {{kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter}, 26, 8},
    };
    for (const Case& c : cases) {
        Kvr3Harness h;
        for (int k : c.keys) h.keys.key(k);
        h.run([] { inter(); });
        EXPECT_EQ(h.screen().cursor_column(), c.column);
        EXPECT_EQ(h.screen().cursor_row(), c.row);
    }
}

TEST(Inter, RefusedKeysBeepAndChangeNothing) {
    Kvr3Harness h;
    paint_borders();
    // x, e, +, Esc and PgDn each beep. After the 1, a minus and a second point beep as well, seven
    // beeps in all. The field is left as 1.5, so f1 = 1.5x^3 is 1.50 at x = 1.
    h.keys.keys({'x', 'e', '+', kEsc, kPgDn, '1', '-', '.', '.', '5'});
    h.run([] { inter(); });
    EXPECT_STREQ(inter_page[0].buffer, "1.5");
    EXPECT_EQ(h.keys.beeps, 7);
    EXPECT_EQ(h.main_row(15), table_row("1.00", "1.50", "0.00", kGreater));
}

TEST(Inter, EveryVisitStartsAfresh) {
    Kvr3Harness h;
    paint_borders();
    // 5 goes into A1, Up moves to Increment and 9 replaces its 1, then X leaves.
    h.keys.keys({'5', kUp, '9', 'X'});
    int calls = 0;
    h.run([&] {
        EXPECT_EQ(inter(), 0);
        ++calls;
        inter();
    });
    // calls reaches 1 only if the first call returned. The second call starts again from empty
    // coefficients and a Minimum and Increment of 1.
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 8; ++i) EXPECT_STREQ(inter_page[i].buffer, "") << i;
    EXPECT_STREQ(inter_page[8].buffer, "1");
    EXPECT_STREQ(inter_page[9].buffer, "1");
    EXPECT_EQ(h.main_row(15), table_row("1.00", "0.00", "0.00", kMeet));
    EXPECT_EQ(h.main_row(20), table_row("6.00", "0.00", "0.00", kMeet));
}

// The last row's x is 999 + 5 x 99 = 1494 in the first case and -99 + 5 x -9 = -144 in the second.
// The mixed coefficients give a positive f1 and a negative f2 in both cases.
TEST(Inter, WidestValuesLeaveTheFrameAndColumnLinesIntact) {
    struct Case {
        const char* name;
        Fields fields;
        const char* x_last;
        const char* f1_last;
        const char* f2_last;
    } cases[] = {
        {"largest x",
         {"9999", "9999", "9999", "9999", "-999", "-999", "-999", "-999", "999", "99"},
         "1494.00",
         "33365616254685.00",
         "-3333558419685.00"},
        {"smallest x",
         {"-999", "9999", "-999", "9999", "9999", "-999", "9999", "-999", "-99", "-9"},
         "-144.00",
         "3190491135.00",
         "-29879010135.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        solve(h, c.fields);
        expect_frame_intact(h);
        // Screen columns 11, 30 and 49 are the column lines on every row from the table head down
        // to the last row.
        for (int r = 17; r <= 23; ++r)
            for (int c2 : {11, 30, 49}) EXPECT_EQ(h.cells(r, c2, c2), "\u2502") << r << "," << c2;
        // The last row: x ends on main column 8, the values on 28 and 47.
        EXPECT_EQ(h.cells(23, 3, 9), c.x_last);
        // Right-aligned in 16 cells; a 17-character value takes one more.
        std::string f1 = align_right(c.f1_last, 16), f2 = align_right(c.f2_last, 16);
        // resize adds a blank seventeenth cell to a value of up to 16 characters. It leaves a
        // 17-character value such as 33365616254685.00 as it is, so the expected text covers
        // columns 13 to 29 either way.
        f1.resize(17, ' ');
        f2.resize(17, ' ');
        EXPECT_EQ(h.cells(23, 13, 29), f1);
        EXPECT_EQ(h.cells(23, 32, 48), f2);
    }
}

TEST(Inter, NarrowerValueLeavesNoDigitOfAWiderOne) {
    // A1 = 9999 at x = 1494 fills 17 cells; A1 = 1 then gives a value of 16,
    // and the seventeenth cell must not keep the old last digit.
    Kvr3Harness h;
    paint_borders();
    // A1 = 9999 with Minimum 999 and Increment 99. The keys end with the cursor back on A1.
    type_fields(h, {"9999", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "999", "99"});
    // The 1 replaces 9999, so the last row shows 1494^3 = 3334661784.00, which is narrower than
    // the 17 cells of the earlier value.
    h.keys.text("1");
    h.run([] { inter(); });
    EXPECT_EQ(h.main_row(20), table_row("1494.00", "3334661784.00", "0.00", kGreater));
    // Screen column 29 on the last row held the final digit of the wider value.
    EXPECT_EQ(h.cells(23, 29, 29), " ");
}

TEST(Inter, HelpShowsTheModulesText) {
    Kvr3Harness h;
    paint_borders();
    h.keys.key(kF1);
    h.run([] { inter(); });
    // F1 shows the help from row 5 on. Row 8 is its fourth line padded to 76 cells, row 22 its
    // eighteenth and last line, and row 23 stays blank.
    EXPECT_EQ(h.row(5), "\u2551\u2551 Polynomial Intersection -" + std::string(50, ' ') + "\u2551\u2551");
    EXPECT_EQ(h.cells(8, 3, 78),
              " form Ax^3 + Bx^2 + Cx + D.  This module will allow you to enter two" + std::string(76 - 68, ' '));
    EXPECT_EQ(h.cells(22, 3, 73), " back to the main menu, enter the letter \"X\" at any time, in any field.");
    EXPECT_EQ(h.cells(23, 3, 78), std::string(76, ' '));

    // Eighteen lines, each starting with a blank and at most 76 long; the
    // text ends with its last line.
    std::string text = inter_help;
    int lines = 0;
    // Splits the text on CR LF. start moves past the two-character break, and the loop stops after
    // the last piece, the one with no break after it.
    for (std::size_t start = 0;;) {
        std::size_t end = text.find("\r\n", start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        EXPECT_EQ(line[0], ' ');
        EXPECT_LE(line.size(), 76u);
        ++lines;
        if (end == std::string::npos) break;
        start = end + 2;
    }
    // The text has eighteen lines and no line break at the very end.
    EXPECT_EQ(lines, 18);
    EXPECT_NE(text.back(), '\n');
}

TEST(Inter, HelpTextIsExact) {
    const char* const lines[] = {
        " Polynomial Intersection -",
        " ",
        " You are to enter the A,B,C and D values for a polynomial equation in the",
        " form Ax^3 + Bx^2 + Cx + D.  This module will allow you to enter two",
        " independent polynomial equations and will solve for each equation,",
        " at a given x value. For example, given f(x) = 3x^2 - 2.5x + 4 and",
        " f(x) = 4x - 5, then the A,B,C and D values for the first equation",
        " would be 0,3,-2.5 and 4 respectively. The A,B,C and D values for",
        " the second equation would be 0,0,4 and -5, respectively.",
        " ",
        " The Minimum value can be set to what you need as the starting test range",
        " of the test values to be. The Increment value, is what the step value you",
        " want the function to test at. For example, to test at every other x value,",
        " starting at x = 2, then your Minimum value would be '2' and the Increment",
        " value would be '2'.",
        " ",
        " Use the Up and Down arrow keys to move from one field to another. To exit",
        " back to the main menu, enter the letter \"X\" at any time, in any field.",
    };
    std::string joined;
    // CR LF goes only between lines, so the text must end with the last line's final character.
    for (const char* l : lines) joined += (joined.empty() ? "" : "\r\n") + std::string(l);
    EXPECT_EQ(std::string(inter_help), joined);
}

}  // namespace
