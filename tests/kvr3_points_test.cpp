// The line through two points: template, worked examples including vertical
// lines, single precision, field editing, the help text, the widest values
// and equations too wide for their row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvr3/kvr3.h"
#include "tests/kvr3_harness.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Types x1, y1, x2 and y2 (each followed by Enter); "" empties a field.
Harness& solve(Harness& h, const std::vector<const char*>& values) {
    type_fields(h, values);
    run_on_frame(h, points);
    // solve returns the harness it was given so a check can follow directly; the status of the run
    // is dropped, so tests that need it call h.run themselves.
    return h;
}

// Each label starts nine blanks into the main window and its value follows at once, so a whole row
// compares equal to label plus value text, with nothing expected after the value because main_row
// trims trailing blanks.
const std::string kSlopeLabel = std::string(9, ' ') + "The Slope Of The Line Is : ";
const std::string kInterceptLabel = std::string(9, ' ') + "The Y-Intercept Is : ";
const std::string kEquationLabel = std::string(9, ' ') + "The Equation Of The Line Is : ";
const std::string kDistanceLabel = std::string(9, ' ') + "The Distance Between The Two Points Is : ";

TEST(Points, FreshFormShowsTemplateAndUndefinedLine) {
    Kvr3Harness h;
    // No keys are typed, so every field is empty and counts as 0: both points are (0,0), x2 - x1
    // is 0, and the line gets no slope while the distance is 0.000.
    solve(h, {});
    // Entering the module points help_text at this page's help, so F1 shows the right text.
    EXPECT_EQ(help_text, points_help);
    EXPECT_EQ(h.main_row(3), "    For a Line Defined by (x1,y1) and (x2,y2), Enter :");
    EXPECT_EQ(h.main_row(5), "    Enter the x1 Value" + std::string(22, ' ') + "Enter The x2 Value");
    EXPECT_EQ(h.main_row(6), "    Enter The y1 Value" + std::string(22, ' ') + "Enter The y2 Value");
    // Main-window row r and column c sit at screen row r + 3 and column c + 1, so the four fields
    // are screen rows 8 and 9 at columns 26 and 66, beside the prompts on main rows 5 and 6.
    for (int r : {8, 9})
        for (int c0 : {26, 66}) {
            // Exactly six reverse cells with a normal cell on each side: a field is six characters
            // wide and its highlight spills into no neighbour.
            for (int c = c0; c < c0 + 6; ++c) EXPECT_EQ(h.attr(c, r), 0x70) << c << "," << r;
            EXPECT_EQ(h.attr(c0 + 6, r), 0x07);
            EXPECT_EQ(h.attr(c0 - 1, r), 0x07);
        }
    EXPECT_EQ(h.main_row(10), kSlopeLabel + "UNDEFINED");
    EXPECT_EQ(h.main_row(11), kInterceptLabel + "UNDEFINED");
    EXPECT_EQ(h.main_row(12), kEquationLabel + "UNDEFINED");
    EXPECT_EQ(h.main_row(13), kDistanceLabel + "0.000");
    // The cursor waits on the first cell of x1.
    EXPECT_EQ(h.screen().cursor_column(), 26);
    EXPECT_EQ(h.screen().cursor_row(), 8);
    EXPECT_TRUE(h.screen().cursor_visible());
}

