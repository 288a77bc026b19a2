// The word-problem module: the problems and numbers drawn on the first
// visits of a run, the answers, the comparison lines after each key, the
// refused characters and the frame with the widest answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvr3/wordp.h"
#include "tests/kvr3_harness.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Screen cells of the answer boxes: main-window (5, 13), (5, 15), (5, 17).
constexpr int kBoxColumn = 6;
// Each box sits on the main-window row of its comparison line, 13, 15 or 17, three screen rows
// lower. kBoxColumn is main-window column 5 plus 1.
constexpr int kBoxRows[3] = {16, 18, 20};

// A fresh run: the frame, and the generator as start-up seeds it.
void fresh_run() {
    // Each test paints the frame and reseeds, so the numbers drawn match a fresh start-up whatever
    // ran before. The visit tests rely on this for 85, 56, 13 and the draws after them.
    paint_borders();
    con::random_seed(30);
}

std::string comparison(const char* verdict, const std::string& typed) {
    // The answer box and the blanks after it take main-window columns up to 19, so the comparison
    // text starts at column 20. With an empty box, the row opens with 19 blanks.
    return std::string(19, ' ') + "The correct answer is" + verdict + typed;
}

void expect_bill(const Harness& h, const char* picked, const char* gave, const char* stanley) {
    // Problem 1's text with its three numbers placed inline. Rows 13, 15 and 17, which hold the
    // boxes and comparison lines, are left to other checks.
    EXPECT_EQ(h.main_row(1), "");
    EXPECT_EQ(h.main_row(2), " Word Problems");
    EXPECT_EQ(h.main_row(3), "");
    EXPECT_EQ(h.main_row(4),
              std::string(" Bill lives on a farm that has a large apple tree. Bill picked ") + picked + " apples");
    EXPECT_EQ(h.main_row(5), " from the tree and put them all in a basket. Fred, Bill's best friend");
    EXPECT_EQ(h.main_row(6),
              std::string(" came by and Bill gave Fred ") + gave + " apples and also had two to eat. Later,");
    EXPECT_EQ(h.main_row(7), " Stanley, a friend of Bill's family stopped by after work and saw the");
    EXPECT_EQ(h.main_row(8), " basket of delicious apples. He asked for some and Bill's mother gave");
    EXPECT_EQ(h.main_row(9), std::string(" Stanley ") + stanley + " apples and put them in a bag for him.");
    EXPECT_EQ(h.main_row(10), "");
    EXPECT_EQ(h.main_row(11), "");
    EXPECT_EQ(h.main_row(12), " How many apples total did Bill give Fred (remember: he ate 2) ?");
    EXPECT_EQ(h.main_row(14), " If Stan never came by, how many apples would there be ?");
    EXPECT_EQ(h.main_row(16), " How many apples are left in the basket ?");
    EXPECT_EQ(h.main_row(18), "");
}

void expect_john_and_susan(const Harness& h, const char* had, const char* found, const char* fruit, const char* candy) {
    // Problem 0's text. The numbers are passed as the screen shows them, so a padded one such as "
    // 4" comes with its blanks.
    EXPECT_EQ(h.main_row(2), " Word Problems");
    EXPECT_EQ(h.main_row(4),
              std::string(" John and Susan both had ") + had + " cents apiece to spend. While on their way to");
    EXPECT_EQ(h.main_row(5),
              std::string(" a store, John found ") + found + " cents. At the store, John purchased some fruit that");
    EXPECT_EQ(h.main_row(6),
              std::string(" cost ") + fruit + " cents and Susan purchased " + candy + " cents worth of candy.");
    for (int r : {7, 8, 9, 10, 11}) EXPECT_EQ(h.main_row(r), "") << r;
    EXPECT_EQ(h.main_row(12), " How much did they have (together) when they went into the store ?");
    EXPECT_EQ(h.main_row(14), " How much did John have when he left the store ?");
    EXPECT_EQ(h.main_row(16), " How much did Susan have when she left the store ?");
    EXPECT_EQ(h.main_row(18), "");
}

void expect_fresh_comparisons(const Harness& h) {
    // Empty boxes compare as 0, below each positive answer, so every line reads HIGHER THAN 0.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(h.main_row(13 + 2 * k), comparison(" HIGHER THAN ", "0")) << k;
        // Six cells of attribute 0x70, with 0x07 on both sides, fix each box's position and width.
        for (int c = kBoxColumn; c < kBoxColumn + 6; ++c) EXPECT_EQ(h.attr(c, kBoxRows[k]), 0x70) << k << c;
        EXPECT_EQ(h.attr(kBoxColumn + 6, kBoxRows[k]), 0x07);
        EXPECT_EQ(h.attr(kBoxColumn - 1, kBoxRows[k]), 0x07);
    }
}

