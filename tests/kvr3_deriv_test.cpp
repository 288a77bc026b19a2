// The derivatives module: the template, the table of f(x), f'(x) and f''(x)
// for worked examples, Space, the field limits and the frame with the widest
// values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvr3/kvr3.h"
#include "tests/kvr3_harness.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Screen cells of the entry boxes (main-window column + 1, row + 3).
struct box_at {
    // Screen position of a box's first cell and the number of cells the box spans. The column and
    // row are what cells() and the cursor checks take.
    int column, row, width;
};
// Indexed by field in page order: A to F, then Minimum and Increment. The movement test relies on
// this order, since after n moves the cursor must sit on kBoxes[n % 8]. Coefficient boxes are four
// cells wide; Minimum and Increment are two.
constexpr box_at kBoxes[8] = {
    {21, 7, 4}, {21, 9, 4}, {21, 11, 4}, {56, 7, 4}, {56, 9, 4}, {56, 11, 4}, {26, 14, 2}, {66, 14, 2},
};

// Reads the box's cells, trailing blanks included, from column to column + width - 1. For example,
// field 6 reads row 14, columns 26 to 27. field must be 0 to 7, because kBoxes is indexed without
// a check.
std::string box(const Harness& h, int field) {
    const box_at& b = kBoxes[field];
    return h.cells(b.row, b.column, b.column + b.width - 1);
}

// A table row as the main window shows it: x, f(x), f'(x) and f''(x) in
// their columns between the column lines.
std::string table_row(const std::string& x, const std::string& f, const std::string& f1, const std::string& f2) {
    // The widths follow the header row: one blank, then x in 7 cells, f in 21, f' in 20 directly
    // after its column line, and f'' in 17 after three blanks. align_right leaves longer text
    // whole, so a value wider than its column makes the comparison fail instead of being cut here.
    return " " + align_right(x, 7) + " \u2502 " + align_right(f, 21) + " \u2502" + align_right(f1, 20) + " \u2502   " +
           align_right(f2, 17);
}

// With no keys the form keeps its start values. Empty coefficients count as zero and Minimum and
// Increment show 1, so the table runs from x = 1 to 6 with every value 0.00.
TEST(Deriv, FreshFormShowsTemplateAndAZeroTable) {
    Kvr3Harness h;
    run_on_frame(h, deriv, {});
    EXPECT_EQ(h.main_row(1), "");
    EXPECT_EQ(h.main_row(2), "    For an Equation of the Form: f(x) = Ax^5 + Bx^4 + Cx^3 + Dx^2 + Ex + F");
    EXPECT_EQ(h.main_row(4), "    Enter A" + std::string(28, ' ') + "Enter D");
    EXPECT_EQ(h.main_row(6), "    Enter B" + std::string(28, ' ') + "Enter E");
    EXPECT_EQ(h.main_row(8), "    Enter C" + std::string(28, ' ') + "Enter F");
    EXPECT_EQ(h.main_row(10), " " + repeat("\u2500", 75));
    EXPECT_EQ(h.main_row(11), "    Minimum Value       1" + std::string(19, ' ') + "Increment Value     1");
    EXPECT_EQ(h.main_row(12), " " + repeat("\u2500", 8) + "\u252C" + repeat("\u2500", 23) + "\u252C" +
                                  repeat("\u2500", 21) + "\u252C" + repeat("\u2500", 20));
    EXPECT_EQ(h.main_row(13),
              "       x \u2502                  f(x) \u2502               f'(x) \u2502              f''(x)");
    EXPECT_EQ(h.main_row(14), "         \u2502                       \u2502                     \u2502");
    // Main rows 15 to 20 hold the six table rows; i = 0 gives x = "1.00".
    for (int i = 0; i < 6; ++i) {
        std::string x = std::to_string(i + 1) + ".00";
        EXPECT_EQ(h.main_row(15 + i), table_row(x, "0.00", "0.00", "0.00")) << i;
    }
    EXPECT_EQ(h.main_row(21), "");
    // Every cell of a box carries the box attribute, and the cells just before and just after it
    // carry the plain one. This shows that a box neither falls short nor spills over.
    for (int f = 0; f < 8; ++f) {
        SCOPED_TRACE(f);
        const box_at& b = kBoxes[f];
        EXPECT_EQ(box(h, f), f < 6 ? "    " : "1 ");
        for (int c = b.column; c < b.column + b.width; ++c) EXPECT_EQ(h.attr(c, b.row), 0x70);
        EXPECT_EQ(h.attr(b.column + b.width, b.row), 0x07);
        EXPECT_EQ(h.attr(b.column - 1, b.row), 0x07);
    }
    // The cursor starts on field A, at its first cell.
    EXPECT_EQ(h.screen().cursor_column(), 21);
    EXPECT_EQ(h.screen().cursor_row(), 7);
    EXPECT_TRUE(h.screen().cursor_visible());
    EXPECT_EQ(h.keys.beeps, 0);
}