TEST(Points, WorkedExamples) {
    struct Case {
        const char* name;
        std::vector<const char*> fields;  // x1, y1, x2, y2
        const char *slope, *intercept, *equation, *distance;
    } cases[] = {
        {"rising line", {"1", "2", "3", "6"}, "2.000", "0.000", "y = 2.000x + 0.000", "4.472"},
        {"falling line", {"1", "3", "4", "1"}, "-0.667", "3.667", "y = -0.667x + 3.667", "3.606"},
        {"negative intercept keeps its plus",
         {"0", "-3", "1", "-1"},
         "2.000",
         "-3.000",
         "y = 2.000x + -3.000",
         "2.236"},
        {"vertical line", {"2", "1", "2", "5"}, "UNDEFINED", "UNDEFINED", "UNDEFINED", "4.000"},
        {"vertical line at negative x", {"-7", "5", "-7", "-1"}, "UNDEFINED", "UNDEFINED", "UNDEFINED", "6.000"},
        {"the same point twice", {"3", "4", "3", "4"}, "UNDEFINED", "UNDEFINED", "UNDEFINED", "0.000"},
        {"horizontal line", {"-2", "5", "4", "5"}, "0.000", "5.000", "y = 0.000x + 5.000", "6.000"},
        {"minus alone counts as 0", {"-", "1", "2", "5"}, "2.000", "1.000", "y = 2.000x + 1.000", "4.472"},
        {"point alone counts as 0", {".", "-.", "3", "4"}, "1.333", "0.000", "y = 1.333x + 0.000", "5.000"},
        {"decimals", {"1.5", ".5", "-2.5", "8.5"}, "-2.000", "3.500", "y = -2.000x + 3.500", "8.944"},
        // Single precision: the double-precision distance would read
        // 1555632.090 and the slope -109999799999.279.
        {"distance near a million",
         {"-99999", "-99999", "999999", "999999"},
         "1.000",
         "0.000",
         "y = 1.000x + 0.000",
         "1555632.125"},
    };
    // Each case gets a new harness, so no field text or earlier result carries over. The rising
    // line, worked: slope (6 - 2) / (3 - 1) = 2, intercept y1 - slope * x1 = 2 - 2 = 0, distance
    // sqrt(2^2 + 4^2) = 4.472. The intercept always follows a fixed " + ", hence "+ -3.000" when
    // it is negative.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        solve(h, c.fields);
        // Equal x values, whether or not the y values differ, leave slope, intercept and equation
        // UNDEFINED while the distance is still worked out; a field holding only "-", "." or "-."
        // is read as 0.
        EXPECT_EQ(h.main_row(10), kSlopeLabel + c.slope);
        EXPECT_EQ(h.main_row(11), kInterceptLabel + c.intercept);
        EXPECT_EQ(h.main_row(12), kEquationLabel + c.equation);
        EXPECT_EQ(h.main_row(13), kDistanceLabel + c.distance);
    }
}

// The x values differ by about 0.00001, which single precision cannot hold exactly: the slope
// prints as -109850615808 where the exact quotient 1099998 / -0.00001 is -109999800000, and the
// intercept y1 - slope * x1 carries the same error.
TEST(Points, NumbersAreReadInSinglePrecision) {
    Kvr3Harness h;
    solve(h, {".99999", "-99999", ".99998", "999999"});
    EXPECT_EQ(h.main_row(10), kSlopeLabel + "-109850615808.000");
    EXPECT_EQ(h.main_row(11), kInterceptLabel + "109849419776.000");
}

// The results are redrawn from the current field texts after each change, not only on first entry.
TEST(Points, ResultsFollowEveryChange) {
    Kvr3Harness h;
    // A rising line, then x2 is edited back to x1: the line turns vertical,
    // then a new x2 makes it rising again.
    h.keys.keys({'1', kEnter, '2', kEnter, '3', kEnter, '6', kEnter, kEnter, kEnter});
    // After the fourth Enter the cursor wraps from y2 to x1 and two more Enters reach x2, still
    // holding "3"; Backspace empties it and "1" makes both x values 1, so the distance is just 6 -
    // 2 = 4.
    h.keys.keys({kBackspace, '1'});
    // The keys are queued by hand, so the frame is painted and the module started directly instead
    // of through solve.
    paint_borders();
    h.run([] { points(); });
    EXPECT_EQ(h.main_row(10), kSlopeLabel + "UNDEFINED");
    EXPECT_EQ(h.main_row(12), kEquationLabel + "UNDEFINED");
    EXPECT_EQ(h.main_row(13), kDistanceLabel + "4.000");

    Kvr3Harness h2;
    // Up moves from y2 to x2 and '5' replaces its "1" instead of extending it: with x2 = 5 the
    // slope is (6 - 2) / (5 - 1) = 1 and the intercept 2 - 1 = 1, whereas "15" would have given 4
    // / 14.
    h2.keys.keys({'1', kEnter, '2', kEnter, '1', kEnter, '6', kUp, '5'});
    paint_borders();
    h2.run([] { points(); });
    EXPECT_EQ(h2.main_row(10), kSlopeLabel + "1.000");
    EXPECT_EQ(h2.main_row(11), kInterceptLabel + "1.000");
    EXPECT_EQ(h2.main_row(12), kEquationLabel + "y = 1.000x + 1.000");
    EXPECT_EQ(h2.main_row(13), kDistanceLabel + "5.657");
}