// The first three visits of a run: Bill's apples twice, then John and Susan.
TEST(Wordp, FirstVisitOfARun) {
    Kvr3Harness h;
    fresh_run();
    // With only an idle step queued, the run ends once the keys run out, leaving the page as first
    // drawn.
    h.keys.idle(1);
    EXPECT_EQ(h.run([] { wordp(); }), Harness::kKeysRanOut);
    // The seeded draw picks problem 1, Bill's apples, with 85 picked, 56 given and 13 for Stanley.
    EXPECT_EQ(prob_num, 1);
    EXPECT_EQ(p2v1, 85);
    EXPECT_EQ(p2v2, 56);
    EXPECT_EQ(p2v3, 13);
    // The answers follow from those numbers: 56 + 2 = 58 given Fred, 85 − 58 = 27 without Stan,
    // and 27 − 13 = 14 left.
    EXPECT_EQ((std::vector<int>{answers[0], answers[1], answers[2]}), (std::vector<int>{58, 27, 14}));
    expect_bill(h, "85", "56", "13");
    expect_fresh_comparisons(h);
    // The caret waits on the first cell of the first box.
    EXPECT_EQ(h.screen().cursor_column(), kBoxColumn);
    EXPECT_EQ(h.screen().cursor_row(), kBoxRows[0]);
    EXPECT_TRUE(h.screen().cursor_visible());
    EXPECT_EQ(help_text, wordp_help);
    EXPECT_EQ(h.keys.beeps, 0);
}

TEST(Wordp, SecondAndThirdVisitsDrawAfresh) {
    Kvr3Harness h;
    fresh_run();
    // The first visit types the right first answer and leaves with X, returning 0 and hiding the
    // caret.
    h.keys.keys({'5', '8', 'X'});
    EXPECT_EQ(h.run([] { EXPECT_EQ(wordp(), 0); }), Harness::kReturned);
    EXPECT_FALSE(h.screen().cursor_visible());

    // Second visit: empty fields, new numbers.
    h.keys.keys({'X'});
    // A second visit draws again from the same generator: 34, 10 and 13 give answers 12, 22 and 9.
    // The boxes are empty, not holding the 58 typed before.
    EXPECT_EQ(h.run([] { wordp(); }), Harness::kReturned);
    EXPECT_EQ(prob_num, 1);
    EXPECT_EQ((std::vector<int>{p2v1, p2v2, p2v3}), (std::vector<int>{34, 10, 13}));
    EXPECT_EQ((std::vector<int>{answers[0], answers[1], answers[2]}), (std::vector<int>{12, 22, 9}));
    expect_bill(h, "34", "10", "13");
    expect_fresh_comparisons(h);
    // Problem 0's numbers are drawn as well, whichever problem is shown.
    EXPECT_EQ((std::vector<int>{p1v1, p1v2, p1v3, p1v4}), (std::vector<int>{144, 877, 561, 88}));

    // Third visit: John and Susan, with a one-digit cost after two blanks.
    h.keys.idle(1);
    // The third visit turns to problem 0: 122 each and 117 found give 361 together, 122 + 117 − 4
    // = 235 for John and 122 − 86 = 36 for Susan.
    EXPECT_EQ(h.run([] { wordp(); }), Harness::kKeysRanOut);
    EXPECT_EQ(prob_num, 0);
    EXPECT_EQ((std::vector<int>{p1v1, p1v2, p1v3, p1v4}), (std::vector<int>{122, 117, 4, 86}));
    EXPECT_EQ((std::vector<int>{answers[0], answers[1], answers[2]}), (std::vector<int>{361, 235, 36}));
    // Each number is right-aligned in three cells, so 4 shows after two blanks.
    expect_john_and_susan(h, "122", "117", "  4", " 86");
    expect_fresh_comparisons(h);
}

TEST(Wordp, AnswersFromGivenNumbers) {
    prob_num = 0;
    // Problem 0: 2·25 + 10 = 60 together, 25 + 10 − 30 = 5 for John, and 25 − 5 = 20 for Susan.
    p1v1 = 25, p1v2 = 10, p1v3 = 30, p1v4 = 5;
    set_wordp_answers();
    EXPECT_EQ((std::vector<int>{answers[0], answers[1], answers[2]}), (std::vector<int>{60, 5, 20}));
    prob_num = 1;
    // Problem 1: 10 + 2 = 12 given Fred, 40 − 12 = 28 without Stan, and 28 − 8 = 20 left.
    p2v1 = 40, p2v2 = 10, p2v3 = 8;
    set_wordp_answers();
    EXPECT_EQ((std::vector<int>{answers[0], answers[1], answers[2]}), (std::vector<int>{12, 28, 20}));
}

