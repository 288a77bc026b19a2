// The two-lines module: template, table rows for worked examples, lines whose
// A is 0 ("UNDEFINED"), double-precision Minimum and Increment, and the
// widest values.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kvr3/kvr3.h"
#include "tests/kvr3_harness.h"
#include "tests/kvr3_two_functions.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Field texts in page order: A1 D1 M1 B1 A2 D2 M2 B2 Minimum Increment.
// nullptr passes the field by; "" empties it (Backspace at its start).
using Fields = std::array<const char*, 10>;

// Types the ten field texts into the form, then runs linear on a painted frame, and returns the
// same harness so a caller can read the screen straight after.
Harness& solve(Harness& h, const Fields& fields) {
    type_fields(h, fields);
    run_on_frame(h, linear);
    return h;
}

// Line 1 y = 2x against line 2 y = x + 3.
const Fields kCrossing = {"1", nullptr, "2", nullptr, "1", nullptr, "1", "3", nullptr, nullptr};

// With no keys queued, this checks the first page: both A fields are empty, so every row reads
// UNDEFINED, and Minimum and Increment start at 1, which gives x = 1 to 6.
TEST(Linear, FreshFormShowsTemplateAndBothLinesUndefined) {
    Kvr3Harness h;
    paint_borders();
    h.run([] { linear(); });
    EXPECT_EQ(h.main_row(1), "    Given Two Lines In Ay + D = Mx + B Form (simplies to y = (Mx + B - D)/A):");
    EXPECT_EQ(h.main_row(3), "    For The First Line, f1(x)" + std::string(15, ' ') + "For The Second Line f2(x)");
    const char* labels[] = {"A", "D", "M", "B"};
    for (int i = 0; i < 4; ++i) {
        std::string label = std::string("Enter The ") + labels[i] + " Value";
        EXPECT_EQ(h.cells(8 + i, 6, 22), label);
        EXPECT_EQ(h.cells(8 + i, 46, 62), label);
        for (int c : {26, 66}) {
            EXPECT_EQ(h.cells(8 + i, c, c + 3), "    ");
            // attr takes the column first and the row second, the reverse of cells; the last cell
            // of each four-wide field is 0x70 and the cell just past it is back to 0x07.
            EXPECT_EQ(h.attr(c + 3, 8 + i), 0x70);
            EXPECT_EQ(h.attr(c + 4, 8 + i), 0x07);
        }
    }
    // Builds a run of n box-drawing horizontal lines for the rule and table-border checks.
    auto rule = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "\u2500";
        return s;
    };
    EXPECT_EQ(h.main_row(10), " " + rule(76));
    EXPECT_EQ(h.main_row(11), "    Minimum Value       1" + std::string(19, ' ') + "Increment Value     1");
    EXPECT_EQ(h.attr(28, 14), 0x70);
    EXPECT_EQ(h.attr(29, 14), 0x07);
    EXPECT_EQ(h.attr(67, 14), 0x70);
    EXPECT_EQ(h.attr(68, 14), 0x07);
    // The three T pieces mark where the x, f1(x), f2(x) and Comments columns meet the upper rule.
    EXPECT_EQ(h.main_row(12), " " + rule(8) + "\u252C" + rule(18) + "\u252C" + rule(18) + "\u252C" + rule(29));
    EXPECT_EQ(h.main_row(13), "       x \u2502            f1(x) \u2502            f2(x) \u2502       Comments");
    EXPECT_EQ(h.main_row(14),
              std::string(9, ' ') + "\u2502" + std::string(18, ' ') + "\u2502" + std::string(18, ' ') + "\u2502");
    expect_table(h, {{{"1.00", kUndefined, kUndefined, kUndefined},
                      {"2.00", kUndefined, kUndefined, kUndefined},
                      {"3.00", kUndefined, kUndefined, kUndefined},
                      {"4.00", kUndefined, kUndefined, kUndefined},
                      {"5.00", kUndefined, kUndefined, kUndefined},
                      {"6.00", kUndefined, kUndefined, kUndefined}}});
    // Only six table rows are drawn; the line below them stays empty.
    EXPECT_EQ(h.main_row(21), "");
    // The cursor waits on A1, the first field in page order.
    EXPECT_EQ(h.screen().cursor_column(), 26);
    EXPECT_EQ(h.screen().cursor_row(), 8);
    EXPECT_TRUE(h.screen().cursor_visible());
    // The module makes its own text the one that F1 shows.
    EXPECT_EQ(help_text, linear_help);
    EXPECT_EQ(h.keys.beeps, 0);
}

