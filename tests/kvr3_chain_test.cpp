// The chain-rule module: its power rule, the template, the two result blocks
// for worked examples, Space, field editing and the widest values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kvr3/chain.h"
#include "tests/kvr3_harness.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Main-window entry position of each field, in page order.
struct place {
    int column, row;
};
constexpr place kEntry[9] = {{20, 4}, {20, 5}, {20, 6}, {55, 4}, {55, 5}, {55, 6}, {55, 7}, {25, 11}, {65, 11}};

// A main-window row of a result block: the template's label (from column 2)
// and bar, then the value from column 12.
std::string result_row(const char* label, const std::string& value) {
    return std::string(" ") + label + " \u2502 " + value;
}

TEST(ChainPower, Rules) {
    struct Case {
        double base, exponent, result;
    } cases[] = {
        {0, 0, 1},      {0, 3, 0},    {0, -1, 0},   {0, -8, 0},
        {2, -1, 0.5},   {2, 3, 8},    {-2, 3, -8},  {-2, -1, -0.5},
        {-2, -2, 0.25}, {-2, 0, 1},   {4, 0.5, 2},  {4, -0.5, 0.5},
        {-0.0, 0, 1},   {5, -0.0, 1}, {0.5, -1, 2}, {-18, 9, -198359290368.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " ^ " + std::to_string(c.exponent));
        EXPECT_DOUBLE_EQ(power(c.base, c.exponent), c.result);
    }
}

TEST(ChainPower, NegativeBaseWithFractionalExponentHasNoValue) {
    for (double e : {0.5, -0.5, 1.0 / 3, 2.25, -7.5}) {
        SCOPED_TRACE(e);
        EXPECT_TRUE(std::isnan(power(-8, e)));
    }
    // A whole exponent written as a double stays a real power.
    EXPECT_DOUBLE_EQ(power(-8, 2.0), 64);
}

TEST(ChainPower, ReciprocalThatUnderflowsFallsBackToTheDirectPower) {
    // 1e-300 squared underflows to 0, so the reciprocal is not taken: the
    // direct power overflows instead of dividing by zero.
    EXPECT_TRUE(std::isinf(power(1e-300, -2)));
}

TEST(Chain, FreshFormShowsTemplateInitialTextsAndResults) {
    Kvr3Harness h;
    run_on_frame(h, chain, {});
    EXPECT_EQ(help_text, chain_help);
    EXPECT_EQ(h.main_row(2), "    For an Equation of the Form: f(x) = A ( Bx^C + Dx^E + F )^G");
    EXPECT_EQ(h.main_row(4), "    Enter A" + std::string(28, ' ') + "Enter D");
    EXPECT_EQ(h.cells(7, 6, 12), "Enter A");
    EXPECT_EQ(h.cells(8, 6, 12), "Enter B");
    EXPECT_EQ(h.cells(9, 6, 12), "Enter C");
    EXPECT_EQ(h.cells(7, 41, 47), "Enter D");
    EXPECT_EQ(h.cells(8, 41, 47), "Enter E");
    EXPECT_EQ(h.cells(9, 41, 47), "Enter F");
    EXPECT_EQ(h.cells(10, 41, 47), "Enter G");
    EXPECT_EQ(h.main_row(10), " " + repeat("\u2500", 76));
    EXPECT_EQ(h.main_row(11),
              "    Minimum Value" + std::string(7, ' ') + "1" + std::string(19, ' ') + "Increment Value     1");
    EXPECT_EQ(h.main_row(12), " " + repeat("\u2500", 8) + "\u252C" + repeat("\u2500", 67));
    EXPECT_EQ(h.main_row(13), result_row("      x", "1.00"));
    EXPECT_EQ(h.main_row(14), result_row("   f(x)", "0.00"));
    EXPECT_EQ(h.main_row(15), result_row("  f'(x)", "0.00"));
    EXPECT_EQ(h.main_row(16), "         \u2502");
    EXPECT_EQ(h.main_row(17), result_row("      x", "2.00"));
    EXPECT_EQ(h.main_row(18), result_row("   f(x)", "0.00"));
    EXPECT_EQ(h.main_row(19), result_row("  f'(x)", "0.00"));
    EXPECT_EQ(h.main_row(20), "         \u2502");
    EXPECT_EQ(h.main_row(21), "");

    // Entry boxes: width cells in reverse video, the cell after them normal.
    const int widths[9] = {2, 2, 1, 2, 1, 2, 1, 2, 2};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        int column = kEntry[i].column + 1, row = kEntry[i].row + 3;
        for (int c = column; c < column + widths[i]; ++c) EXPECT_EQ(h.attr(c, row), 0x70);
        EXPECT_EQ(h.attr(column + widths[i], row), 0x07);
        EXPECT_EQ(h.attr(column - 1, row), 0x07);
    }
    EXPECT_EQ(h.attr(13, 16), 0x07);  // results in the normal attribute

    EXPECT_EQ(h.screen().cursor_column(), 21);
    EXPECT_EQ(h.screen().cursor_row(), 7);
    EXPECT_TRUE(h.screen().cursor_visible());
    EXPECT_EQ(h.keys.beeps, 0);
}