// fields are listed in page order. A shorter list leaves the remaining fields alone, nullptr
// passes a field by and "" empties it. rows may hold fewer than six entries, and only the listed
// rows are compared.
struct TableCase {
    const char* name;
    std::vector<const char*> fields;             // A, B, C, D, E, F, Minimum, Increment
    std::vector<std::vector<const char*>> rows;  // x, f, f', f'' of rows 1 to 6
};

class DerivTable : public ::testing::TestWithParam<TableCase> {};

// Space empties a field in this form, so "" is typed as Space and costs no beep. That lets every
// case expect zero beeps.
TEST_P(DerivTable, ShowsTheSixRows) {
    const TableCase& c = GetParam();
    Kvr3Harness h;
    run_on_frame(h, deriv, field_keys(c.fields, kSpace));
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const auto& r = c.rows[i];
        EXPECT_EQ(h.main_row(15 + static_cast<int>(i)), table_row(r[0], r[1], r[2], r[3])) << "row " << i;
    }
    EXPECT_EQ(h.keys.beeps, 0);
}

// Each row is worked by hand from f and its derivatives. In quadratic_example, 3x^2 - 2x + 14 at x
// = 1 gives 15, f' = 6x - 2 = 4 and f'' = 6. every_coefficient starts at Minimum -1, where f = -1
// + 1 - 1 + 1 - 1 + 1 = 0, f' = 5 - 4 + 3 - 2 + 1 = 3 and f'' = -20 + 12 - 6 + 2 = -12. A zero or
// empty Increment repeats the Minimum on every row, and a negative one walks down.
const TableCase kTableCases[] = {
    {"quadratic_example",
     {nullptr, nullptr, nullptr, "3", "-2", "14"},
     {{"1.00", "15.00", "4.00", "6.00"},
      {"2.00", "22.00", "10.00", "6.00"},
      {"3.00", "35.00", "16.00", "6.00"},
      {"4.00", "54.00", "22.00", "6.00"},
      {"5.00", "79.00", "28.00", "6.00"},
      {"6.00", "110.00", "34.00", "6.00"}}},
    {"fifth_power",
     {"1"},
     {{"1.00", "1.00", "5.00", "20.00"},
      {"2.00", "32.00", "80.00", "160.00"},
      {"3.00", "243.00", "405.00", "540.00"},
      {"4.00", "1024.00", "1280.00", "1280.00"},
      {"5.00", "3125.00", "3125.00", "2500.00"},
      {"6.00", "7776.00", "6480.00", "4320.00"}}},
    {"every_coefficient",
     {"1", "1", "1", "1", "1", "1", "-1"},
     {{"-1.00", "0.00", "3.00", "-12.00"}, {"0.00", "1.00", "1.00", "2.00"}, {"1.00", "6.00", "15.00", "40.00"}}},
    {"zero_increment",
     {nullptr, nullptr, nullptr, nullptr, "2", nullptr, "4", "0"},
     {{"4.00", "8.00", "2.00", "0.00"},
      {"4.00", "8.00", "2.00", "0.00"},
      {"4.00", "8.00", "2.00", "0.00"},
      {"4.00", "8.00", "2.00", "0.00"},
      {"4.00", "8.00", "2.00", "0.00"},
      {"4.00", "8.00", "2.00", "0.00"}}},
    {"empty_increment",
     {nullptr, nullptr, nullptr, nullptr, nullptr, "7", nullptr, ""},
     {{"1.00", "7.00", "0.00", "0.00"},
      {"1.00", "7.00", "0.00", "0.00"},
      {"1.00", "7.00", "0.00", "0.00"},
      {"1.00", "7.00", "0.00", "0.00"},
      {"1.00", "7.00", "0.00", "0.00"},
      {"1.00", "7.00", "0.00", "0.00"}}},
    {"negative_increment",
     {nullptr, nullptr, nullptr, nullptr, "1", nullptr, "5", "-2"},
     {{"5.00", "5.00", "1.00", "0.00"},
      {"3.00", "3.00", "1.00", "0.00"},
      {"1.00", "1.00", "1.00", "0.00"},
      {"-1.00", "-1.00", "1.00", "0.00"},
      {"-3.00", "-3.00", "1.00", "0.00"},
      {"-5.00", "-5.00", "1.00", "0.00"}}},
    {"empty_minimum_starts_at_zero",
     {nullptr, nullptr, "1", nullptr, nullptr, nullptr, ""},
     {{"0.00", "0.00", "0.00", "0.00"}, {"1.00", "1.00", "3.00", "6.00"}, {"2.00", "8.00", "12.00", "12.00"}}},
    {"point_five_steps",
     {nullptr, nullptr, nullptr, "4", nullptr, nullptr, ".5", ".5"},
     {{"0.50", "1.00", "4.00", "8.00"}, {"1.00", "4.00", "8.00", "8.00"}, {"1.50", "9.00", "12.00", "8.00"}}},
    {"minus_point_counts_as_zero",
     {nullptr, nullptr, nullptr, nullptr, "-.", "-", "-.", "3"},
     {{"0.00", "0.00", "0.00", "0.00"}, {"3.00", "0.00", "0.00", "0.00"}}},
    {"fractions",
     {nullptr, nullptr, nullptr, "-.25", "1.5", "-9.9"},
     {{"1.00", "-8.65", "1.00", "-0.50"}, {"2.00", "-7.90", "0.50", "-0.50"}}},
};