// Each case is traced by hand. In the second case f1 = (4x - 8 + 2)/3, so x = 1 gives -2/3, shown
// as -0.67. In the fourth case f1 = (-x + 5 - 1)/-2 and f2 = (0 - 1)/2, and both equal -0.50 at x
// = 3.
TEST(Linear, WorkedExamples) {
    struct Case {
        const char* name;
        Fields fields;
        std::array<Row, 6> rows;
    } cases[] = {
        {"y = 2x against y = x + 3",
         kCrossing,
         {{{"1.00", "2.00", "4.00", kLess},
           {"2.00", "4.00", "5.00", kLess},
           {"3.00", "6.00", "6.00", kMeet},
           {"4.00", "8.00", "7.00", kGreater},
           {"5.00", "10.00", "8.00", kGreater},
           {"6.00", "12.00", "9.00", kGreater}}}},
        {"3y - 2 = 4x - 8 against y = 0",
         {"3", "-2", "4", "-8", "1", nullptr, nullptr, nullptr, nullptr, nullptr},
         {{{"1.00", "-0.67", "0.00", kLess},
           {"2.00", "0.67", "0.00", kGreater},
           {"3.00", "2.00", "0.00", kGreater},
           {"4.00", "3.33", "0.00", kGreater},
           {"5.00", "4.67", "0.00", kGreater},
           {"6.00", "6.00", "0.00", kGreater}}}},
        {"parallel lines y = 2x and 2y = 4x + 1 never meet",
         {"1", nullptr, "2", nullptr, "2", nullptr, "4", "1", "-3", "1"},
         {{{"-3.00", "-6.00", "-5.50", kLess},
           {"-2.00", "-4.00", "-3.50", kLess},
           {"-1.00", "-2.00", "-1.50", kLess},
           {"0.00", "0.00", "0.50", kLess},
           {"1.00", "2.00", "2.50", kLess},
           {"2.00", "4.00", "4.50", kLess}}}},
        {"negative A: -2y + 1 = -x + 5 against 2y + 1 = 0, from 1 by 2",
         {"-2", "1", "-1", "5", "2", "1", nullptr, nullptr, "1", "2"},
         {{{"1.00", "-1.50", "-0.50", kLess},
           {"3.00", "-0.50", "-0.50", kMeet},
           {"5.00", "0.50", "-0.50", kGreater},
           {"7.00", "1.50", "-0.50", kGreater},
           {"9.00", "2.50", "-0.50", kGreater},
           {"11.00", "3.50", "-0.50", kGreater}}}},
    };
    // Each case gets a fresh harness, and SCOPED_TRACE names the case in any failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        solve(h, c.fields);
        expect_table(h, c.rows);
        EXPECT_EQ(h.keys.beeps, 0);
    }
}