struct ResultCase {
    const char* name;
    std::array<const char*, 9> fields;  // A B C D E F G Minimum Increment
    const char* x1;
    const char* f1;
    const char* d1;
    const char* x2;
    const char* f2;
    const char* d2;
};

class ChainResults : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ChainResults, BothBlocks) {
    const ResultCase& c = GetParam();
    Kvr3Harness h;
    run_on_frame(h, chain, field_keys(c.fields));
    EXPECT_EQ(h.main_row(13), result_row("      x", c.x1));
    EXPECT_EQ(h.main_row(14), result_row("   f(x)", c.f1));
    EXPECT_EQ(h.main_row(15), result_row("  f'(x)", c.d1));
    EXPECT_EQ(h.main_row(17), result_row("      x", c.x2));
    EXPECT_EQ(h.main_row(18), result_row("   f(x)", c.f2));
    EXPECT_EQ(h.main_row(19), result_row("  f'(x)", c.d2));
    EXPECT_EQ(h.keys.beeps, 0);
}

const ResultCase kResultCases[] = {
    // 4(3x^2 - 8)^2: F belongs to the inner sum in f and in f'.
    {"outer_square",
     {"4", "3", "2", nullptr, nullptr, "-8", "2", nullptr, nullptr},
     "1.00",
     "100.00",
     "-240.00",
     "2.00",
     "64.00",
     "384.00"},
    // 2x at 0: power(0, 0) is 1, so the derivative is 2.
    {"two_x_from_zero",
     {"1", "2", "1", nullptr, nullptr, nullptr, "1", "0", nullptr},
     "0.00",
     "0.00",
     "2.00",
     "1.00",
     "2.00",
     "2.00"},
    // C = 0 at x = 0: power(0, -1) is 0, and C*B*x^(C-1) contributes nothing.
    {"constant_term_at_zero",
     {"1", "5", "0", nullptr, nullptr, nullptr, "1", "0", nullptr},
     "0.00",
     "5.00",
     "0.00",
     "1.00",
     "5.00",
     "0.00"},
    // 2(x^2 - 3x + 4)^3 with both inner terms and the constant.
    {"both_terms_cubed",
     {"2", "1", "2", "-3", "1", "4", "3", nullptr, nullptr},
     "1.00",
     "16.00",
     "-24.00",
     "2.00",
     "16.00",
     "24.00"},
    // Negative x raised to whole powers, inside and outside.
    {"negative_base_odd_power",
     {"1", "1", "3", nullptr, nullptr, nullptr, "1", "-2", nullptr},
     "-2.00",
     "-8.00",
     "12.00",
     "-1.00",
     "-1.00",
     "3.00"},
    {"negative_inner_sum_squared",
     {"1", "1", "3", nullptr, nullptr, nullptr, "2", "-2", nullptr},
     "-2.00",
     "64.00",
     "-192.00",
     "-1.00",
     "1.00",
     "-6.00"},
    {"decimal_minimum_and_increment",
     {"1", "1", "2", nullptr, nullptr, nullptr, "1", ".5", ".5"},
     "0.50",
     "0.25",
     "1.00",
     "1.00",
     "1.00",
     "2.00"},
    {"negative_increment",
     {"1", "1", "1", nullptr, nullptr, nullptr, "1", "5", "-3"},
     "5.00",
     "5.00",
     "1.00",
     "2.00",
     "2.00",
     "1.00"},
    {"zero_increment",
     {"1", "1", "2", nullptr, nullptr, nullptr, "1", "3", "0"},
     "3.00",
     "9.00",
     "6.00",
     "3.00",
     "9.00",
     "6.00"},
    // Texts without a number count as 0.
    {"no_number_texts",
     {"-", "-.", ".", nullptr, nullptr, nullptr, nullptr, "-.", "."},
     "0.00",
     "0.00",
     "0.00",
     "0.00",
     "0.00",
     "0.00"},
    // An exponent field holds one character: "." is exponent 0, a whole power.
    {"point_as_exponent",
     {"1", "3", ".", nullptr, nullptr, "2", "1", "2", nullptr},
     "2.00",
     "5.00",
     "0.00",
     "3.00",
     "5.00",
     "0.00"},
    // "-" as G is exponent 0: f is A whatever u is, and A*G makes f' 0.
    {"minus_as_outer_exponent",
     {"7", "1", "2", nullptr, nullptr, "1", "-", nullptr, nullptr},
     "1.00",
     "7.00",
     "0.00",
     "2.00",
     "7.00",
     "0.00"},
    // The inner sum u and its derivative are single precision: 99^10 and
    // 9 * 99^9 come out rounded to 24 bits.
    {"single_precision_inner_sum",
     {"1", "99", "9", nullptr, nullptr, nullptr, "1", "99", "0"},
     "99.00",
     "90438209084296527872.00",
     "8221655371299684352.00",
     "99.00",
     "90438209084296527872.00",
     "8221655371299684352.00"},
};

