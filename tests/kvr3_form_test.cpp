// The form engine's editing rules, driven through the quadratic form: each
// key sequence leaves a field text, a caret column and a number of beeps.
#include <gtest/gtest.h>

#include "kvr3/kvr3.h"
#include "tests/kvr3_harness.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Screen cell of the A field's first character: main-window (25, 5).
constexpr int kEntryColumn = 26;
constexpr int kARow = 8;

struct EditCase {
    const char* name;
    std::vector<int> keys;
    const char* field_a;  // text of the A field's buffer
    int caret;            // cursor column relative to the entry start
    int beeps;
};

class FormEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(FormEditing, LeavesTextCaretAndBeeps) {
    const EditCase& c = GetParam();
    Kvr3Harness h;
    activate_main_window();
    for (int k : c.keys) h.keys.key(k);
    EXPECT_EQ(h.run([] { quad(); }), Harness::kKeysRanOut);
    EXPECT_STREQ(quad_page[0].buffer, c.field_a);
    EXPECT_EQ(h.screen().cursor_column() - kEntryColumn, c.caret);
    EXPECT_EQ(h.keys.beeps, c.beeps);
    EXPECT_TRUE(h.screen().cursor_visible());
}

const EditCase kEditCases[] = {
    {"point_twice", {'1', '.', '2', '.', '3'}, "1.23", 4, 1},
    {"minus_first", {'-', '4'}, "-4", 2, 0},
    {"minus_after_digit", {'4', '-'}, "4", 1, 1},
    {"zero_then_digit", {'0', '7'}, "7", 1, 0},
    {"zero_point_five", {'0', '.', '5'}, ".5", 2, 0},
    {"zero_alone", {'0'}, "0", 0, 0},
    {"zeros_repeat", {'0', '0', '0'}, "0", 0, 0},
    {"seventh_character", {'1', '2', '3', '4', '5', '6', '7'}, "123456", 6, 1},
    {"point_in_full_field", {'1', '2', '3', '4', '5', '6', '.'}, "123456", 6, 1},
    {"point_after_backspace", {'1', '2', '3', '4', '5', '6', kBackspace, '.'}, "12345.", 6, 0},
    {"backspace_empty", {kBackspace}, "", 0, 1},
    {"backspace_cuts", {'1', '2', '3', kBackspace}, "12", 2, 0},
    {"backspace_point_rearms", {'1', '.', kBackspace, '.'}, "1.", 2, 0},
    {"lower_x_refused", {'x'}, "", 0, 1},
    {"letters_refused", {'a', 'Z', ' '}, "", 0, 3},
    {"esc_tab_refused", {kEsc, kTab}, "", 0, 2},
    {"extended_refused", {kExtended + 30, kPgUp, kPgDn, kLeft, kRight, kHome, kExtended + 60}, "", 0, 7},
    {"minus_after_zero_rule", {'0', '-', '3'}, "-3", 2, 0},
    {"reenter_field_replaces", {'1', '2', kEnter, kEnter, kEnter, '9'}, "9", 1, 0},
    {"pass_through_keeps", {'1', '2', kDown, kDown, kDown}, "12", 0, 0},
    {"backspace_at_start_of_filled_field", {'1', '2', kUp, kDown, kBackspace}, "", 0, 1},
    {"minus_after_backspace_to_start", {'5', kBackspace, '-', '2'}, "-2", 2, 0},
};

