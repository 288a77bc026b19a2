// The trigonometric table of the problem-sheet utility: to the screen and to
// the printer, its prompts, ranges asked again, typed values that are not
// numbers, and the angle advanced by repeated addition in the real type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvr3problem/kvr3problem.h"
#include "tests/harness.h"

namespace {

using Lines = std::vector<std::string>;

const char kHeading[] = "       degree             sine           cosine          tangent ";
const char kBorder[] = "+----------------------------------------------------------------------+";

const Lines kRows0To60 = {
    "|       0.0000           0.0000          1.0000          0.0000        |",
    "|      30.0000           0.5000          0.8660          0.5774        |",
    "|      60.0000           0.8660          0.5000          1.7321        |",
};
const char k90Start[] = "|      90.0000           1.0000          0.0000    ";

// The tangent of a normal row, read back from its text.
double tangent_of(const std::string& row) { return std::stod(row.substr(2 + 12 + 5 + 12 + 4 + 12 + 4)); }

// The rows of a table that went to the printer.
Lines printed_rows(const Harness& h) {
    Lines all = h.printer_lines();
    Lines rows;
    for (const std::string& l : all)
        if (l.rfind("| ", 0) == 0) rows.push_back(l);
    return rows;
}

TEST(Table, ToTheScreen) {
    Harness h;
    h.keys.text("q?s0\n90\n30\n");
    EXPECT_EQ(h.run(kvr3problem::TABLE), -2);  // waits for the key to return
    EXPECT_EQ(h.row(1), "");
    EXPECT_EQ(h.row(2), "       degree             sine           cosine          tangent");
    EXPECT_EQ(h.row(3), kBorder);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(h.row(4 + i), kRows0To60[i]);
    std::string row90 = h.row(7);
    EXPECT_EQ(row90.substr(0, sizeof k90Start - 1), k90Start);
    EXPECT_EQ(row90.substr(row90.size() - 9), "        |");
    // The radian value of 90 degrees is not exact: a tiny positive cosine
    // and a huge tangent, not the undefined row.
    EXPECT_GT(tangent_of(row90), 1e12);
    EXPECT_EQ(h.row(8), kBorder);
    EXPECT_EQ(h.row(9), "");
    EXPECT_EQ(h.row(10), "Press any key to return to main menu.");
    EXPECT_EQ(h.screen().cursor_row(), 11);
    EXPECT_TRUE(h.printed.empty());
    EXPECT_EQ(h.keys.delayed_ms, 0);

    h.keys.key('z');
    EXPECT_EQ(h.run([] {}), -1);
}

TEST(Table, ToThePrinter) {
    Harness h;
    h.keys.text("P0\n90\n30\n");
    EXPECT_EQ(h.run(kvr3problem::TABLE), -1);  // back to the menu without a key
    Lines lines = h.printer_lines();
    Lines expect = {"",
                    "V O Z I D I V O III Problem solving(v2.0)",
                    "",
                    "",
                    "V O Z I D I V O III Trig. Table Utility",
                    "",
                    kHeading,
                    kBorder};
    expect.insert(expect.end(), kRows0To60.begin(), kRows0To60.end());
    ASSERT_EQ(lines.size(), expect.size() + 2);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expect.size())), expect);
    EXPECT_EQ(lines[expect.size()].substr(0, sizeof k90Start - 1), k90Start);
    EXPECT_GT(tangent_of(lines[expect.size()]), 1e12);
    EXPECT_EQ(lines.back(), kBorder);
    // The screen keeps the prompts; the notice has come and gone.
    EXPECT_EQ(h.keys.delayed_ms, 5000);
    EXPECT_EQ(h.row(6), "Do you want to print to the screen or to the printer(s/p) ?");
    EXPECT_EQ(h.row(9), " Enter the minimum angle: 0");
    EXPECT_EQ(h.row(10), " Enter the maximum angle: 90");
    EXPECT_EQ(h.row(11), " Enter an increment value(increment > 0): 30");
    EXPECT_EQ(h.row(23), "");
    EXPECT_EQ(h.row(24), "");
}

TEST(Table, PromptsAndTheirScreen) {
    Harness h;
    EXPECT_EQ(h.run(kvr3problem::TABLE), -2);
    const char* const rows[] = {
        "This section of the program, will allow you to print out trigonometric",
        "tables for a range of degree values.",
        "The results will be in degrees.",
        "",
        "Please be sure minimum angle < maximum angle and increment > 0.",
        "Do you want to print to the screen or to the printer(s/p) ?",
    };
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(h.row(r), rows[r - 1]);
    EXPECT_EQ(h.screen().cursor_row(), 6);
    EXPECT_EQ(h.screen().cursor_column(), 60);
    // Other keys are not echoed and change nothing.
    h.keys.text("xq1\n");
    EXPECT_EQ(h.run(kvr3problem::TABLE), -2);
    EXPECT_EQ(h.row(6), rows[5]);
    EXPECT_EQ(h.row(9), "");
}