TEST(Wordp, ZeroNumbersAreRightAligned) {
    Kvr3Harness h;
    // Draws the template straight from the globals without running the page, so the numbers need
    // not come from the generator.
    activate_main_window();
    initialize_wordp_form();
    prob_num = 0;
    p1v1 = 25, p1v2 = 10, p1v3 = 0, p1v4 = 0;
    draw_wordp_template();
    // Problem 0's numbers fill three cells, zeros included, as "  0".
    expect_john_and_susan(h, " 25", " 10", "  0", "  0");

    prob_num = 1;
    p2v1 = 8, p2v2 = 0, p2v3 = 0;
    draw_wordp_template();
    // Problem 1's numbers fill two cells, so 8 reads " 8" and 0 reads " 0".
    expect_bill(h, " 8", " 0", " 0");
}

// Keys typed on the first visit of a run (answers 58, 27 and 14) and the
// three comparison lines they leave.
struct TypingCase {
    const char* name;
    std::vector<int> keys;
    const char* lines[3];  // verdict and number of each line
    int beeps;
};

class WordpTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(WordpTyping, LeavesComparisons) {
    const TypingCase& c = GetParam();
    Kvr3Harness h;
    fresh_run();
    for (int k : c.keys) h.keys.key(k);
    // The run's outcome is not checked; only the comparison lines and the beeps count.
    h.run([] { wordp(); });
    // The comparison lines from column 20, right of the answer boxes.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(h.main_row(13 + 2 * k).substr(19), std::string("The correct answer is") + c.lines[k]) << k;
    EXPECT_EQ(h.keys.beeps, c.beeps);
}

// Enter and Down move to the next box, and Up from the first wraps to the third. A key on a box
// revisited after moving away replaces its text. Backspace edits in place, and a leading 0 is
// replaced by the next digit, so 0 then 7 gives 7. Minus, point, letters, blank, Esc and PgDn each
// beep, and a box takes at most six digits.
const TypingCase kTypingCases[] = {
    {"correct_answer", {'5', '8'}, {" EXACTLY EQUAL TO 58", " HIGHER THAN 0", " HIGHER THAN 0"}, 0},
    {"one_digit_more", {'5', '8', '0'}, {" LOWER THAN 580", " HIGHER THAN 0", " HIGHER THAN 0"}, 0},
    {"too_low", {'5'}, {" HIGHER THAN 5", " HIGHER THAN 0", " HIGHER THAN 0"}, 0},
    {"all_three_correct",
     {'5', '8', kEnter, '2', '7', kDown, '1', '4'},
     {" EXACTLY EQUAL TO 58", " EXACTLY EQUAL TO 27", " EXACTLY EQUAL TO 14"},
     0},
    {"up_from_first_goes_to_third", {kUp, '1', '4'}, {" HIGHER THAN 0", " HIGHER THAN 0", " EXACTLY EQUAL TO 14"}, 0},
    {"down_from_third_goes_to_first",
     {kDown, kDown, kDown, '9'},
     {" HIGHER THAN 9", " HIGHER THAN 0", " HIGHER THAN 0"},
     0},
    {"retyping_replaces",
     {'5', '8', kEnter, kEnter, kEnter, '6'},
     {" HIGHER THAN 6", " HIGHER THAN 0", " HIGHER THAN 0"},
     0},
    {"backspace_edits", {'5', '8', '1', kBackspace}, {" EXACTLY EQUAL TO 58", " HIGHER THAN 0", " HIGHER THAN 0"}, 0},
    {"backspace_to_empty", {'5', kBackspace}, {" HIGHER THAN 0", " HIGHER THAN 0", " HIGHER THAN 0"}, 0},
    {"zero_then_digit", {'0', '7'}, {" HIGHER THAN 7", " HIGHER THAN 0", " HIGHER THAN 0"}, 0},
    {"minus_and_point_refused",
     {'-', '5', '-', '.', '8', '.'},
     {" EXACTLY EQUAL TO 58", " HIGHER THAN 0", " HIGHER THAN 0"},
     4},
    {"letters_refused", {'x', 'a', ' ', kEsc, kPgDn}, {" HIGHER THAN 0", " HIGHER THAN 0", " HIGHER THAN 0"}, 5},
    {"seventh_digit_refused",
     {'1', '2', '3', '4', '5', '6', '7'},
     {" LOWER THAN 123456", " HIGHER THAN 0", " HIGHER THAN 0"},
     1},
    // Above 32767 the number is compared and shown as typed: 65594 is
    // 58 + 65536 and must not pass for 58.
    {"just_above_16_bits", {'3', '2', '7', '6', '8'}, {" LOWER THAN 32768", " HIGHER THAN 0", " HIGHER THAN 0"}, 0},
    {"wraps_to_answer_in_16_bits",
     {'6', '5', '5', '9', '4'},
     {" LOWER THAN 65594", " HIGHER THAN 0", " HIGHER THAN 0"},
     0},
    {"widest", {'9', '9', '9', '9', '9', '9'}, {" LOWER THAN 999999", " HIGHER THAN 0", " HIGHER THAN 0"}, 0},
};