// Writing D = 5 must give the same table as B = -5, because D sits on the left-hand side and so is
// subtracted.
TEST(Linear, DMovesTheLineLikeBOfTheOppositeSign) {
    // One harness at a time: the newest console is the one written to.
    auto table = [](const Fields& fields) {
        Kvr3Harness h;
        solve(h, fields);
        std::vector<std::string> rows;
        for (int r = 15; r <= 20; ++r) rows.push_back(h.main_row(r));
        return rows;
    };
    // Minimum -2 and Increment 3 give x = -2, 1, 4, 7, 10, 13; at x = -2, (3*-2 - 5)/2 = -5.50.
    const auto with_d = table({"2", "5", "3", nullptr, nullptr, nullptr, nullptr, nullptr, "-2", "3"});
    const auto with_b = table({"2", nullptr, "3", "-5", nullptr, nullptr, nullptr, nullptr, "-2", "3"});
    EXPECT_EQ(with_d, with_b);
    EXPECT_EQ(with_d[0], table_row("-2.00", "-5.50", kUndefined, kUndefined));
    EXPECT_EQ(with_d[5], table_row("13.00", "17.00", kUndefined, kUndefined));
}

// Empty text, a bare sign and a bare point all count as zero here, the same as "0".
TEST(Linear, ALineWithAZeroAIsUndefined) {
    // Every way of writing 0 in A makes its column UNDEFINED on all rows.
    for (const char* zero : {"", "0", "-0", ".0", "-.0", ".000", "-", "."}) {
        SCOPED_TRACE(std::string("A = '") + zero + "'");
        Kvr3Harness h;
        solve(h, {"1", nullptr, "2", nullptr, zero, nullptr, "1", "3", nullptr, nullptr});
        for (int i = 0; i < 6; ++i) {
            // std::to_string of an int has no decimals, so ".00" is added to match the two-place
            // table text; f1 is 2x.
            const std::string x = std::to_string(i + 1) + ".00";
            const std::string f1 = std::to_string(2 * (i + 1)) + ".00";
            EXPECT_EQ(h.main_row(15 + i), table_row(x, f1, kUndefined, kUndefined));
        }
        // The same zero is then put in A1 instead, so only f1 is UNDEFINED; f2 = x + 3 gives 4.00
        // at x = 1.
        Kvr3Harness g;
        solve(g, {zero, nullptr, "2", nullptr, "1", nullptr, "1", "3", nullptr, nullptr});
        EXPECT_EQ(g.main_row(15), table_row("1.00", kUndefined, "4.00", kUndefined));
    }
}

TEST(Linear, UndefinedOverwritesEveryEarlierComment) {
    // The crossing example shows all three comments; emptying A1 then turns
    // every comment into "UNDEFINED" over all fourteen cells, and typing A1
    // again brings the comparison back.
    Kvr3Harness h;
    paint_borders();
    type_fields(h, kCrossing);
    // The Backspace is queued after the typed fields, and the single beep checked below comes from
    // this sequence.
    h.keys.key(kBackspace);
    h.run([] { linear(); });
    EXPECT_EQ(h.keys.beeps, 1);
    for (int i = 0; i < 6; ++i) {
        // Columns 51 to 64 hold the Comments cell, 14 wide, and columns 13 to 28 hold the f1 cell,
        // 16 wide; both are padded to full width, so no old text shows through.
        EXPECT_EQ(h.cells(18 + i, 51, 64), "UNDEFINED     ") << i;
        EXPECT_EQ(h.cells(18 + i, 13, 28), "UNDEFINED       ") << i;
    }
    // The x = 3 row that read kMeet in the crossing example now shows UNDEFINED for f1 and for its
    // comment.
    EXPECT_EQ(h.main_row(17), table_row("3.00", kUndefined, "6.00", kUndefined));

    Kvr3Harness g;
    paint_borders();
    type_fields(g, kCrossing);
    // Backspace followed by '1' writes A1 again, and the comparisons come back as they were.
    g.keys.keys({kBackspace, '1'});
    g.run([] { linear(); });
    EXPECT_EQ(g.main_row(15), table_row("1.00", "2.00", "4.00", kLess));
    EXPECT_EQ(g.main_row(17), table_row("3.00", "6.00", "6.00", kMeet));
    EXPECT_EQ(g.main_row(20), table_row("6.00", "12.00", "9.00", kGreater));
    // The last table row's comment fills its 14 cells, with one trailing space.
    EXPECT_EQ(g.cells(23, 51, 64), "f1(x) > f2(x) ");
}

