// The statistics module: the list built by Return and Backspace, the four
// statistics and the ten-value history, the full list and the frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kvr3/stat.h"
#include "tests/kvr3_harness.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Screen position of the entry box: main-window (25, 4).
constexpr int kEntryColumn = 26;
// Main row 4 is screen row 7.
constexpr int kEntryRow = 7;

// A main-window row built from texts at main-window columns, trailing
// blanks trimmed, as Harness::main_row reads it back.
std::string row_of(std::initializer_list<std::pair<int, std::string>> parts) {
    // A blank 78-column main row; columns are counted from 1, so {5, text} writes the text from
    // index 4.
    std::string out(78, ' ');
    for (const auto& [column, text] : parts) out.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The list lives in the module for the whole run and only X empties it; each
// Kvr3Harness starts from a fresh program's empty list.
int run_stat(Harness& h) {
    // The run's status is returned so a test can tell a return from stat apart from keys running
    // out.
    return h.run([] { stat(); });
}

// The first stat_entries values of the module's array, oldest first.
std::vector<double> list_of() { return std::vector<double>(stat_entry_array, stat_entry_array + stat_entries); }

// Each label is padded to 20 characters, so every history value lands at main column 26.
const char* const kHistoryLabels[10] = {
    "One Entry Back     :", "Two Entries Back   :", "Three Entries Back :", "Four Entries Back  :",
    "Five Entries Back  :", "Six Entries Back   :", "Seven Entries Back :", "Eight Entries Back :",
    "Nine Entries Back  :", "Ten Entries Back   :",
};

TEST(Stat, FreshStartShowsTemplateAndUndefinedResults) {
    Kvr3Harness h;
    paint_borders();
    // One idle poll before the keys run out gives the module a pass on which the clock is drawn.
    h.keys.idle(1);
    EXPECT_EQ(run_stat(h), Harness::kKeysRanOut);
    EXPECT_EQ(h.main_row(1), "");
    EXPECT_EQ(h.main_row(2), row_of({{5, "Enter The List of Up to 200 Numbers :"}}));
    EXPECT_EQ(h.main_row(3), "");
    // An empty list has sum 0.00 while mean, variance and deviation are UNDEFINED; each value is
    // right-aligned in ten columns from main column 61.
    EXPECT_EQ(h.main_row(4), row_of({{5, "Enter Value # 1"}, {40, "Sum                :"}, {61, "      0.00"}}));
    EXPECT_EQ(h.main_row(5), row_of({{40, "Mean               :"}, {61, " UNDEFINED"}}));
    EXPECT_EQ(h.main_row(6),
              row_of({{5, "Return    = Go Forward one Entry"}, {40, "Variance           :"}, {61, " UNDEFINED"}}));
    EXPECT_EQ(h.main_row(7),
              row_of({{5, "Backspace = Go Back one Entry"}, {40, "Standard Deviation :"}, {61, " UNDEFINED"}}));
    EXPECT_EQ(h.main_row(8), "");
    EXPECT_EQ(h.main_row(9), "");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(h.main_row(10 + i), row_of({{5, kHistoryLabels[i]}, {26, " UNDEFINED"}})) << i;
    EXPECT_EQ(h.main_row(20), "");
    EXPECT_EQ(h.main_row(21), "");

    // The entry box: six reverse cells; the number of the next value in
    // normal attribute one blank after the "#".
    for (int c = kEntryColumn; c < kEntryColumn + 6; ++c) EXPECT_EQ(h.attr(c, kEntryRow), 0x70) << c;
    EXPECT_EQ(h.attr(kEntryColumn - 1, kEntryRow), 0x07);
    EXPECT_EQ(h.attr(kEntryColumn + 6, kEntryRow), 0x07);
    EXPECT_EQ(h.attr(20, kEntryRow), 0x07);
    EXPECT_EQ(h.screen().cursor_column(), kEntryColumn);
    EXPECT_EQ(h.screen().cursor_row(), kEntryRow);
    EXPECT_TRUE(h.screen().cursor_visible());
    EXPECT_EQ(h.cells(2, 71, 78), "10:00:01");  // the clock on the first pass, after the idle poll
    EXPECT_EQ(help_text, stat_help);
    EXPECT_EQ(stat_entries, 0);
    EXPECT_EQ(h.keys.beeps, 0);
}

TEST(Stat, WorkedExample) {
    Kvr3Harness h;
    paint_borders();
    // Each "\n" acts as Return. Worked: sum 40, mean 40 / 8 = 5, squared deviations
    // 9+1+1+1+0+0+4+16 = 32, and 32 / 8 = 4 is the variance, so it divides by the count, not count
    // - 1; deviation sqrt(4) = 2.
    h.keys.text("2\n4\n4\n4\n5\n5\n7\n9\n");
    run_stat(h);
    EXPECT_EQ(list_of(), (std::vector<double>{2, 4, 4, 4, 5, 5, 7, 9}));
    EXPECT_EQ(h.main_row(4),
              row_of({{5, "Enter Value # 9"}, {25, "0"}, {40, "Sum                :"}, {61, "     40.00"}}));
    EXPECT_EQ(h.main_row(5), row_of({{40, "Mean               :"}, {61, "      5.00"}}));
    EXPECT_EQ(h.main_row(6),
              row_of({{5, "Return    = Go Forward one Entry"}, {40, "Variance           :"}, {61, "      4.00"}}));
    EXPECT_EQ(h.main_row(7),
              row_of({{5, "Backspace = Go Back one Entry"}, {40, "Standard Deviation :"}, {61, "      2.00"}}));
    // History lists the newest value first; with eight values the ninth and tenth rows stay
    // UNDEFINED.
    const char* history[10] = {"      9.00", "      7.00", "      5.00", "      5.00", "      4.00",
                               "      4.00", "      4.00", "      2.00", " UNDEFINED", " UNDEFINED"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(h.main_row(10 + i), row_of({{5, kHistoryLabels[i]}, {26, history[i]}})) << i;
    // The field shows "0" with the cursor on it.
    EXPECT_EQ(h.cells(kEntryRow, kEntryColumn, kEntryColumn + 5), "0     ");
    EXPECT_EQ(h.screen().cursor_column(), kEntryColumn);
    EXPECT_EQ(h.keys.beeps, 0);
}

// Each key sequence leaves a list, a field text, a caret and a number of
// beeps.
struct ListCase {
    const char* name;
    std::vector<int> keys;
    std::vector<double> list;
    const char* field;
    int caret;
    int beeps;
};

class StatKeys : public ::testing::TestWithParam<ListCase> {};

TEST_P(StatKeys, LeaveListFieldAndBeeps) {
    const ListCase& c = GetParam();
    Kvr3Harness h;
    paint_borders();
    for (int k : c.keys) h.keys.key(k);
    // Each case runs until its keys are used up, so the module is still waiting for input when
    // checked.
    EXPECT_EQ(run_stat(h), Harness::kKeysRanOut);
    EXPECT_EQ(list_of(), c.list);
    EXPECT_STREQ(stat_page[0].buffer, c.field);
    EXPECT_EQ(h.cells(kEntryRow, kEntryColumn, kEntryColumn + 5),
              c.field + std::string(6 - std::string(c.field).size(), ' '));
    // The caret is read from the cursor, relative to the box's first cell.
    EXPECT_EQ(h.screen().cursor_column() - kEntryColumn, c.caret);
    EXPECT_EQ(h.screen().cursor_row(), kEntryRow);
    EXPECT_EQ(h.keys.beeps, c.beeps);
    // Main columns 19 to 21 hold the next value's number, left-aligned in three; a list {5, 7}
    // shows "3  ".
    EXPECT_EQ(h.main_row(4).substr(18, 3),
              std::to_string(c.list.size() + 1) + std::string(3 - std::to_string(c.list.size() + 1).size(), ' '));
}

// Return on an empty field appends 0, and "-", "." or "-." alone appends a copy of the last value,
// or 0 on an empty list. After Return the box shows "0" with the caret on it and the next digit
// replaces it. Backspace removes the last list entry, not a character, and discards any typed
// text; on an empty list it beeps. '-' is taken only as the first character.
const ListCase kListCases[] = {
    {"return_at_start_appends_zero", {kEnter}, {0}, "0", 0, 0},
    {"return_again_appends_zero", {'5', kEnter, kEnter}, {5, 0}, "0", 0, 0},
    {"digit_replaces_the_zero", {'5', kEnter, '7', kEnter}, {5, 7}, "0", 0, 0},
    {"typing_after_return", {'5', kEnter, '1', '2'}, {5}, "12", 2, 0},
    {"minus_alone_repeats_last_value", {'5', kEnter, '-', kEnter}, {5, 5}, "0", 0, 0},
    {"point_alone_repeats_last_value", {'5', kEnter, '.', kEnter}, {5, 5}, "0", 0, 0},
    {"minus_point_repeats_last_value", {'5', kEnter, '-', '.', kEnter}, {5, 5}, "0", 0, 0},
    {"minus_alone_at_start_appends_zero", {'-', kEnter}, {0}, "0", 0, 0},
    {"minus_allowed_again_after_return", {'5', kEnter, '-', '3', kEnter}, {5, -3}, "0", 0, 0},
    {"negative_decimal", {'-', '1', '.', '5', kEnter}, {-1.5}, "0", 0, 0},
    {"zero_then_point", {'0', '.', '2', '5', kEnter}, {0.25}, "0", 0, 0},
    {"zero_typed_alone", {'0'}, {}, "0", 0, 0},
    {"widest_values",
     {'-', '9', '9', '9', '9', '9', kEnter, '9', '9', '9', '9', '9', '9', kEnter},
     {-99999, 999999},
     "0",
     0,
     0},
    {"backspace_drops_last", {'1', kEnter, '2', kEnter, '3', kEnter, kBackspace}, {1, 2}, "0", 0, 0},
    {"backspace_then_return", {'1', kEnter, '2', kEnter, kBackspace, '8', kEnter}, {1, 8}, "0", 0, 0},
    {"backspace_on_empty_list_beeps", {kBackspace}, {}, "0", 0, 1},
    {"backspace_resets_typed_text", {'1', '2', kBackspace}, {}, "0", 0, 1},
    {"backspace_below_empty_stays_empty", {'4', kEnter, kBackspace, kBackspace, kBackspace}, {}, "0", 0, 2},
    {"seventh_character_refused", {'1', '2', '3', '4', '5', '6', '7'}, {}, "123456", 6, 1},
    {"second_point_refused", {'1', '.', '2', '.'}, {}, "1.2", 3, 1},
    {"minus_after_digit_refused", {'4', '-'}, {}, "4", 1, 1},
    {"movement_keys_refused", {kUp, kDown, kPgUp, kPgDn}, {}, "", 0, 4},
    {"other_keys_refused", {'x', 'a', ' ', kEsc, kTab, kLeft, kExtended + 60}, {}, "", 0, 7},
};

// The name function makes each case's own name the test name.
INSTANTIATE_TEST_SUITE_P(Keys, StatKeys, ::testing::ValuesIn(kListCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Stat, SingleValueHasZeroVariance) {
    Kvr3Harness h;
    paint_borders();
    // One value: mean 7.5 and every deviation 0, so variance and deviation read 0.00, not
    // UNDEFINED; each row is blank to column 79.
    h.keys.text("7.5\n");
    run_stat(h);
    EXPECT_EQ(h.cells(7, 62, 79), "      7.50" + std::string(8, ' '));
    EXPECT_EQ(h.cells(8, 62, 79), "      7.50" + std::string(8, ' '));
    EXPECT_EQ(h.cells(9, 62, 79), "      0.00" + std::string(8, ' '));
    EXPECT_EQ(h.cells(10, 62, 79), "      0.00" + std::string(8, ' '));
}

TEST(Stat, BackspaceRedrawsStatisticsAndHistory) {
    Kvr3Harness h;
    paint_borders();
    h.keys.text("1\n2\n6\n");
    h.keys.key(kBackspace);
    // After Backspace the list is {1, 2}: sum 3, mean 1.5, variance (0.25 + 0.25) / 2 = 0.25,
    // deviation 0.5, history 2, 1 and then UNDEFINED.
    run_stat(h);
    EXPECT_EQ(h.main_row(4),
              row_of({{5, "Enter Value # 3"}, {25, "0"}, {40, "Sum                :"}, {61, "      3.00"}}));
    EXPECT_EQ(h.cells(8, 62, 71), "      1.50");
    EXPECT_EQ(h.cells(9, 62, 71), "      0.25");
    EXPECT_EQ(h.cells(10, 62, 71), "      0.50");
    EXPECT_EQ(h.main_row(10), row_of({{5, kHistoryLabels[0]}, {26, "      2.00"}}));
    EXPECT_EQ(h.main_row(11), row_of({{5, kHistoryLabels[1]}, {26, "      1.00"}}));
    EXPECT_EQ(h.main_row(12), row_of({{5, kHistoryLabels[2]}, {26, " UNDEFINED"}}));

    // Back to an empty list: the statistics read UNDEFINED again.
    Kvr3Harness e;
    paint_borders();
    e.keys.text("3\n");
    e.keys.key(kBackspace);
    // Backspace from one value back to none.
    run_stat(e);
    EXPECT_EQ(e.cells(7, 62, 71), "      0.00");
    for (int r = 8; r <= 10; ++r) EXPECT_EQ(e.cells(r, 62, 79), " UNDEFINED" + std::string(8, ' ')) << r;
    EXPECT_EQ(e.main_row(10), row_of({{5, kHistoryLabels[0]}, {26, " UNDEFINED"}}));
}

TEST(Stat, HistoryShowsTheLastTenOfMore) {
    Kvr3Harness h;
    paint_borders();
    // Values 1 to 12: the sum 78 = 12 * 13 / 2 covers all twelve, while the history shows only 12
    // down to 3, with one leading blank fewer for two digits.
    for (int i = 1; i <= 12; ++i) h.keys.text(std::to_string(i) + "\n");
    run_stat(h);
    EXPECT_EQ(stat_entries, 12);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(h.main_row(9 + i),
                  row_of({{5, kHistoryLabels[i - 1]},
                          {26, (13 - i < 10 ? "      " : "     ") + std::to_string(13 - i) + ".00"}}))
            << i;
    EXPECT_EQ(h.cells(7, 62, 71), "     78.00");
}

// The list holds 200 values; the 201st Return appends nothing, warns of
// nothing, and shows 201 as the next number.
TEST(Stat, TwoHundredFirstEntryIsDropped) {
    // Values 0 to 9 twenty times over: sum 900, mean 4.5, variance 285 / 10 - 4.5^2 = 8.25,
    // deviation about 2.87, newest value 9 and ten back 0.
    auto fill = [](Harness& h) {
        paint_borders();
        for (int i = 0; i < 200; ++i) h.keys.text(std::to_string(i % 10) + "\n");
    };
    Kvr3Harness full;
    fill(full);
    run_stat(full);
    ASSERT_EQ(stat_entries, 200);
    auto at_200 = snapshot(full);

    Kvr3Harness h;
    fill(h);
    // Both Returns on a full list are ignored without a beep, so the last value stays 9.
    h.keys.text("7\n");
    h.keys.text("3\n");
    run_stat(h);
    EXPECT_EQ(stat_entries, 200);
    EXPECT_EQ(stat_entry_array[199], 9.0);
    EXPECT_EQ(h.keys.beeps, 0);
    EXPECT_EQ(h.main_row(4),
              row_of({{5, "Enter Value # 201"}, {25, "0"}, {40, "Sum                :"}, {61, "    900.00"}}));
    EXPECT_EQ(h.cells(8, 62, 71), "      4.50");
    EXPECT_EQ(h.cells(9, 62, 71), "      8.25");
    EXPECT_EQ(h.cells(10, 62, 71), "      2.87");
    EXPECT_EQ(h.main_row(10), row_of({{5, kHistoryLabels[0]}, {26, "      9.00"}}));
    EXPECT_EQ(h.main_row(19), row_of({{5, kHistoryLabels[9]}, {26, "      0.00"}}));
    // Only the number after "#" differs from the screen at 200 values.
    auto now = snapshot(h);
    // Screen row 7 holds the next number, so it is the one row skipped.
    for (int r = 1; r <= 25; ++r) {
        if (r == kEntryRow) continue;
        EXPECT_EQ(now[static_cast<std::size_t>(r - 1)], at_200[static_cast<std::size_t>(r - 1)]) << r;
    }
    expect_frame_intact(h);

    // Backspace from the full list drops the 200th value.
    Kvr3Harness b;
    fill(b);
    b.keys.text("7\n");
    // The "7" typed and dropped above is not counted; Backspace removes the 200th value, 9,
    // leaving 199 and the number 200.
    b.keys.key(kBackspace);
    run_stat(b);
    EXPECT_EQ(stat_entries, 199);
    EXPECT_EQ(b.cells(kEntryRow, 20, 22), "200");
    EXPECT_EQ(b.main_row(10), row_of({{5, kHistoryLabels[0]}, {26, "      8.00"}}));
}

TEST(Stat, WidestValuesKeepTheFrame) {
    Kvr3Harness h;
    paint_borders();
    // The title set here is looked for on screen row 2 below.
    set_title("Statistical Functions");
    // Alternating 999999 and -99999, a hundred each: sum 100 * 900000 = 90000000, mean 450000,
    // every value 549999 from the mean, so variance 549999^2 = 302498900001 and deviation 549999.
    // Sum and variance overrun the ten columns, yet the frame must hold.
    for (int i = 0; i < 200; ++i) h.keys.text(i % 2 ? "-99999\n" : "999999\n");
    h.keys.text("7\n");
    run_stat(h);
    EXPECT_EQ(stat_entries, 200);
    EXPECT_EQ(h.main_row(4),
              row_of({{5, "Enter Value # 201"}, {25, "0"}, {40, "Sum                :"}, {61, "90000000.00"}}));
    EXPECT_EQ(h.main_row(5), row_of({{40, "Mean               :"}, {61, " 450000.00"}}));
    EXPECT_EQ(h.main_row(6),
              row_of({{5, "Return    = Go Forward one Entry"}, {40, "Variance           :"}, {61, "302498900001.00"}}));
    EXPECT_EQ(h.main_row(7),
              row_of({{5, "Backspace = Go Back one Entry"}, {40, "Standard Deviation :"}, {61, " 549999.00"}}));
    EXPECT_EQ(h.main_row(10), row_of({{5, kHistoryLabels[0]}, {26, " -99999.00"}}));
    EXPECT_EQ(h.main_row(11), row_of({{5, kHistoryLabels[1]}, {26, " 999999.00"}}));
    expect_frame_intact(h);
    // The first character on the row is a three-byte UTF-8 sequence, hence the three-byte
    // substring.
    EXPECT_EQ(h.row(2).substr(0, 3), "\u2551");
    EXPECT_NE(h.row(2).find("KOVRENTA III v2.00"), std::string::npos);
    EXPECT_NE(h.row(2).find("Statistical Functions"), std::string::npos);

    // All 200 at the top of the range.
    Kvr3Harness t;
    paint_borders();
    // Two hundred times 999999 sums to 199999800 with zero variance.
    for (int i = 0; i < 200; ++i) t.keys.text("999999\n");
    run_stat(t);
    EXPECT_EQ(t.cells(7, 62, 79), "199999800.00" + std::string(6, ' '));
    EXPECT_EQ(t.cells(9, 62, 79), "      0.00" + std::string(8, ' '));
    expect_frame_intact(t);
}

TEST(Stat, LeavingEmptiesTheList) {
    Kvr3Harness h;
    paint_borders();
    h.keys.text("5\n6\n");
    h.keys.key('X');
    // stat is called inside the lambda so its return value of 0 can be checked there.
    int status = h.run([] { EXPECT_EQ(stat(), 0); });
    EXPECT_EQ(status, Harness::kReturned);
    EXPECT_EQ(stat_entries, 0);
    EXPECT_FALSE(h.screen().cursor_visible());

    // The next visit starts with an empty list.
    h.keys.idle(1);
    // One idle poll again, then the keys run out on the fresh form.
    EXPECT_EQ(h.run([] { stat(); }), Harness::kKeysRanOut);
    EXPECT_EQ(h.main_row(4), row_of({{5, "Enter Value # 1"}, {40, "Sum                :"}, {61, "      0.00"}}));
    EXPECT_EQ(h.main_row(10), row_of({{5, kHistoryLabels[0]}, {26, " UNDEFINED"}}));
    EXPECT_EQ(h.cells(8, 62, 71), " UNDEFINED");
}

TEST(Stat, HelpThenEscRestoresTheForm) {
    // The three runs below share these keys, which leave "-1" typed in the box; h is the screen
    // without help.
    std::vector<int> keys = {'3', kEnter, '4', kEnter, '-', '1'};
    Kvr3Harness h;
    paint_borders();
    for (int k : keys) h.keys.key(k);
    run_stat(h);

    Kvr3Harness g;
    paint_borders();
    for (int k : keys) g.keys.key(k);
    // While help is open 'a' beeps and the help stays, its first and last lines on screen rows 5
    // and 20 inside the frame.
    g.keys.keys({kF1, 'a'});
    run_stat(g);
    EXPECT_EQ(g.row(5), "\u2551\u2551 Statistical Functions -" + std::string(52, ' ') + "\u2551\u2551");
    EXPECT_EQ(g.row(20), "\u2551\u2551 To exit to the main menu, enter the letter \"X\" at any time." +
                             std::string(16, ' ') + "\u2551\u2551");
    EXPECT_EQ(g.keys.beeps, 1);

    Kvr3Harness e;
    paint_borders();
    for (int k : keys) e.keys.key(k);
    // Esc closes help and keeps the typed text, so '2' extends it.
    e.keys.keys({kF1, kEsc, '2', kEnter});
    run_stat(e);
    // The typed "-1" went on to "-12" after help closed.
    EXPECT_EQ(list_of(), (std::vector<double>{3, 4, -12}));

    Kvr3Harness f;
    paint_borders();
    for (int k : keys) f.keys.key(k);
    f.keys.keys({kF1, kEsc});
    f.keys.idle(50);  // the clock tick shows the cursor again
    run_stat(f);
    // From screen row 4 down, closing help leaves the same screen as never opening it.
    expect_same_screen(f, h, 4);
    EXPECT_TRUE(f.screen().cursor_visible());
}

}  // namespace