INSTANTIATE_TEST_SUITE_P(Keys, FormEditing, ::testing::ValuesIn(kEditCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FormMovement, EnterDownAndUpWrapAround) {
    struct Case {
        std::vector<int> keys;
        int row;  // screen row of the cursor
    } cases[] = {
        {{}, 8},
        {{kEnter}, 9},
        {{kDown, kDown}, 10},
        {{kDown, kDown, kDown}, 8},
        {{kUp}, 10},
        {{kUp, kUp}, 9},
        {{kEnter, kEnter, kEnter, kEnter}, 9},
    };
    for (const Case& c : cases) {
        Kvr3Harness h;
        for (int k : c.keys) h.keys.key(k);
        h.run([] { quad(); });
        EXPECT_EQ(h.screen().cursor_row(), c.row);
        EXPECT_EQ(h.screen().cursor_column(), kEntryColumn);
    }
}

TEST(FormLoop, UpperCaseXLeavesWithTheCursorHidden) {
    Kvr3Harness h;
    h.keys.keys({'1', 'X'});
    int status = h.run([] { EXPECT_EQ(quad(), 0); });
    EXPECT_EQ(status, Harness::kReturned);
    EXPECT_FALSE(h.screen().cursor_visible());
}

TEST(FormLoop, ClockIsRedrawnOnTheFirstPassAndEachSecondWhileIdle) {
    Kvr3Harness h;
    paint_borders();
    h.keys.clock_ms = 10LL * 3600 * 1000 + 250;  // 10:00:00.250
    h.keys.key('1');
    h.run([] { quad(); });
    EXPECT_EQ(h.cells(2, 71, 78), "10:00:00");  // drawn on the first pass
    // Each idle poll waits until the clock's next second.
    Kvr3Harness h2;
    paint_borders();
    h2.keys.idle(3);
    h2.run([] { quad(); });
    EXPECT_EQ(h2.cells(2, 71, 78), "10:00:03");
}

// The clock follows the time, not a count of keys: while keys come 400 ms
// apart, the clock changes only when its second turns.
TEST(FormLoop, ClockFollowsTheSecondWhileKeysCome) {
    Kvr3Harness h;
    paint_borders();
    std::vector<std::string> shown;
    h.keys.on_poll = [&](const con::Screen&) {
        shown.push_back(h.cells(2, 71, 78));
        h.keys.clock_ms += 400;
    };
    h.keys.keys({'1', '2', '3', '4', '5', '6'});
    h.run([] { quad(); });
    // Polls at .000, .400, .800, 1.200, 1.600, 2.000 and 2.400; each sees
    // what the pass before it drew.
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 1, shown.end()),
              (std::vector<std::string>{"10:00:00", "10:00:00", "10:00:01", "10:00:01", "10:00:02", "10:00:02"}));
}

TEST(FormLoop, ClockTickKeepsTheCursorInItsField) {
    Kvr3Harness h;
    paint_borders();
    h.keys.keys({kDown, '1', '2'});
    h.keys.idle(120);
    h.run([] { quad(); });
    EXPECT_EQ(h.screen().cursor_row(), 9);
    EXPECT_EQ(h.screen().cursor_column(), kEntryColumn + 2);
    EXPECT_TRUE(h.screen().cursor_visible());
}

TEST(FormLoop, HelpThenEscRestoresTheFormAndCursor) {
    Kvr3Harness h;
    paint_borders();
    h.keys.keys({'1', kDown, '-', '2'});
    h.run([] { quad(); });
    auto before = snapshot(h);

    Kvr3Harness g;
    paint_borders();
    g.keys.keys({'1', kDown, '-', '2', kF1, 'a', kEnter});
    g.run([] { quad(); });
    EXPECT_NE(g.row(4).find(" HELP WINDOW "), std::string::npos);
    EXPECT_EQ(g.row(5), "\u2551\u2551 Quadratic Functions -" + std::string(54, ' ') + "\u2551\u2551");
    EXPECT_EQ(g.keys.beeps, 2);
    EXPECT_FALSE(g.screen().cursor_visible());

    Kvr3Harness e;
    paint_borders();
    e.keys.keys({'1', kDown, '-', '2', kF1, kEsc});
    e.run([] { quad(); });
    expect_same_screen(e, h);
    // The edit goes on where it was: the next digit extends "-2".
    Kvr3Harness f;
    paint_borders();
    f.keys.keys({'1', kDown, '-', '2', kF1, kEsc, '5'});
    f.run([] { quad(); });
    EXPECT_STREQ(quad_page[1].buffer, "-25");
}

}  // namespace