// The case name becomes the test name, so names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Values, DerivTable, ::testing::ValuesIn(kTableCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Each case starts from a fresh form and checks one field's box, the caret's offset from the box
// start, and the beeps. Up from A wraps to Increment, and a second Up reaches Minimum. A key past
// the width, a lower-case x, a minus after a digit and a second point each beep and leave the
// field as it was. Increment's start value 1 is replaced by the first digit, not extended.
TEST(DerivFields, WidthsAndRefusedKeys) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        int field;
        const char* text;  // the field's box
        int caret;
        int beeps;
    } cases[] = {
        {"fifth_character", {'1', '2', '3', '4', '5'}, 0, "1234", 4, 1},
        {"third_minimum_character", {kUp, kUp, '-', '9', '9'}, 6, "-9", 2, 1},
        {"third_increment_character", {kUp, '9', '9', '9'}, 7, "99", 2, 1},
        {"lower_x", {'x'}, 0, "    ", 0, 1},
        {"minus_after_digit", {'5', '-'}, 0, "5   ", 1, 1},
        {"second_point", {'.', '5', '.'}, 0, ".5  ", 2, 1},
        {"letters_and_keys", {'e', 'a', kEsc, kPgDn, kTab}, 0, "    ", 0, 5},
        {"typing_replaces_the_one", {kUp, '7'}, 7, "7 ", 1, 0},
    };
    // A fresh harness for each case keeps the beep count starting at zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        run_on_frame(h, deriv, c.keys);
        EXPECT_EQ(box(h, c.field), c.text);
        EXPECT_EQ(h.screen().cursor_row(), kBoxes[c.field].row);
        EXPECT_EQ(h.screen().cursor_column() - kBoxes[c.field].column, c.caret);
        EXPECT_EQ(h.keys.beeps, c.beeps);
    }
}

// Odd n uses Down and even n uses Enter, so both keys are checked. n = 8 and n = 9 wrap to fields
// 0 and 1.
TEST(DerivFields, EnterDownAndUpVisitTheEightFieldsInOrder) {
    for (int n = 0; n <= 9; ++n) {
        Kvr3Harness h;
        std::vector<int> keys(static_cast<std::size_t>(n), n % 2 ? kDown : kEnter);
        run_on_frame(h, deriv, keys);
        EXPECT_EQ(h.screen().cursor_row(), kBoxes[n % 8].row) << n;
        EXPECT_EQ(h.screen().cursor_column(), kBoxes[n % 8].column) << n;
    }
    Kvr3Harness h;
    // Up from the first field goes to the last one, Increment.
    run_on_frame(h, deriv, {kUp});
    EXPECT_EQ(h.screen().cursor_row(), kBoxes[7].row);
    EXPECT_EQ(h.screen().cursor_column(), kBoxes[7].column);
}