// Each instance is named after its case, so a failure reads as
// Keys/WordpTyping.LeavesComparisons/too_low.
INSTANTIATE_TEST_SUITE_P(Keys, WordpTyping, ::testing::ValuesIn(kTypingCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Wordp, FieldTextsAndCursor) {
    Kvr3Harness h;
    fresh_run();
    h.keys.keys({'0'});
    h.run([] { wordp(); });
    // A typed 0 shows in the box while the caret stays on its first cell, which is why a following
    // digit replaces it.
    EXPECT_EQ(h.cells(kBoxRows[0], kBoxColumn, kBoxColumn + 5), "0     ");
    EXPECT_EQ(h.screen().cursor_column(), kBoxColumn);  // the zero rule keeps the caret

    Kvr3Harness g;
    fresh_run();
    g.keys.keys({kDown, '2', '7'});
    g.run([] { wordp(); });
    EXPECT_EQ(g.cells(kBoxRows[1], kBoxColumn, kBoxColumn + 5), "27    ");
    // After 27 the caret sits two cells in, on the second box's row, and the page buffer for that
    // box holds the text.
    EXPECT_EQ(g.screen().cursor_column(), kBoxColumn + 2);
    EXPECT_EQ(g.screen().cursor_row(), kBoxRows[1]);
    EXPECT_STREQ(wordp_page[1].buffer, "27");
}

TEST(Wordp, WidestAnswersKeepTheFrame) {
    Kvr3Harness h;
    fresh_run();
    // Sets the title by hand, since fresh_run only paints the borders.
    set_title("Word Problems");
    for (int k = 0; k < 3; ++k) {
        h.keys.text("999999");
        // Each box gets six 9s, a seventh that beeps, then Enter to the next box: three beeps in
        // all.
        h.keys.keys({'9', kEnter});
    }
    h.run([] { wordp(); });
    EXPECT_EQ(h.keys.beeps, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(h.main_row(13 + 2 * k),
                  "    999999" + std::string(9, ' ') + "The correct answer is LOWER THAN 999999");
        // The right double border on screen column 80 survives the full boxes and the longest
        // lines.
        EXPECT_EQ(h.cells(kBoxRows[k], 80, 80), "\u2551");
    }
    // Screen row 2 carries both the program name and the page title.
    EXPECT_NE(h.row(2).find("KOVRENTA III v2.00"), std::string::npos);
    EXPECT_NE(h.row(2).find("Word Problems"), std::string::npos);
    expect_frame_intact(h);
}

TEST(Wordp, HelpThenEscRestoresTheForm) {
    // The same three keys go to every harness: 5 in the first box, Down, and 2 in the second.
    const std::vector<int> keys = {'5', kDown, '2'};
    Kvr3Harness h;
    fresh_run();
    for (int k : keys) h.keys.key(k);
    h.run([] { wordp(); });

    Kvr3Harness g;
    fresh_run();
    for (int k : keys) g.keys.key(k);
    // With help open, the 1 beeps and the help text covers the form, its first and last lines on
    // screen rows 5 and 16 inside the double borders.
    g.keys.keys({kF1, '1'});
    g.run([] { wordp(); });
    EXPECT_EQ(g.row(5), "\u2551\u2551 Word Problems -" + std::string(60, ' ') + "\u2551\u2551");
    EXPECT_EQ(g.row(16), "\u2551\u2551 time, in any field." + std::string(56, ' ') + "\u2551\u2551");
    EXPECT_EQ(g.keys.beeps, 1);

    Kvr3Harness e;
    fresh_run();
    for (int k : keys) e.keys.key(k);
    e.keys.keys({kF1, kEsc});
    // After Esc and the idle steps, the screen must match the run that never opened help, with the
    // caret shown.
    e.keys.idle(50);
    e.run([] { wordp(); });
    expect_same_screen(e, h, 4);
    EXPECT_TRUE(e.screen().cursor_visible());

    // Editing goes on where it was: "2" becomes "27", the right answer.
    Kvr3Harness f;
    fresh_run();
    for (int k : keys) f.keys.key(k);
    f.keys.keys({kF1, kEsc, '7'});
    f.run([] { wordp(); });
    // The 7 extends the 2 rather than replacing it, so closing help keeps the box's edit state.
    // Main-window row 15 is the second box's line.
    EXPECT_EQ(f.main_row(15), "    27" + std::string(13, ' ') + "The correct answer is EXACTLY EQUAL TO 27");
}

}  // namespace