TEST(Linear, MinimumAndIncrementAreDoublePrecision) {
    // 10 x 0.1 is exactly 1 in double precision, so y = 10x meets y = 1.
    Kvr3Harness h;
    solve(h, {"1", nullptr, "10", nullptr, "1", nullptr, nullptr, "1", ".1", ".1"});
    EXPECT_EQ(h.main_row(15), table_row("0.10", "1.00", "1.00", kMeet));
    EXPECT_EQ(h.main_row(16), table_row("0.20", "2.00", "1.00", kGreater));
}

// Empty, "0" and "-." all act as a zero step, so x stays at the Minimum of 1, while -2 counts down
// and .5 counts up.
TEST(Linear, IncrementEmptyZeroOrNegative) {
    struct Case {
        const char* increment;
        std::array<const char*, 6> xs;
    } cases[] = {
        {"", {"1.00", "1.00", "1.00", "1.00", "1.00", "1.00"}},
        {"0", {"1.00", "1.00", "1.00", "1.00", "1.00", "1.00"}},
        {"-.", {"1.00", "1.00", "1.00", "1.00", "1.00", "1.00"}},
        {"-2", {"1.00", "-1.00", "-3.00", "-5.00", "-7.00", "-9.00"}},
        {".5", {"1.00", "1.50", "2.00", "2.50", "3.00", "3.50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("increment '") + c.increment + "'");
        Kvr3Harness h;
        solve(h, {"1", nullptr, "1", nullptr, "1", nullptr, nullptr, nullptr, nullptr, c.increment});
        for (int i = 0; i < 6; ++i) {
            const char* x = c.xs[static_cast<std::size_t>(i)];
            EXPECT_EQ(h.main_row(15 + i), table_row(x, x, "0.00", x[0] == '-' ? kLess : kGreater));
        }
    }
}

// A1 is four cells wide, Minimum three and Increment two, so each text loses its last key and each
// lost key beeps, for three beeps.
TEST(Linear, FieldWidthsLimitTheTyping) {
    Kvr3Harness h;
    paint_borders();
    h.keys.text("-1234");
    // Eight Enters move from A1 to Minimum, the ninth field.
    for (int i = 0; i < 8; ++i) h.keys.key(kEnter);
    h.keys.text("-999");
    h.keys.key(kEnter);
    h.keys.text("-99");
    h.run([] { linear(); });
    EXPECT_STREQ(linear_page[0].buffer, "-123");
    EXPECT_STREQ(linear_page[8].buffer, "-99");
    EXPECT_STREQ(linear_page[9].buffer, "-9");
    EXPECT_EQ(h.keys.beeps, 3);
    // The first x is the Minimum -99 and the last is -99 + 5*-9 = -144, so three digits plus sign
    // and decimals fit the x column.
    EXPECT_EQ(h.cells(18, 3, 9), " -99.00");
    EXPECT_EQ(h.cells(23, 3, 9), "-144.00");
}

// Up from A1 wraps to Increment, the tenth field; five Downs reach D2 (column 66, row 9); ten
// Enters come back round to A1.
TEST(Linear, MovementWrapsOverTenFields) {
    struct Case {
        std::vector<int> keys;
        int column, row;
    } cases[] = {
        {{kUp}, 66, 14},
        {{kUp, kUp}, 26, 14},
        {{kDown, kDown, kDown, kDown, kDown}, 66, 9},
        {{kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter}, 26, 8},
    };
    for (const Case& c : cases) {
        Kvr3Harness h;
        for (int k : c.keys) h.keys.key(k);
        h.run([] { linear(); });
        EXPECT_EQ(h.screen().cursor_column(), c.column);
        EXPECT_EQ(h.screen().cursor_row(), c.row);
    }
}

TEST(Linear, XLeavesAndEveryVisitStartsAfresh) {
    Kvr3Harness h;
    paint_borders();
    // '5' goes into A1, Up moves to Increment, '9' is typed there, lower-case 'x' beeps and
    // upper-case 'X' leaves.
    h.keys.keys({'5', kUp, '9', 'x', 'X'});
    int returned = -1;
    h.run([&] {
        returned = linear();
        // This second visit has no keys left to read, so what it shows is the state it starts
        // from.
        linear();
    });
    EXPECT_EQ(returned, 0);
    EXPECT_EQ(h.keys.beeps, 1);  // lower-case x
    // The first visit's typing is gone: the eight line fields are empty, and Minimum and Increment
    // are back to "1".
    for (int i = 0; i < 8; ++i) EXPECT_STREQ(linear_page[i].buffer, "") << i;
    EXPECT_STREQ(linear_page[8].buffer, "1");
    EXPECT_STREQ(linear_page[9].buffer, "1");
    EXPECT_EQ(h.main_row(15), table_row("1.00", kUndefined, kUndefined, kUndefined));
}

TEST(Linear, WidestValuesLeaveTheFrameAndColumnLinesIntact) {
    struct Case {
        const char* name;
        Fields fields;
        const char* x_last;
        const char* f1_last;
        const char* f2_last;
    } cases[] = {
        {"largest x",
         {".001", "-999", "9999", "9999", ".001", "9999", "-999", "-999", "999", "99"},
         "1494.00",
         "14949504000.00",
         "-1503504000.00"},
        {"smallest x",
         {"-.01", "-999", "9999", "9999", ".001", "9999", "9999", "-999", "-99", "-9"},
         "-144.00",
         "142885800.00",
         "-1450854000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        solve(h, c.fields);
        expect_frame_intact(h);
        for (int r = 17; r <= 23; ++r)
            for (int col : {11, 30, 49}) EXPECT_EQ(h.cells(r, col, col), "\u2502") << r << "," << col;
        EXPECT_EQ(h.cells(23, 3, 9), c.x_last);
        // Both f values are right-aligned in their 16-cell columns.
        EXPECT_EQ(h.cells(23, 13, 28), align_right(c.f1_last, 16));
        EXPECT_EQ(h.cells(23, 32, 47), align_right(c.f2_last, 16));
    }
}

TEST(Linear, HelpShowsTheModulesText) {
    Kvr3Harness h;
    paint_borders();
    h.keys.key(kF1);
    h.run([] { linear(); });
    EXPECT_EQ(h.row(5), "\u2551\u2551 Linear Equation Solving -" + std::string(50, ' ') + "\u2551\u2551");
    EXPECT_EQ(h.cells(8, 3, 76), " Ay + D = Mx + B. This is a modified form of the SLOPE-INTERCEPT form of  ");
    EXPECT_EQ(h.cells(10, 3, 72), " 3y - 2  = 4x - 8, then the A value would be '3', the D value would be");
    EXPECT_EQ(h.cells(22, 3, 75), " field. Use the Up and Down arrow keys to move from one field to another.");
    // The 18 help lines end above row 23, which stays blank.
    EXPECT_EQ(h.cells(23, 3, 78), std::string(76, ' '));

    std::string text = linear_help;
    int lines = 0;
    // Splits the help text on CRLF pairs; the last piece has no CRLF after it and ends the loop.
    for (std::size_t start = 0;;) {
        std::size_t end = text.find("\r\n", start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        EXPECT_EQ(line[0], ' ');
        EXPECT_LE(line.size(), 76u);
        ++lines;
        if (end == std::string::npos) break;
        start = end + 2;
    }
    EXPECT_EQ(lines, 18);
    // The text must not end with a line break, or the split would count an empty nineteenth line.
    EXPECT_NE(text.back(), '\n');
}

}  // namespace
