// The base-conversion module: its template, the four fields after typed
// digits, the overflow rule, Space, Backspace, moving between the bases and
// the frame with the widest values.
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

// Screen cells of the four entry boxes: main-window column 20 is screen
// column 21; rows 4, 6, 8 and 10 are screen rows 7, 9, 11 and 13.
constexpr int kEntryColumn = 21;
// Screen rows of the boxes, indexed decimal, hexadecimal, octal, binary, which is also the field
// order that Up, Down and Enter walk through.
constexpr int kBoxRow[4] = {7, 9, 11, 13};
// Each width is the digit count of 2147483647 in that base: 10 decimal, 8 hexadecimal (7FFFFFFF),
// 11 octal (17777777777) and 31 binary.
constexpr int kBoxWidth[4] = {10, 8, 11, 31};

// A box's text, trailing blanks removed.
std::string box(const Harness& h, int field) {
    // cells takes a row and an inclusive first and last column, so the last column is the entry
    // column plus the width minus one.
    std::string s = h.cells(kBoxRow[field], kEntryColumn, kEntryColumn + kBoxWidth[field] - 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Appends the text's characters as key codes after the keys given first; the cast through unsigned
// char keeps any byte above 127 from turning into a negative key code.
std::vector<int> typed(const std::string& text, std::vector<int> before = {}) {
    for (char c : text) before.push_back(static_cast<unsigned char>(c));
    return before;
}

// 2147483647 in binary, which exactly fills the 31-cell binary box.
const std::string kOnes31(31, '1');

TEST(Conv, FreshFormShowsTemplateWithEmptyBoxes) {
    Kvr3Harness h;
    run_on_frame(h, conv, {});
    EXPECT_EQ(h.main_row(1), "");
    EXPECT_EQ(h.main_row(2), "    Enter A Decimal Number (MAX = 2147483647):");
    EXPECT_EQ(h.main_row(4), "    DECIMAL");
    EXPECT_EQ(h.main_row(6), "    HEXADECIMAL");
    EXPECT_EQ(h.main_row(8), "    OCTAL");
    EXPECT_EQ(h.main_row(10), "    BINARY");
    EXPECT_EQ(h.main_row(12), "    Press SPACE BAR To Clear The Fields");
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(box(h, f), "");
        // Every cell of a box is in reverse video even while it is empty, and the cells just
        // outside it on either side are normal.
        for (int c = kEntryColumn; c < kEntryColumn + kBoxWidth[f]; ++c) EXPECT_EQ(h.attr(c, kBoxRow[f]), 0x70);
        EXPECT_EQ(h.attr(kEntryColumn + kBoxWidth[f], kBoxRow[f]), 0x07);
        EXPECT_EQ(h.attr(kEntryColumn - 1, kBoxRow[f]), 0x07);
    }
    EXPECT_EQ(h.screen().cursor_column(), kEntryColumn);
    EXPECT_EQ(h.screen().cursor_row(), kBoxRow[0]);
    EXPECT_TRUE(h.screen().cursor_visible());
    EXPECT_EQ(h.keys.beeps, 0);
}

// The expected texts are trimmed box contents, so "" means the box shows nothing at all, while "0"
// means a cleared value is shown.
struct TypingCase {
    const char* name;
    std::vector<int> keys;
    const char* fields[4];  // decimal, hexadecimal, octal, binary
    int field;              // the current field (the cursor's row)
    int caret;              // cursor column relative to the entry start
    int beeps;
};

class ConvTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(ConvTyping, ShowsAllFourBases) {
    const TypingCase& c = GetParam();
    Kvr3Harness h;
    run_on_frame(h, conv, c.keys);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(box(h, f), c.fields[f]) << "field " << f;
    EXPECT_EQ(h.screen().cursor_row(), kBoxRow[c.field]);
    EXPECT_EQ(h.screen().cursor_column() - kEntryColumn, c.caret);
    EXPECT_EQ(h.keys.beeps, c.beeps);
}

// Worked cases: 255 shows as FF, 377 and 11111111. A 0 as the first digit beeps and is not
// entered. With "10000000001" the eleventh digit is refused because the decimal box holds 10,
// leaving 1000000000, which is 3B9ACA00. The refused_keys case has nine keys and so nine beeps.
const TypingCase kTypingCases[] = {
    {"decimal_255", typed("255"), {"255", "FF", "377", "11111111"}, 0, 3, 0},
    {"leading_zero_beeps", typed("0"), {"", "", "", ""}, 0, 0, 1},
    {"one_then_zero", typed("10"), {"10", "A", "12", "1010"}, 0, 2, 0},
    {"decimal_max", typed("2147483647"), {"2147483647", "7FFFFFFF", "17777777777", kOnes31.c_str()}, 0, 10, 0},
    {"hex_lower_case_shown_upper", typed("ff", {kDown}), {"255", "FF", "377", "11111111"}, 1, 2, 0},
    {"hex_mixed_case", typed("aBc", {kDown}), {"2748", "ABC", "5274", "101010111100"}, 1, 3, 0},
    {"hex_g_beeps", typed("1G", {kDown}), {"1", "1", "1", "1"}, 1, 1, 1},
    {"hex_max", typed("7FFFFFFF", {kDown}), {"2147483647", "7FFFFFFF", "17777777777", kOnes31.c_str()}, 1, 8, 0},
    {"octal_digits", typed("777", {kDown, kDown}), {"511", "1FF", "777", "111111111"}, 2, 3, 0},
    {"octal_refuses_8_and_9", typed("789", {kDown, kDown}), {"7", "7", "7", "111"}, 2, 1, 2},
    {"binary_digits", typed("1101", {kUp}), {"13", "D", "15", "1101"}, 3, 4, 0},
    {"binary_refuses_2", typed("12", {kUp}), {"1", "1", "1", "1"}, 3, 1, 1},
    {"binary_32nd_digit_beeps",
     typed(kOnes31 + "1", {kUp}),
     {"2147483647", "7FFFFFFF", "17777777777", kOnes31.c_str()},
     3,
     31,
     1},
    {"eleventh_decimal_digit_beeps",
     typed("10000000001"),
     {"1000000000", "3B9ACA00", "7346545000", "111011100110101100101000000000"},
     0,
     10,
     1},
    {"zero_after_leading_digit", typed("100", {kDown, kDown, kDown}), {"4", "4", "4", "100"}, 3, 3, 0},
    {"refused_keys", {'-', '.', 'x', 'a', kEsc, kTab, kPgDn, kLeft, kExtended + 30}, {"", "", "", ""}, 0, 0, 9},
    {"backspace_after_255", {'2', '5', '5', kBackspace}, {"25", "19", "31", "11001"}, 0, 2, 0},
    {"backspace_to_empty_shows_zero", {'7', kBackspace}, {"0", "0", "0", "0"}, 0, 0, 0},
    {"backspace_in_empty_field", {kBackspace}, {"0", "0", "0", "0"}, 0, 0, 1},
    {"backspace_at_start_of_shown_value", {'2', '5', '5', kDown, kBackspace}, {"0", "0", "0", "0"}, 1, 0, 1},
    {"space_clears", typed("255 "), {"0", "0", "0", "0"}, 0, 0, 0},
    {"zero_after_space_beeps", typed("255 0"), {"0", "0", "0", "0"}, 0, 0, 1},
    {"digit_after_space", typed("255 7"), {"7", "7", "7", "111"}, 0, 1, 0},
    {"space_keeps_the_field", typed("12 ", {kDown}), {"0", "0", "0", "0"}, 1, 0, 0},
    {"typing_replaces_a_shown_value", typed("1", {'2', '5', '5', kDown, kDown}), {"1", "1", "1", "1"}, 2, 1, 0},
};

// The case name becomes the test name, so every name must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, ConvTyping, ::testing::ValuesIn(kTypingCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A number above 2147483647 is refused at its last digit: one beep, all four
// fields show 0 and the caret goes back to the start, where 0 beeps again.
TEST(ConvOverflow, ClearsToZeroAndReturnsToTheStart) {
    // field is the base to type in, reached by that many Down presses.
    struct Case {
        int field;
        const char* digits;
    } cases[] = {
        {0, "2147483648"}, {0, "4294967295"}, {0, "4294967296"}, {0, "9999999999"},  {0, "3000000000"},
        {1, "80000000"},   {1, "FFFFFFFF"},   {1, "fffffffe"},   {2, "20000000000"}, {2, "77777777777"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        std::vector<int> keys;
        for (int i = 0; i < c.field; ++i) keys.push_back(kDown);
        keys = typed(c.digits, keys);
        // The '0' is typed once the caret is back at the start, where a leading 0 beeps; that is
        // the second of the two expected beeps.
        keys.push_back('0');
        Kvr3Harness h;
        run_on_frame(h, conv, keys);
        // The refused number never reaches any box: all four show 0, whichever base it was typed
        // in.
        for (int f = 0; f < 4; ++f) EXPECT_EQ(box(h, f), "0") << "field " << f;
        EXPECT_EQ(h.screen().cursor_row(), kBoxRow[c.field]);
        EXPECT_EQ(h.screen().cursor_column(), kEntryColumn);
        EXPECT_EQ(h.keys.beeps, 2);
    }
}

// The eleventh key, 8, overflows and clears. The 5 after it starts a new value, so decimal shows 5
// and binary 101, with one beep in all.
TEST(ConvOverflow, TypingGoesOnAfterTheOverflow) {
    Kvr3Harness h;
    run_on_frame(h, conv, typed("21474836485"));
    EXPECT_EQ(box(h, 0), "5");
    EXPECT_EQ(box(h, 3), "101");
    EXPECT_EQ(h.screen().cursor_column(), kEntryColumn + 1);
    EXPECT_EQ(h.keys.beeps, 1);
}

TEST(ConvMovement, PromptLineFollowsTheCurrentField) {
    const char* prompts[4] = {
        "    Enter A Decimal Number (MAX = 2147483647):",
        "    Enter A Hexadecimal Number (MAX = 7FFFFFFF):",
        "    Enter A Octal Number (MAX = 17777777777):",
        "    Enter A Binary Number (MAX = 1111111111111111111111111111111):",
    };
    // Down and Enter both move to the next field. Up from decimal wraps to binary, and Down or
    // Enter from binary wraps to decimal.
    struct Case {
        std::vector<int> keys;
        int field;
    } cases[] = {
        {{kDown}, 1}, {{kEnter, kEnter}, 2}, {{kDown, kDown, kDown}, 3}, {{kDown, kDown, kDown, kDown}, 0},
        {{kUp}, 3},   {{kUp, kUp}, 2},       {{kUp, kDown}, 0},          {{kDown, kDown, kDown, kEnter}, 0},
    };
    for (const Case& c : cases) {
        Kvr3Harness h;
        run_on_frame(h, conv, c.keys);
        EXPECT_EQ(h.main_row(2), prompts[c.field]);
        EXPECT_EQ(h.screen().cursor_row(), kBoxRow[c.field]);
        EXPECT_EQ(h.screen().cursor_column(), kEntryColumn);
    }
    // A long prompt is cleared to the end of the row by a shorter one.
    Kvr3Harness h;
    // Up shows the binary prompt, the longest of the four; Down then writes the decimal prompt
    // over it.
    run_on_frame(h, conv, {kUp, kDown});
    // Screen row 5 is main row 2. Columns 2 to 79 are 78 cells, so the decimal prompt must be
    // followed only by blanks up to the end of the row.
    EXPECT_EQ(h.cells(5, 2, 79), prompts[0] + std::string(78 - std::strlen(prompts[0]), ' '));
}

TEST(ConvMovement, MovingKeepsTheShownValuesAndSetsTheNewBase) {
    Kvr3Harness h;
    // 255 in decimal, then in octal the digits 1 and 8: 8 is refused there.
    run_on_frame(h, conv, typed("18", {'2', '5', '5', kDown, kDown}));
    // In octal the typed 1 replaces the shown 377 and the 8 is refused, so decimal follows the
    // octal value 1.
    EXPECT_EQ(box(h, 0), "1");
    EXPECT_EQ(h.keys.beeps, 1);
    Kvr3Harness g;
    // Moving from decimal to binary leaves the hexadecimal and binary boxes showing the values
    // converted from 255.
    run_on_frame(g, conv, {'2', '5', '5', kDown, kDown, kDown});
    EXPECT_EQ(box(g, 1), "FF");
    EXPECT_EQ(box(g, 3), "11111111");
}

TEST(ConvRefresh, ValuesAreLeftAlignedAndTheBoxesStayFull) {
    Kvr3Harness h;
    run_on_frame(h, conv, typed("2147483647 "));
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        // After Space each box shows a single 0 at its left edge and blanks for the rest of its
        // width, so nothing of the 31-digit binary text remains.
        EXPECT_EQ(h.cells(kBoxRow[f], kEntryColumn, kEntryColumn + kBoxWidth[f] - 1),
                  "0" + std::string(kBoxWidth[f] - 1, ' '));
        for (int c = kEntryColumn; c < kEntryColumn + kBoxWidth[f]; ++c) EXPECT_EQ(h.attr(c, kBoxRow[f]), 0x70);
        EXPECT_EQ(h.attr(kEntryColumn + kBoxWidth[f], kBoxRow[f]), 0x07);
    }
    // The page buffers hold the text "0" too, so the screen and the stored field texts agree after
    // clearing.
    EXPECT_STREQ(conversion_page[0].buffer, "0");
    EXPECT_STREQ(conversion_page[3].buffer, "0");
}

TEST(ConvFrame, WidestValuesLeaveTheFrameIntact) {
    Kvr3Harness h;
    // The 32nd 1 is refused, so the binary box holds exactly 31 digits and main row 14, just below
    // the last box, stays empty.
    run_on_frame(h, conv, typed(kOnes31 + "1", {kUp}));
    EXPECT_EQ(box(h, 3), kOnes31);
    expect_frame_intact(h);
    EXPECT_EQ(h.main_row(14), "");
}

TEST(ConvLoop, UpperCaseXLeavesWithTheCursorHidden) {
    Kvr3Harness h;
    // Lower-case 'x' is refused with the one expected beep; only upper-case 'X' makes conv return
    // 0.
    h.keys.keys({'1', 'x', 'X'});
    int status = h.run([] { EXPECT_EQ(conv(), 0); });
    EXPECT_EQ(status, Harness::kReturned);
    EXPECT_FALSE(h.screen().cursor_visible());
    EXPECT_EQ(h.keys.beeps, 1);
}

// The first visit ends in the hexadecimal field with 255 entered. The second visit must still
// start at decimal, with its prompt and with every box empty.
TEST(ConvLoop, EveryEntryStartsWithEmptyFields) {
    Kvr3Harness h;
    paint_borders();
    h.keys.keys({'2', '5', '5', kDown, 'X'});
    h.run([] { conv(); });
    h.run([] { conv(); });
    for (int f = 0; f < 4; ++f) EXPECT_EQ(box(h, f), "") << f;
    EXPECT_EQ(h.main_row(2), "    Enter A Decimal Number (MAX = 2147483647):");
    EXPECT_EQ(h.screen().cursor_row(), kBoxRow[0]);
}

TEST(ConvLoop, ClockTicksWithoutMovingTheCursor) {
    Kvr3Harness h;
    paint_borders();
    h.keys.keys({kDown, 'a', 'b'});
    // Idle time is queued after the keys. The cursor must stay in the hexadecimal box, two cells
    // past the entry start, after "ab".
    h.keys.idle(120);
    h.run([] { conv(); });
    EXPECT_EQ(h.screen().cursor_row(), kBoxRow[1]);
    EXPECT_EQ(h.screen().cursor_column(), kEntryColumn + 2);
    EXPECT_TRUE(h.screen().cursor_visible());
}

TEST(ConvHelp, TextIsExactAndEndsWithALineEnd) {
    const char* const lines[] = {
        " Decimal-Binary-Hex-Octal Conversions -",
        " ",
        " You are to enter the appropriate value in the desired field to get the",
        " resulting conversion in the other base(s).",
        " ",
        " To move from one base to another, use the Up and Down arrow keys. ",
        " To clear the fields, press the SPACE key(bar). ",
        " ",
        " To exit back to the main menu, enter the letter \"X\" at any time, in any",
        " field.",
        " Remember(HEX = DEC), A = 10, B = 11, C = 12, D = 13, E = 14, F = 15.",
        " Also, remember that base conversions are based on exponents (powers).",
        " ",
        " The DECIMAL base, is of base 10. The BINARY base is of base 2. The",
        " HEXIDECIMAL base, is of base 16. The OCTAL base, is of base 8.",
    };
    std::string joined;
    // Every line, the last included, ends in a carriage return and line feed.
    for (const char* l : lines) joined += std::string(l) + "\r\n";
    EXPECT_EQ(std::string(conv_help), joined);

    Kvr3Harness h;
    run_on_frame(h, conv, {});
    // Entering conv makes its help text the current one.
    EXPECT_EQ(help_text, conv_help);
}

TEST(ConvHelp, ShowsTheTextAndEscRestoresTheForm) {
    Kvr3Harness g;
    run_on_frame(g, conv, {'2', '5', '5', kF1, '1'});
    // The help text is drawn inside the double border, starting after column 2 and padded with
    // blanks to the inner edge.
    EXPECT_EQ(g.row(5), "\u2551\u2551 Decimal-Binary-Hex-Octal Conversions -" + std::string(37, ' ') + "\u2551\u2551");
    EXPECT_EQ(g.cells(10, 3, 69), " To move from one base to another, use the Up and Down arrow keys. ");
    EXPECT_EQ(g.cells(13, 3, 74), " To exit back to the main menu, enter the letter \"X\" at any time, in any");
    EXPECT_EQ(g.cells(19, 3, 65), " HEXIDECIMAL base, is of base 16. The OCTAL base, is of base 8.");
    EXPECT_EQ(g.cells(20, 3, 78), std::string(76, ' '));
    // The '1' typed while help is shown is refused: it is the only beep.
    EXPECT_EQ(g.keys.beeps, 1);

    Kvr3Harness before;
    run_on_frame(before, conv, {'2', '5', '5'});
    Kvr3Harness after;
    run_on_frame(after, conv, {'2', '5', '5', kF1, kEsc});
    // Rows 4 to 24 after Esc must match the screen as it was before F1.
    expect_same_screen(after, before, 4, 24);
    // Editing goes on at the caret.
    Kvr3Harness more;
    // The 5 typed after Esc lands after "25", so the caret position survives the help screen.
    run_on_frame(more, conv, {'2', '5', kF1, kEsc, '5'});
    EXPECT_EQ(box(more, 0), "255");
}

}  // namespace