TEST(Points, FieldEditing) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        const char* fields[4];
        int beeps;
        int cursor_column, cursor_row;  // screen cell
    } cases[] = {
        {"seventh character refused", {'1', '2', '3', '4', '5', '6', '7'}, {"123456", "", "", ""}, 1, 32, 8},
        {"Enter visits y1, then x2", {kEnter, kEnter, '4'}, {"", "", "4", ""}, 0, 67, 8},
        {"Up from x1 goes to y2", {kUp, '-', '2'}, {"", "", "", "-2"}, 0, 68, 9},
        {"Down from y2 goes to x1", {kUp, kDown, '8'}, {"8", "", "", ""}, 0, 27, 8},
        {"letters and lower-case x refused", {'x', 'e', kEsc, kPgDn}, {"", "", "", ""}, 4, 26, 8},
        {"backspace in an empty field", {kBackspace}, {"", "", "", ""}, 1, 26, 8},
        {"second point refused", {'1', '.', '2', '.'}, {"1.2", "", "", ""}, 1, 29, 8},
    };
    // The cursor column is the field's first column plus the characters typed, e.g. x2 at 66 plus
    // one for "4" gives 67. Only upper-case X leaves the module, so 'x' beeps like Esc, PgDn and
    // the letters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        for (int k : c.keys) h.keys.key(k);
        paint_borders();
        h.run([] { points(); });
        EXPECT_EQ(h.keys.beeps, c.beeps);
        // points_page holds the fields in the order Enter visits them: x1, y1, x2, y2.
        for (int i = 0; i < 4; ++i) EXPECT_STREQ(points_page[i].buffer, c.fields[i]) << i;
        EXPECT_EQ(h.screen().cursor_column(), c.cursor_column);
        EXPECT_EQ(h.screen().cursor_row(), c.cursor_row);
    }
}

TEST(Points, XLeavesAndEachVisitStartsEmpty) {
    Kvr3Harness h;
    h.keys.keys({'5', kEnter, '6', 'X'});
    int result = -5;
    // kReturned shows points came back on its own, with "6" still half typed in y1, rather than
    // stopping for lack of keys.
    EXPECT_EQ(h.run([&] { result = points(); }), Harness::kReturned);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(h.screen().cursor_visible());
    // With no keys left this second call stops as kKeysRanOut after drawing its form; the empty
    // buffers and the UNDEFINED slope show nothing of "5" and "6" survived the exit.
    EXPECT_EQ(h.run([] { points(); }), Harness::kKeysRanOut);
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(points_page[i].buffer, "") << i;
    EXPECT_EQ(h.main_row(10), kSlopeLabel + "UNDEFINED");
}