TEST(Table, InvalidRangesAreAskedAgain) {
    const char* const invalid[] = {
        "10\n10\n1\n",  // maximum equal to the minimum
        "0\n90\n0\n",   // no increment
        "0\n90\n-5\n",  // negative increment
        "90\n0\n30\n",  // maximum below the minimum
    };
    for (const char* typed : invalid) {
        SCOPED_TRACE(typed);
        Harness h;
        h.keys.text("p");
        h.keys.text(typed);
        EXPECT_EQ(h.run(kvr3problem::TABLE), -2);
        // Asked again: the first prompt rewritten, the other two still show
        // the refused values.
        EXPECT_EQ(h.row(9), " Enter the minimum angle:");
        EXPECT_EQ(h.screen().cursor_row(), 9);
        EXPECT_EQ(h.screen().cursor_column(), 27);
        EXPECT_TRUE(h.printed.empty());
        h.keys.text("0\n90\n30\n");
        EXPECT_EQ(h.run([] {}), -1);
    }
    // And then a valid range prints the table.
    Harness h;
    h.keys.text("p0\n0\n1\n0\n90\n30\n");
    EXPECT_EQ(h.run(kvr3problem::TABLE), -1);
    EXPECT_EQ(printed_rows(h).size(), 4u);
}

TEST(Table, TypedValueThatIsNotANumberEndsTheProgram) {
    for (const char* typed : {"abc\n", "1.2.3\n", "-\n", "12x\n", "1e\n", "0\n9O\n"}) {
        SCOPED_TRACE(typed);
        Harness h;
        h.keys.text("s");
        h.keys.text(typed);
        EXPECT_EQ(h.run(kvr3problem::TABLE), 106);
        bool reported = false;
        for (int r = 9; r <= 25; ++r) reported = reported || h.row(r).rfind("Runtime error 106 at ", 0) == 0;
        EXPECT_TRUE(reported);
        EXPECT_TRUE(h.printed.empty());
    }
}

// A value too large for the real type, typed or reached by the angle's
// addition, ends the program with error 205; printed rows stay printed.
TEST(Table, ValueOutOfTheRealRangeEndsTheProgram) {
    struct Case {
        const char* keys;
        std::size_t rows_printed;
    } cases[] = {
        {"p1e39\n", 0}, {"p0\n1.8e38\n", 0}, {"p1e38\n1.7e38\n1e38\n", 1},  // 1e38 printed, then 2e38 is out of range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Harness h;
        h.keys.text(c.keys);
        EXPECT_EQ(h.run(kvr3problem::TABLE), 205);
        bool reported = false;
        for (int r = 1; r <= 25; ++r) reported = reported || h.row(r) == "Runtime error 205 at 0000:0000.";
        EXPECT_TRUE(reported);
        EXPECT_EQ(printed_rows(h).size(), c.rows_printed);
    }
}

// An empty line is no value: the next line is read. After the number the
// rest of the line is ignored.
TEST(Table, EmptyLinesArePassedOverAndTheRestOfALineIgnored) {
    Harness h;
    h.keys.text("p\n   \n0 degrees\n90 or so\n30\n");
    EXPECT_EQ(h.run(kvr3problem::TABLE), -1);
    Lines rows = printed_rows(h);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], kRows0To60[0]);
}

struct RangeCase {
    const char* typed;
    Lines degrees;
};

TEST(Table, RowsOfARange) {
    const RangeCase cases[] = {
        // Repeated addition of 0.1 in the real type passes 1 just above it.
        {"0\n1\n0.1\n",
         {"      0.0000", "      0.1000", "      0.2000", "      0.3000", "      0.4000", "      0.5000",
          "      0.6000", "      0.7000", "      0.8000", "      0.9000"}},
        {"-90\n0\n45\n", {"    -90.0000", "    -45.0000", "      0.0000"}},
        {"350\n400\n25\n", {"    350.0000", "    375.0000", "    400.0000"}},
        {"5\n6\n100\n", {"      5.0000"}},
        // An increment too small to move the angle: the row is not repeated
        // without end.
        {"1e12\n2e12\n0.0001\n", {"1000000000000.0000"}},
        // Typed halves of the last decimal round away from zero, whether the
        // real holds them a little below (0.00005, 2.00005, 29.99995) or a
        // little above (4.00005).
        {"0.00005\n0.0001\n1\n", {"      0.0001"}},
        {"-0.00005\n0\n1\n", {"     -0.0001"}},
        {"2.00005\n3\n5\n", {"      2.0001"}},
        {"4.00005\n5\n5\n", {"      4.0001"}},
        {"29.99995\n30\n5\n", {"     30.0000"}},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Harness h;
        h.keys.text("p");
        h.keys.text(c.typed);
        EXPECT_EQ(h.run(kvr3problem::TABLE), -1);
        Lines rows = printed_rows(h);
        // The degree column: from after "| " up to the five blanks after it.
        Lines got;
        for (const std::string& r : rows) {
            std::string rest = r.substr(2);
            got.push_back(rest.substr(0, rest.find("     ", rest.find_first_not_of(' '))));
        }
        EXPECT_EQ(got, c.degrees);
        EXPECT_EQ(h.printer_lines().back(), kBorder);
    }
}

TEST(Table, NegativeRightAngleHasAHugeNegativeTangent) {
    Harness h;
    h.keys.text("p-90\n-80\n20\n");
    EXPECT_EQ(h.run(kvr3problem::TABLE), -1);
    Lines rows = printed_rows(h);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(0, 52), "|     -90.0000          -1.0000          0.0000    -");
    EXPECT_LT(tangent_of(rows[0]), -1e12);
}

}  // namespace