INSTANTIATE_TEST_SUITE_P(Examples, ChainResults, ::testing::ValuesIn(kResultCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Chain, ShorterValueClearsWhatALongerOneLeft) {
    Kvr3Harness h;
    std::vector<int> keys = field_keys({"4", "3", "2", nullptr, nullptr, "-8", "2", nullptr, nullptr});
    // Back on A: up to F and empty it, leaving 4(3x^2)^2.
    keys.insert(keys.end(), {kUp, kUp, kUp, kUp, ' '});
    run_on_frame(h, chain, keys);
    EXPECT_EQ(h.main_row(14), result_row("   f(x)", "36.00"));
    EXPECT_EQ(h.main_row(15), result_row("  f'(x)", "144.00"));
    EXPECT_EQ(h.main_row(18), result_row("   f(x)", "576.00"));
    EXPECT_EQ(h.main_row(19), result_row("  f'(x)", "1152.00"));
    EXPECT_EQ(h.cells(9, 56, 57), "  ");
    EXPECT_EQ(h.screen().cursor_column(), 56);
    EXPECT_EQ(h.screen().cursor_row(), 9);
}

TEST(Chain, SpaceInMinimumOrIncrementEmptiesItAndTheResultsFollow) {
    struct Case {
        int field;
        const char* x1;
        const char* x2;
    } cases[] = {{7, "0.00", "1.00"}, {8, "1.00", "1.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Kvr3Harness h;
        std::vector<int> keys(static_cast<std::size_t>(c.field), kDown);
        keys.push_back(' ');
        run_on_frame(h, chain, keys);
        EXPECT_STREQ(chain_page[c.field].buffer, "");
        EXPECT_EQ(h.main_row(13), result_row("      x", c.x1));
        EXPECT_EQ(h.main_row(17), result_row("      x", c.x2));
        EXPECT_EQ(h.keys.beeps, 0);
    }
}

struct EditCase {
    const char* name;
    std::vector<int> keys;
    int field;         // where the cursor ends
    const char* text;  // that field's text
    int caret;         // cursor column relative to the field's entry
    int beeps;
};

class ChainEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(ChainEditing, LeavesTextCaretAndBeeps) {
    const EditCase& c = GetParam();
    Kvr3Harness h;
    run_on_frame(h, chain, c.keys);
    EXPECT_STREQ(chain_page[c.field].buffer, c.text);
    EXPECT_EQ(h.screen().cursor_row(), kEntry[c.field].row + 3);
    EXPECT_EQ(h.screen().cursor_column() - (kEntry[c.field].column + 1), c.caret);
    EXPECT_EQ(h.keys.beeps, c.beeps);
    EXPECT_TRUE(h.screen().cursor_visible());
}

const EditCase kEditCases[] = {
    {"space_rearms_minus", {'4', ' ', '-', '2'}, 0, "-2", 2, 0},
    {"space_rearms_point", {'1', '.', ' ', '.', '5'}, 0, ".5", 2, 0},
    {"space_in_empty_field", {' ', ' '}, 0, "", 0, 0},
    {"space_then_zero_then_digit", {'9', ' ', '0', '7'}, 0, "7", 1, 0},
    {"third_character_beeps", {'1', '2', '3'}, 0, "12", 2, 1},
    {"exponent_holds_one_character", {kDown, kDown, '5', '6'}, 2, "5", 1, 1},
    {"exponent_refuses_a_fraction", {kDown, kDown, '.', '5'}, 2, ".", 1, 1},
    {"minimum_typing_replaces_initial", {kUp, kUp, '5'}, 7, "5", 1, 0},
    {"increment_backspace_at_start", {kUp, kBackspace}, 8, "", 0, 1},
    {"minus_after_digit_beeps", {kUp, '9', '-'}, 8, "9", 1, 1},
    {"lower_x_and_letters_refused", {'x', 'a', kTab, kEsc, kPgDn}, 0, "", 0, 5},
};

INSTANTIATE_TEST_SUITE_P(Keys, ChainEditing, ::testing::ValuesIn(kEditCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Chain, EnterDownAndUpVisitTheNineFieldsInPageOrder) {
    for (int n = 0; n <= 10; ++n) {
        SCOPED_TRACE(n);
        for (int key : {kEnter, kDown}) {
            Kvr3Harness h;
            run_on_frame(h, chain, std::vector<int>(static_cast<std::size_t>(n), key));
            const place& p = kEntry[n % 9];
            EXPECT_EQ(h.screen().cursor_column(), p.column + 1);
            EXPECT_EQ(h.screen().cursor_row(), p.row + 3);
        }
        Kvr3Harness h;
        run_on_frame(h, chain, std::vector<int>(static_cast<std::size_t>(n), kUp));
        const place& p = kEntry[(9 - n % 9) % 9];
        EXPECT_EQ(h.screen().cursor_column(), p.column + 1);
        EXPECT_EQ(h.screen().cursor_row(), p.row + 3);
    }
}

TEST(Chain, XLeavesAndTheNextVisitStartsAfresh) {
    Kvr3Harness h;
    paint_borders();
    h.keys.keys({'5', kUp, '7', 'X'});
    int result = -1;
    EXPECT_EQ(h.run([&] { result = chain(); }), Harness::kReturned);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(h.screen().cursor_visible());

    EXPECT_EQ(h.run([] { chain(); }), Harness::kKeysRanOut);
    EXPECT_STREQ(chain_page[0].buffer, "");
    EXPECT_STREQ(chain_page[7].buffer, "1");
    EXPECT_STREQ(chain_page[8].buffer, "1");
    EXPECT_EQ(h.main_row(17), result_row("      x", "2.00"));
}

TEST(Chain, HelpShowsTheTextAndEscRestoresTheForm) {
    Kvr3Harness plain;
    run_on_frame(plain, chain, field_keys({"4", "3", "2", nullptr, nullptr, "-8", "2", nullptr, nullptr}));

    Kvr3Harness h;
    std::vector<int> keys = field_keys({"4", "3", "2", nullptr, nullptr, "-8", "2", nullptr, nullptr});
    keys.push_back(kF1);
    run_on_frame(h, chain, keys);
    EXPECT_EQ(h.cells(5, 3, 15), " Chain Rule -");
    EXPECT_EQ(h.cells(8, 3, 32), " f(x) = A(Bx^C + Dx^E + F)^G .");
    // The line of exactly 76 characters fills its row and leaves one empty.
    EXPECT_EQ(h.cells(18, 3, 78), " You can move from one field to another by using the Up and Down arrow keys.");
    EXPECT_EQ(h.cells(19, 3, 78), std::string(76, ' '));
    EXPECT_EQ(h.cells(20, 3, 76), " To exit to the main menu, enter the letter \"X\" at any time, in any field.");

    Kvr3Harness back;
    keys.push_back(kEsc);
    run_on_frame(back, chain, keys);
    for (int r = 4; r <= 24; ++r) EXPECT_EQ(back.row(r), plain.row(r)) << r;
    EXPECT_EQ(back.screen().cursor_column(), plain.screen().cursor_column());
    EXPECT_EQ(back.screen().cursor_row(), plain.screen().cursor_row());
}

struct WideCase {
    std::array<const char*, 9> fields;
    const char* f1;
    const char* d1;
    const char* f2;
    const char* d2;
};

// The largest magnitudes the field widths allow: every result has far more
// digits than its row holds, so it is written in exponent form.
TEST(Chain, WidestValuesKeepTheFrameAndEveryRowInPlace) {
    const WideCase cases[] = {
        {{"99", "99", "9", "99", "9", "99", "9", "99", "99"}, "2.05e+184", "1.68e+184", "4.96e+208", "2.03e+208"},
        {{"-9", "-9", "9", "-9", "9", "-9", "9", "-9", "-9"}, "-3.51e+89", "3.16e+90", "-8.49e+113", "3.82e+114"},
        {{"-9", "99", "9", "99", "9", "99", "9", "99", "99"}, "-1.87e+183", "-1.53e+183", "-4.51e+207", "-1.84e+207"},
    };
    for (const WideCase& c : cases) {
        SCOPED_TRACE(c.fields[0] + std::string(" ") + c.fields[1]);
        Kvr3Harness h;
        run_on_frame(h, chain, field_keys(c.fields));
        expect_frame_intact(h);
        EXPECT_EQ(h.main_row(2), "    For an Equation of the Form: f(x) = A ( Bx^C + Dx^E + F )^G");
        EXPECT_EQ(h.main_row(10), " " + repeat("\u2500", 76));
        EXPECT_EQ(h.main_row(12), " " + repeat("\u2500", 8) + "\u252C" + repeat("\u2500", 67));
        EXPECT_EQ(h.main_row(13), result_row("      x", c.fields[7] + std::string(".00")));
        EXPECT_EQ(h.main_row(14), result_row("   f(x)", c.f1));
        EXPECT_EQ(h.main_row(15), result_row("  f'(x)", c.d1));
        EXPECT_EQ(h.main_row(16), "         \u2502");
        EXPECT_EQ(h.main_row(18), result_row("   f(x)", c.f2));
        EXPECT_EQ(h.main_row(19), result_row("  f'(x)", c.d2));
        EXPECT_EQ(h.main_row(20), "         \u2502");
        EXPECT_EQ(h.main_row(21), "");
        EXPECT_EQ(h.cells(7, 21, 22), std::string(c.fields[0]));
        EXPECT_EQ(h.screen().cursor_column(), 21);
        EXPECT_EQ(h.screen().cursor_row(), 7);
        EXPECT_EQ(h.keys.beeps, 0);
    }
}

// A result takes at most the 66 cells from column 12 to 77 in two-decimal
// form: 2(99x^9 + 99x^9)^3 at x = 99 just fits (63 digits), at x = 101 it
// has 64 digits and goes to exponent form, while f'(101) still fits.
TEST(Chain, ResultJustTooLongForItsRowGoesToExponentForm) {
    Kvr3Harness h;
    run_on_frame(h, chain, field_keys({"99", "99", "9", "99", "9", nullptr, "3", "99", "2"}));
    std::string f1 = h.cells(17, 13, 78);
    EXPECT_EQ(f1.substr(0, 3), "585");
    EXPECT_EQ(f1.substr(63), ".00");
    EXPECT_EQ(h.cells(17, 79, 79), " ");
    EXPECT_EQ(h.cells(18, 13, 78).substr(63), ".00");
    EXPECT_EQ(h.main_row(16), "         \u2502");
    EXPECT_EQ(h.main_row(18), result_row("   f(x)", "1.01e+63"));
    std::string d2 = h.cells(22, 13, 78);
    EXPECT_EQ(d2.substr(0, 3), "268");
    EXPECT_EQ(d2.substr(63), ".00");
    EXPECT_EQ(h.main_row(20), "         \u2502");
}

// After huge values, small ones leave clean rows: nothing of the long texts
// stays behind.
TEST(Chain, SmallValuesAfterHugeOnesLeaveCleanRows) {
    Kvr3Harness h;
    std::vector<int> keys = field_keys({"99", "99", "9", "99", "9", "99", "9", "99", "99"});
    keys.insert(keys.end(),
                {'1', kDown, '1', kDown, kDown, ' ', kDown, ' ', kDown, ' ', kDown, '1', kDown, '1', kDown, '1'});
    run_on_frame(h, chain, keys);
    // A = 1, B = 1, C = 9, D and E and F empty, G = 1, from 1 by 1.
    EXPECT_EQ(h.main_row(13), result_row("      x", "1.00"));
    EXPECT_EQ(h.main_row(14), result_row("   f(x)", "1.00"));
    EXPECT_EQ(h.main_row(15), result_row("  f'(x)", "9.00"));
    EXPECT_EQ(h.main_row(16), "         \u2502");
    EXPECT_EQ(h.main_row(17), result_row("      x", "2.00"));
    EXPECT_EQ(h.main_row(18), result_row("   f(x)", "512.00"));
    EXPECT_EQ(h.main_row(19), result_row("  f'(x)", "2304.00"));
    EXPECT_EQ(h.main_row(20), "         \u2502");
    EXPECT_EQ(h.main_row(21), "");
}

}  // namespace