TEST(DerivSpace, EmptiesTheFieldAndTheTableFollows) {
    Kvr3Harness h;
    // Three Downs reach D. After '3' and Space, D is empty again and row 16 (x = 2) falls back to
    // zeros, with the caret back at the box start.
    run_on_frame(h, deriv, {kDown, kDown, kDown, '3', kSpace});
    EXPECT_EQ(box(h, 3), "    ");
    EXPECT_EQ(h.main_row(16), table_row("2.00", "0.00", "0.00", "0.00"));
    EXPECT_EQ(h.screen().cursor_row(), kBoxes[3].row);
    EXPECT_EQ(h.screen().cursor_column(), kBoxes[3].column);
    EXPECT_EQ(h.keys.beeps, 0);

    // After Space a minus sign and a point are accepted again.
    Kvr3Harness g;
    run_on_frame(g, deriv, {'4', '.', kSpace, '-', '.', '5'});
    EXPECT_EQ(box(g, 0), "-.5 ");
    // A = -0.5 at x = 1 gives f = -0.5, f' = 5A = -2.5 and f'' = 20A = -10.
    EXPECT_EQ(g.main_row(15), table_row("1.00", "-0.50", "-2.50", "-10.00"));
    EXPECT_EQ(g.keys.beeps, 0);

    // Space in an empty field only resets its editing state.
    Kvr3Harness e;
    // The first Space clears the lone minus. The second finds the field empty and changes nothing,
    // and a minus is still accepted afterwards.
    run_on_frame(e, deriv, {'-', kSpace, kSpace, '-', '2'});
    EXPECT_EQ(box(e, 0), "-2  ");
    EXPECT_EQ(e.keys.beeps, 0);

    // Space in Minimum: the table starts at 0.
    Kvr3Harness m;
    // Two Ups reach Minimum. Emptied, it counts as zero, so rows 15 to 20 run from x = 0 to 5
    // while Increment stays 1.
    run_on_frame(m, deriv, {kUp, kUp, kSpace});
    EXPECT_EQ(box(m, 6), "  ");
    EXPECT_EQ(m.main_row(15), table_row("0.00", "0.00", "0.00", "0.00"));
    EXPECT_EQ(m.main_row(20), table_row("5.00", "0.00", "0.00", "0.00"));
}