TEST(Points, HelpText) {
    const std::vector<std::string> lines = {
        " Find the Equation of a Line(Given 2 points) -",
        " ",
        " You are to enter the x1,y1,x2,y2 values of two points on a line, given",
        " the two points as (x1,y1) and (x2,y2).",
        " ",
        " The Slope(rise/run), or ((y2 - y1) / (x2 - x1)) will be calculated, along",
        " with the y-intercept(the point at which the line intercepts the y-axis),",
        " equation of the line in SLOPE-INTERCEPT form(y = mx + b) and the distance",
        " between the two points, using the distance formula of SQRT((x2 - x1)^2) +",
        " (y2 - y1)^2)).  Note: SQRT = Square root of.",
        " ",
        " You can move from one field to another by using the Up and Down arrow keys.",
        " To exit to the main menu, enter the letter \"X\" at any time, in any field.",
    };
    std::string joined;
    // Every line, the last one included, ends in CR LF.
    for (const std::string& l : lines) joined += l + "\r\n";
    EXPECT_EQ(std::string(points_help), joined);

    Kvr3Harness h;
    // F1 is queued before solve adds anything, so help opens over the fresh form.
    h.keys.key(kF1);
    solve(h, {});
    // The 76-character line wraps and leaves an empty row after it.
    std::vector<std::string> rows = lines;
    // Index 11 is the 76-character line, as wide as the help area from screen column 3 to 78; the
    // blank row goes right after it and pushes the last line down one.
    rows.insert(rows.begin() + 12, "");
    // Nineteen rows, screen rows 5 to 23, are compared; rows past the text must be blank, and
    // trailing blanks are trimmed on both sides so padding does not count.
    for (std::size_t i = 0; i < 19; ++i) {
        std::string got = h.cells(5 + static_cast<int>(i), 3, 78);
        std::string want = i < rows.size() ? rows[i] : "";
        while (!got.empty() && got.back() == ' ') got.pop_back();
        while (!want.empty() && want.back() == ' ') want.pop_back();
        EXPECT_EQ(got, want) << "help row " << i + 1;
    }
    // The lower edge of the help box, screen row 24 from column 2, carries the ESC = Exit caption.
    EXPECT_EQ(h.cells(24, 2, 17), "\u255A\u2550\u2561 ESC = Exit \u255E");
}

TEST(Points, WidestValuesLeaveTheFrameIntact) {
    struct Case {
        const char* name;
        std::vector<const char*> fields;
        const char* distance;
    } cases[] = {
        // The steepest line: the equation in exponent form.
        {"steepest slope", {".99999", "-99999", ".99998", "999999"}, "1099998.000"},
        {"longest distance", {"-99999", "999999", "999999", "-99999"}, "1555632.125"},
        {"vertical and long", {"-99999", "-99999", "-99999", "999999"}, "1099998.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        solve(h, c.fields);
        // The border is checked by expect_frame_intact; the row checks that follow show no output
        // scrolled the window.
        expect_frame_intact(h);
        // Nothing scrolled: the template and the fields stay on their rows.
        EXPECT_EQ(h.main_row(3), "    For a Line Defined by (x1,y1) and (x2,y2), Enter :");
        EXPECT_EQ(h.cells(8, 6, 23), "Enter the x1 Value");
        // Every y2 here is six characters, the full field width, so the field's cells equal the
        // text with no padding.
        EXPECT_EQ(h.cells(9, 66, 71), c.fields[3]);
        EXPECT_EQ(h.cells(13, 2, 36), kSlopeLabel.substr(0, 35));
        std::string distance = c.distance;
        // The distance label is 50 characters, so its value starts at main column 51, screen
        // column 52 of screen row 16.
        EXPECT_EQ(h.cells(16, 52, 51 + static_cast<int>(distance.size())), distance);
    }
}

// The equation has columns 40 to 77 of its row: a text of 39 characters
// would carry the cursor to row 13 and the clearing after it would wipe the
// distance row's label for good. Wider equations are written in exponent
// form; the slope and intercept rows show the same numbers in full.
TEST(Points, AnEquationTooWideForItsRowIsWrittenInExponentForm) {
    struct Case {
        const char* name;
        std::vector<const char*> fields;
        const char *slope, *intercept, *equation, *distance;
    } cases[] = {
        {"39 characters in full",
         {"99.999", "999999", "99.998", "-99999"},
         "1100602624.000",
         "-110058160128.000",
         "y = 1.101e+09x + -1.101e+11",
         "1099998.000"},
        {"the steepest line",
         {".99999", "-99999", ".99998", "999999"},
         "-109850615808.000",
         "109849419776.000",
         "y = -1.099e+11x + 1.098e+11",
         "1099998.000"},
        {"38 characters fit",
         {"9.999", "999999", "9.998", "-99999"},
         "1100602624.000",
         "-11003924480.000",
         "y = 1100602624.000x + -11003924480.000",
         "1099998.000"},
        {"the widest intercept",
         {"999999", "999999", "999998", "-99999"},
         "1099998.000",
         "-1099995807744.000",
         "y = 1099998.000x + -1099995807744.000",
         "1099998.000"},
    };
    // Counting the first case: "y = " 4 + "1100602624.000" 14 + "x + " 4 + "-110058160128.000" 17
    // = 39 characters, one too many, so exponent form with three decimals is used; the third case
    // has an intercept one digit shorter and comes to exactly 38, so it stays in full. The slope
    // and intercept rows never switch form.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        solve(h, c.fields);
        EXPECT_EQ(h.main_row(10), kSlopeLabel + c.slope);
        EXPECT_EQ(h.main_row(11), kInterceptLabel + c.intercept);
        EXPECT_EQ(h.main_row(12), kEquationLabel + c.equation);
        EXPECT_EQ(h.main_row(13), kDistanceLabel + c.distance);
        // An empty main row 14 shows nothing spilled past the distance row.
        EXPECT_EQ(h.main_row(14), "");
    }
}

TEST(Points, TheDistanceRowOutlastsAWideEquationAndSmallerValues) {
    Kvr3Harness h;
    // The wide equation, then x1 is retyped as 1: an ordinary line again.
    h.keys.text("99.999");
    h.keys.key(kEnter);
    h.keys.text("999999");
    h.keys.key(kEnter);
    h.keys.text("99.998");
    h.keys.key(kEnter);
    h.keys.text("-99999");
    h.keys.key(kEnter);
    // The last Enter wrapped the cursor from y2 to x1, so six Backspaces erase "99.999" there
    // before "1" is typed.
    for (int i = 0; i < 6; ++i) h.keys.key(kBackspace);
    h.keys.text("1");
    paint_borders();
    h.run([] { points(); });
    EXPECT_STREQ(points_page[0].buffer, "1");
    // Slope -1099998 / 98.998; in single precision the intercept is
    // 1011110.3125.
    EXPECT_EQ(h.main_row(10), kSlopeLabel + "-11111.315");
    EXPECT_EQ(h.main_row(12), kEquationLabel + "y = -11111.315x + 1011110.312");
    // The distance sqrt(98.998^2 + 1099998^2) is about 1099998.004, which single precision prints
    // as 1099998.000; its label in front shows the earlier wide equation left the row alone.
    EXPECT_EQ(h.main_row(13), kDistanceLabel + "1099998.000");
    EXPECT_EQ(h.main_row(14), "");
}

// Every combination of the widest and the nearest values the fields take:
// each result stays on its own row, left of the window's last column, and
// row 13 keeps its label.
TEST(Points, EveryResultStaysOnItsRow) {
    // Eight values covering both ends of the range and the near-equal pairs that give the steepest
    // slopes; each of the 8^4 = 4096 combinations is solved in a new harness.
    const char* const values[] = {"-99999", "999999", "999998", ".99999", ".99998", "99.999", "-.0001", "0"};
    for (const char* x1 : values)
        for (const char* y1 : values)
            for (const char* x2 : values)
                for (const char* y2 : values) {
                    Kvr3Harness h;
                    solve(h, {x1, y1, x2, y2});
                    const std::string fields = std::string(x1) + " " + y1 + " " + x2 + " " + y2;
                    const std::string labels[] = {kSlopeLabel, kInterceptLabel, kEquationLabel, kDistanceLabel};
                    for (int r = 10; r <= 13; ++r) {
                        std::string row = h.main_row(r);
                        // ASSERT rather than EXPECT ends the test at the first bad combination
                        // instead of reporting thousands, and the streamed field values name it.
                        ASSERT_EQ(row.compare(0, labels[r - 10].size(), labels[r - 10]), 0) << fields << " row " << r;
                        // A row longer than its label proves a value was written; at most 77
                        // characters keeps main column 78 untouched.
                        ASSERT_GT(row.size(), labels[r - 10].size()) << fields << " row " << r;
                        ASSERT_LE(row.size(), 77u) << fields << " row " << r;
                    }
                    ASSERT_EQ(h.main_row(14), "") << fields;
                }
}

}  // namespace