// Four-digit coefficients at x = 594 give the longest numbers: they fill
// their columns exactly, and the column lines and the frame stay whole.
TEST(DerivFrame, WidestValuesFillTheirColumnsAndLeaveTheFrameIntact) {
    // Each case types the same coefficient into all six fields. x on the sixth row is Minimum + 5
    // x Increment: 99 + 5 x 99 = 594, or -9 + 5 x -9 = -54.
    struct Case {
        const char* coefficient;
        const char* minimum;
        const char* increment;
        int row;
        std::vector<const char*> values;
    } cases[] = {
        {"9999", "99", "99", 20, {"594.00", "740662820921888896.00", "6232432819517487.00", "41955096850722.00"}},
        {"-999", "99", "99", 20, {"594.00", "-73999615771673856.00", "-622682306900487.00", "-4191733348722.00"}},
        {"-999", "-9", "-9", 20, {"-54.00", "450365752431.00", "-41852170935.00", "3111495390.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coefficient + std::string(" ") + c.minimum);
        Kvr3Harness h;
        const char* k = c.coefficient;
        run_on_frame(h, deriv, field_keys({k, k, k, k, k, k, c.minimum, c.increment}, kSpace));
        EXPECT_EQ(h.main_row(c.row), table_row(c.values[0], c.values[1], c.values[2], c.values[3]));
        // r is a main-window row and r + 3 is its screen row. Screen columns 11, 35 and 57 are the
        // three column lines, checked from the head's second row down to the last table row.
        for (int r = 14; r <= 20; ++r) {
            EXPECT_EQ(h.cells(r + 3, 11, 11), "\u2502") << r;
            EXPECT_EQ(h.cells(r + 3, 35, 35), "\u2502") << r;
            EXPECT_EQ(h.cells(r + 3, 57, 57), "\u2502") << r;
        }
        expect_frame_intact(h);
        // Row 21 stays blank, so a wide value must not run into the row below the table.
        EXPECT_EQ(h.main_row(21), "");
        EXPECT_EQ(h.keys.beeps, 0);
    }
}

// Upper-case X makes the module return 0 with the cursor hidden. A second call with no keys shows
// the start values again, not the 5 and 6 typed before.
TEST(DerivLoop, UpperCaseXLeavesAndEveryEntryStartsAfresh) {
    Kvr3Harness h;
    paint_borders();
    // '5' goes into A, Enter moves to B, and '6' goes into B before X.
    h.keys.keys({'5', kEnter, '6', 'X'});
    int status = h.run([] { EXPECT_EQ(deriv(), 0); });
    EXPECT_EQ(status, Harness::kReturned);
    EXPECT_FALSE(h.screen().cursor_visible());
    h.run([] { deriv(); });
    EXPECT_EQ(box(h, 0), "    ");
    EXPECT_EQ(box(h, 1), "    ");
    EXPECT_EQ(box(h, 6), "1 ");
    EXPECT_EQ(h.main_row(15), table_row("1.00", "0.00", "0.00", "0.00"));
}

TEST(DerivHelp, TextIsExactAndEndsWithItsLastLine) {
    const char* const lines[] = {
        " First and Second Derivatives for Polynomials -",
        " ",
        " You are to enter the A,B,C,D,E and F values of a polynomial function, ",
        " represented as f(x) = Ax^5 + Bx^4 + Cx^3 + Dx^2 + Ex + F",
        " ",
        " For example, given the polynomial f(x) = 3x^2 - 2x + 14, A is '0',",
        " the B value would be '0', the C value would be '0', the D value would be",
        " '3', the E value would be '-2' and the F value would be '14'. Enter the",
        " values exactly as stated above.",
        " ",
        " The Minimum value can be set to what you need as the starting test range",
        " of the test values to be. The Increment value, is what the step value you",
        " want the function to test at. For example, to test at every other x value,",
        " starting at x = 2, then your Minimum value would be '2' and the Increment",
        " value would be '2'.",
        " ",
        " Use the Up and Down arrow keys to move from one field to another.",
        " To exit back to the main menu, enter the letter \"X\" at any time, in any",
        " field.",
    };
    std::string joined;
    // Lines are joined with CR LF between them and no break after the last one, so the text must
    // match deriv_help byte for byte.
    for (const char* l : lines) joined += (joined.empty() ? "" : "\r\n") + std::string(l);
    EXPECT_EQ(std::string(deriv_help), joined);

    Kvr3Harness h;
    run_on_frame(h, deriv, {});
    // One run of the module is enough to install its text as help_text.
    EXPECT_EQ(help_text, deriv_help);
}

TEST(DerivHelp, FillsTheNineteenRowsAndEscRestoresTheForm) {
    Kvr3Harness g;
    // F1 opens the help window. Its title sits on screen row 4, its nineteen lines on rows 5 to 23
    // padded to 76 cells between double bars, and the Esc hint on row 24.
    run_on_frame(g, deriv, {'2', kF1});
    EXPECT_EQ(g.cells(4, 33, 45), " HELP WINDOW ");
    EXPECT_EQ(g.row(5),
              "\u2551\u2551 First and Second Derivatives for Polynomials -" + std::string(29, ' ') + "\u2551\u2551");
    // Row 17 holds the thirteenth line and row 22 the eighteenth; the last line, "field.", fills
    // row 23.
    EXPECT_EQ(g.cells(17, 3, 77), " want the function to test at. For example, to test at every other x value,");
    EXPECT_EQ(g.cells(22, 3, 74), " To exit back to the main menu, enter the letter \"X\" at any time, in any");
    EXPECT_EQ(g.row(23), "\u2551\u2551 field." + std::string(69, ' ') + "\u2551\u2551");
    EXPECT_NE(g.row(24).find(" ESC = Exit "), std::string::npos);

    Kvr3Harness before;
    run_on_frame(before, deriv, {'2', kDown, '5'});
    Kvr3Harness after;
    // Esc must restore rows 4 to 24 and the cursor exactly as a run without help leaves them,
    // including the 5 typed into B.
    run_on_frame(after, deriv, {'2', kDown, '5', kF1, kEsc});
    expect_same_screen(after, before, 4, 24);
}

}  // namespace
