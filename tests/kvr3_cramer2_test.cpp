// The two-variable Cramer module: the first page's template and results, the
// determinant page, and the keys that move between the pages and the help
// window without disturbing the form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvr3/cramer2.h"
#include "kvr3/kvr3.h"
#include "tests/kvr3_harness.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Screen cells of the fields' entry boxes: main-window columns 25 and 65,
// rows 6 to 8.
constexpr int kLeftEntry = 26;
constexpr int kRightEntry = 66;
// Main-window row 6 is screen row 9 and main-window column 25 is screen column 26, so rows convert
// with +3 and columns with +1. Field i is in the left column for i below 3 and on row kFirstRow +
// i % 3.
constexpr int kFirstRow = 9;

const std::string kBar = "\u2502";                     // │
// Four horizontal rule cells form the fraction line between a numerator label and DET on the
// determinant page, as in "x = ──── = 2.73".
const std::string kRule = "\u2500\u2500\u2500\u2500";  // ────

// The three lines of a matrix on the determinant page, from main-window
// column 5.
std::string matrix_top(const char* left, const char* right) {
    // The line is eleven blanks, a corner, two seven-cell values and the closing corner: 30 cells
    // from the window's left edge, 26 of them from column 5. Values are passed already formatted,
    // e.g. "   3.00" or "9999.00".
    return blanks(11) + "\u250C " + left + " " + right + " \u2510";
}
// The name and " = " fill the eleven cells the top and bottom lines leave blank. The 17 blanks
// equal " " + 7 + " " + 7 + " ", so each bar stands under its corner.
std::string matrix_mid(const char* name) { return blanks(4) + name + " = " + kBar + blanks(17) + kBar; }
std::string matrix_bottom(const char* left, const char* right) {
    return blanks(11) + "\u2514 " + left + " " + right + " \u2518";
}

// The first page's result rows as they should read.
std::string det_row(const char* name, const std::string& det, const std::string& quotient_name = "",
                    const std::string& quotient = "") {
    // The four-character names ("DET ", "DETx", "DETy") make every determinant start at the same
    // column; the worked example gives "    DET  = 41.00".
    std::string row = blanks(4) + name + " = " + det;
    // A row without a quotient is returned unpadded. This works because main_row yields rows
    // without trailing blanks, as the empty-row checks show.
    if (quotient_name.empty()) return row;
    // The quotient label starts at character 44 of the row, and its value starts two blanks after
    // the equals sign.
    return pad(row, 44) + quotient_name + " =  " + quotient;
}

TEST(Cramer2, FreshFormShowsTemplateZerosAndUndefined) {
    Kvr3Harness h;
    paint_borders();
    // With no keys queued the harness stops with kKeysRanOut, so cramer2 keeps waiting for input
    // instead of returning.
    EXPECT_EQ(h.run([] { cramer2(); }), Harness::kKeysRanOut);
    EXPECT_EQ(h.main_row(2), "    Given Two Equations In a1x + b1y = c1 AND  a2x + b2y = c2 :");
    EXPECT_EQ(h.main_row(4), "    For The First Equation" + blanks(18) + "For The Second Equation");
    const char* labels[3][2] = {{"a1", "a2"}, {"b1", "b2"}, {"c1", "c2"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(h.main_row(6 + i), blanks(4) + "Enter The " + labels[i][0] + " Value" + blanks(22) + "Enter The " +
                                         labels[i][1] + " Value");
        // Each entry box is exactly four cells wide: those four carry 0x70, and the cells just
        // before and just after carry 0x07.
        for (int entry : {kLeftEntry, kRightEntry}) {
            EXPECT_EQ(h.cells(kFirstRow + i, entry, entry + 3), "    ");
            for (int c = entry; c < entry + 4; ++c) EXPECT_EQ(h.attr(c, kFirstRow + i), 0x70);
            EXPECT_EQ(h.attr(entry + 4, kFirstRow + i), 0x07);
            EXPECT_EQ(h.attr(entry - 1, kFirstRow + i), 0x07);
        }
    }
    // With all fields empty every determinant is 0.00, and because DET is zero both quotients read
    // UNDEFINED.
    EXPECT_EQ(h.main_row(12), det_row("DET ", "0.00", "x", "UNDEFINED"));
    EXPECT_EQ(h.main_row(14), det_row("DETx", "0.00", "y", "UNDEFINED"));
    EXPECT_EQ(h.main_row(16), det_row("DETy", "0.00"));
    EXPECT_EQ(h.main_row(20), "    Press PgDn To See The Determinants in Matrix Form");
    // Every row the template leaves blank must read empty, so nothing stray is drawn between the
    // text lines.
    for (int r : {1, 3, 5, 9, 10, 11, 13, 15, 17, 18, 19, 21}) EXPECT_EQ(h.main_row(r), "") << r;
    // Input starts in field a1, with the caret in the first cell of its box and the cursor shown.
    EXPECT_EQ(h.screen().cursor_column(), kLeftEntry);
    EXPECT_EQ(h.screen().cursor_row(), kFirstRow);
    EXPECT_TRUE(h.screen().cursor_visible());
    // After entry, help_text equals cramer2_help, the text that the F1 window shows.
    EXPECT_EQ(help_text, cramer2_help);
    EXPECT_EQ(h.keys.beeps, 0);
}

// One system for the parameterised solve test: the six fields as typed, and the five result
// strings exactly as the first page prints them.
struct SolveCase {
    const char* name;
    std::vector<const char*> values;  // a1, b1, c1, a2, b2, c2 as typed
    const char *det, *detx, *dety, *x, *y;
};

// Worked example: DET = a1·b2 − b1·a2 = 3·7 − (−4)·5 = 41, DETx = c1·b2 − b1·c2 = 8·7 − (−4)·14 =
// 112, DETy = a1·c2 − c1·a2 = 3·14 − 8·5 = 2, so x = 112/41 ≈ 2.73 and y = 2/41 ≈ 0.05. A field
// holding only "-", "." or "-." counts as 0. DET = 0 gives UNDEFINED whatever DETx and DETy are.
// In widest_det_and_detx, DETy is 0 and DET is negative, so y prints as -0.00.
const SolveCase kSolveCases[] = {
    {"worked_example", {"3", "-4", "8", "5", "7", "14"}, "41.00", "112.00", "2.00", "2.73", "0.05"},
    {"parallel_lines", {"1", "1", "2", "2", "2", "5"}, "0.00", "-1.00", "1.00", "UNDEFINED", "UNDEFINED"},
    {"same_line", {"1", "1", "2", "2", "2", "4"}, "0.00", "0.00", "0.00", "UNDEFINED", "UNDEFINED"},
    {"minus_and_point_alone_count_as_zero", {"2", "-", "3", ".", "4", "5"}, "8.00", "12.00", "10.00", "1.50", "1.25"},
    {"minus_point_counts_as_zero", {"-.", "1", "3", "1", "2", "5"}, "-1.00", "1.00", "-3.00", "-1.00", "3.00"},
    {"fractions", {".5", "-.25", "1", "2", "1.5", "-3"}, "1.25", "0.75", "-3.50", "0.60", "-2.80"},
    {"widest_det_and_detx",
     {"-999", "9999", "-999", "9999", "9999", "9999"},
     "-109969002.00",
     "-109969002.00",
     "0.00",
     "1.00",
     "-0.00"},
    // -999 x 0 is a negative zero in binary, but the determinant is exactly 0.
    {"widest_dety",
     {"-999", "0", "9999", "9999", "0", "9999"},
     "0.00",
     "0.00",
     "-109969002.00",
     "UNDEFINED",
     "UNDEFINED"},
    // .001 x 3 - .1 x .03 is 0 in decimal but not in binary fractions: the
    // system has no solution, and x and y must not show a huge number.
    {"singular_in_decimal",
     {".001", ".1", "9999", ".03", "3", "-999"},
     "0.00",
     "30096.90",
     "-300.97",
     "UNDEFINED",
     "UNDEFINED"},
};

// Fixture for the table of systems; each instance receives one SolveCase through GetParam.
class Cramer2Solve : public ::testing::TestWithParam<SolveCase> {};

TEST_P(Cramer2Solve, ShowsDeterminantsAndSolution) {
    const SolveCase& c = GetParam();
    Kvr3Harness h;
    paint_borders();
    // The six values are queued as typing before cramer2 runs, so the rows read back are those
    // computed from them once the keys run out.
    type_fields(h, c.values, kNoKey);
    h.run([] { cramer2(); });
    EXPECT_EQ(h.main_row(12), det_row("DET ", c.det, "x", c.x));
    EXPECT_EQ(h.main_row(14), det_row("DETx", c.detx, "y", c.y));
    EXPECT_EQ(h.main_row(16), det_row("DETy", c.dety));
    EXPECT_EQ(h.keys.beeps, 0);
    // The widest results must not run into the window's border.
    expect_frame_intact(h);
}

// Each case name becomes the test name, so names must stay valid gtest identifiers (letters,
// digits and underscores).
INSTANTIATE_TEST_SUITE_P(Systems, Cramer2Solve, ::testing::ValuesIn(kSolveCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Cramer2, NarrowerResultsLeaveNothingOfWiderOnes) {
    Kvr3Harness h;
    paint_borders();
    // The widest results come first: DET and DETx are 13 characters each.
    type_fields(h, {"-999", "9999", "-999", "9999", "9999", "9999"}, kNoKey);
    // Back to field 1: a1 = 0 and b1 = 0 make every result short again.
    h.keys.keys({kBackspace, kEnter, kBackspace});
    h.run([] { cramer2(); });
    // DET shrinks from 13 characters to 4 and DETx to 12, so comparing whole rows shows the old
    // tails were blanked. DETx = −999·9999 − 0 = −9989001 and DETy = 0 − (−999)·9999 = 9989001.
    EXPECT_EQ(h.main_row(12), det_row("DET ", "0.00", "x", "UNDEFINED"));
    EXPECT_EQ(h.main_row(14), det_row("DETx", "-9989001.00", "y", "UNDEFINED"));
    EXPECT_EQ(h.main_row(16), det_row("DETy", "9989001.00"));
}

TEST(Cramer2, NearlySingularSystemsKeepTheFrame) {
    // DET is not exactly 0 in binary arithmetic, so the quotients are huge
    // and written in full on both pages.
    Kvr3Harness h;
    paint_borders();
    // These are the same six values as the singular_in_decimal case; this test checks only the
    // frame and the layout.
    type_fields(h, {".001", ".1", "9999", ".03", "3", "-999"}, kNoKey);
    h.run([] { cramer2(); });
    expect_frame_intact(h);
    // A fresh harness is needed for the determinant page, since each run starts from its own
    // queued keys.
    Kvr3Harness g;
    paint_borders();
    type_fields(g, {".001", ".1", "9999", ".03", "3", "-999"}, kNoKey);
    g.keys.key(kPgDn);
    g.run([] { cramer2(); });
    expect_frame_intact(g);
    // The DET matrix's middle line still sits on row 4, so the large values leave the page layout
    // unchanged.
    EXPECT_EQ(g.main_row(4), matrix_mid("DET "));
}

TEST(Cramer2, FieldsHoldFourCharactersAndMoveInPageOrder) {
    struct Case {
        // Keys queued before the run; the cursor's final cell shows which field is active.
        std::vector<int> keys;
        int column, row;  // screen cell of the cursor
    } cases[] = {
        {{}, kLeftEntry, kFirstRow},
        {{kEnter}, kLeftEntry, kFirstRow + 1},
        {{kDown, kDown}, kLeftEntry, kFirstRow + 2},
        {{kDown, kDown, kDown}, kRightEntry, kFirstRow},
        {{kDown, kDown, kDown, kDown, kDown}, kRightEntry, kFirstRow + 2},
        {{kDown, kDown, kDown, kDown, kDown, kDown}, kLeftEntry, kFirstRow},
        {{kUp}, kRightEntry, kFirstRow + 2},
        {{kUp, kUp, kUp}, kRightEntry, kFirstRow},
        {{kUp, kUp, kUp, kUp}, kLeftEntry, kFirstRow + 2},
    };
    // Each case runs in a fresh harness without borders, since only the cursor is checked. Enter
    // and Down both advance one field. Three Downs from a1 reach a2 at the top of the right
    // column, six wrap back to a1, and Up from a1 wraps to c2.
    for (const Case& c : cases) {
        Kvr3Harness h;
        for (int k : c.keys) h.keys.key(k);
        h.run([] { cramer2(); });
        EXPECT_EQ(h.screen().cursor_column(), c.column);
        EXPECT_EQ(h.screen().cursor_row(), c.row);
    }
    Kvr3Harness h;
    paint_borders();
    // Up wraps to c2. "-123" fills its four cells, so '4' and the point are refused; on the first
    // page, PgUp and lowercase x are refused as well.
    h.keys.keys({kUp, '-', '1', '2', '3', '4', '.', kPgUp, 'x'});
    h.run([] { cramer2(); });
    // Fields are indexed in page order a1, b1, c1, a2, b2, c2, so index 5 is c2.
    EXPECT_STREQ(cramer2_page[5].buffer, "-123");
    EXPECT_EQ(h.cells(kFirstRow + 2, kRightEntry, kRightEntry + 3), "-123");
    EXPECT_EQ(h.keys.beeps, 4);  // the fifth character, the point when full, PgUp, x
    // A full box leaves the caret in the cell just after its fourth character.
    EXPECT_EQ(h.screen().cursor_column(), kRightEntry + 4);
}

TEST(Cramer2, XLeavesAndTheNextVisitStartsEmpty) {
    Kvr3Harness h;
    paint_borders();
    // a1 gets "5" and b1 gets "7" before the uppercase X.
    h.keys.keys({'5', kEnter, '7', 'X'});
    int first = -1;
    // X makes cramer2 return 0 instead of waiting for more keys.
    EXPECT_EQ(h.run([&] { first = cramer2(); }), Harness::kReturned);
    EXPECT_EQ(first, 0);
    // Leaving the module hides the cursor.
    EXPECT_FALSE(h.screen().cursor_visible());
    // A second call on the same harness, with no keys queued, must show the fresh form.
    h.run([] { cramer2(); });
    // All six buffers are empty again, so the values typed before X do not carry over.
    for (int i = 0; i < 6; ++i) EXPECT_STREQ(cramer2_page[i].buffer, "") << i;
    EXPECT_EQ(h.main_row(12), det_row("DET ", "0.00", "x", "UNDEFINED"));
    EXPECT_EQ(h.cells(kFirstRow, kLeftEntry, kLeftEntry + 3), "    ");
}

TEST(Cramer2, HelpShowsTheTextAndEscRestoresTheForm) {
    Kvr3Harness h;
    paint_borders();
    // a1 gets "3", then b1 gets "-4" with the caret after the 4.
    h.keys.keys({'3', kEnter, '-', '4'});
    h.run([] { cramer2(); });
    // This is the reference screen of the form before F1 is pressed.
    const auto before = snapshot(h);

    Kvr3Harness g;
    paint_borders();
    // X pressed while help is open is refused with a beep, the only one in this run, and does not
    // leave the module.
    g.keys.keys({'3', kEnter, '-', '4', kF1, 'X'});
    g.run([] { cramer2(); });
    // Row 5 holds the help title between the double borders, padded to the 76 cells of the help
    // window's interior.
    EXPECT_EQ(g.row(5), "\u2551\u2551" + pad(" Two Variable Linear Equations -", 76) + "\u2551\u2551");
    // The 76-character line fills its row and its line end leaves an empty row.
    EXPECT_EQ(g.cells(16, 3, 78), " You can move from one field to another, by using the Up and Down arrow keys");
    EXPECT_EQ(g.cells(17, 3, 78), blanks(76));
    EXPECT_EQ(g.cells(18, 3, 78),
              pad(" To exit to the main menu, enter the letter \"X\" at any time, in any field.", 76));
    EXPECT_EQ(g.cells(20, 3, 78), pad(" the first screen, press the PgUp key.", 76));
    EXPECT_EQ(g.keys.beeps, 1);
    // The cursor stays hidden while the help window is up.
    EXPECT_FALSE(g.screen().cursor_visible());

    Kvr3Harness e;
    paint_borders();
    // After Esc, the next key continues the b1 edit at its caret, so "-4" becomes "-45".
    e.keys.keys({'3', kEnter, '-', '4', kF1, kEsc, '5'});
    e.run([] { cramer2(); });
    EXPECT_STREQ(cramer2_page[1].buffer, "-45");
    Kvr3Harness f;
    paint_borders();
    f.keys.keys({'3', kEnter, '-', '4', kF1, kEsc});
    f.run([] { cramer2(); });
    // Esc restores every cell and attribute the help window covered, and the cursor returns to b1
    // two cells in, after "-4".
    EXPECT_EQ(snapshot(f), before);
    EXPECT_EQ(f.screen().cursor_column(), kLeftEntry + 2);
    EXPECT_EQ(f.screen().cursor_row(), kFirstRow + 1);
}

// The determinant page of the worked example, row by row.
TEST(Cramer2DetPage, ShowsTheMatricesAndQuotients) {
    Kvr3Harness h;
    paint_borders();
    type_fields(h, {"3", "-4", "8", "5", "7", "14"}, kNoKey);
    h.keys.key(kPgDn);
    h.run([] { cramer2(); });
    // Short aliases for the three matrix-line helpers keep each expectation below on one line.
    const auto top = matrix_top;
    const auto mid = matrix_mid;
    const auto bottom = matrix_bottom;
    // The DET matrix holds the coefficients as entered, one equation per row (a1 b1 over a2 b2).
    // Each value is right-aligned in seven cells with two decimals.
    EXPECT_EQ(h.main_row(3), top("   3.00", "  -4.00"));
    EXPECT_EQ(h.main_row(4), mid("DET "));
    EXPECT_EQ(h.main_row(5), bottom("   5.00", "   7.00"));
    // In the DETx matrix the c column replaces the a column (c1 b1 over c2 b2). From character 49
    // the quotient is drawn as a fraction: DETx above, "x = ──── = 2.73" on the middle line, DET
    // below.
    EXPECT_EQ(h.main_row(7), pad(top("   8.00", "  -4.00"), 49) + "    DETx");
    EXPECT_EQ(h.main_row(8), pad(mid("DETx"), 49) + "x = " + kRule + " = 2.73");
    EXPECT_EQ(h.main_row(9), pad(bottom("  14.00", "   7.00"), 49) + "    DET");
    // The DETy matrix keeps the a column and puts c in place of b: a1 c1 over a2 c2, giving y =
    // 0.05.
    EXPECT_EQ(h.main_row(11), pad(top("   3.00", "   8.00"), 49) + "    DETy");
    EXPECT_EQ(h.main_row(12), pad(mid("DETy"), 49) + "y = " + kRule + " = 0.05");
    EXPECT_EQ(h.main_row(13), pad(bottom("   5.00", "  14.00"), 49) + "    DET");
    EXPECT_EQ(h.main_row(20), "    Press PgUp To See The First Page");
    // Rows between and below the three matrices must be empty.
    for (int r : {1, 2, 6, 10, 14, 15, 16, 17, 18, 19, 21}) EXPECT_EQ(h.main_row(r), "") << r;
    // Screen row 11 held the c1 and c2 boxes on the first page; on this page every cell of that
    // row must be back to 0x07.
    for (int c = 2; c <= 79; ++c) EXPECT_EQ(h.attr(c, 11), 0x07) << c;
    // The determinant page has no input field, so the cursor is hidden.
    EXPECT_FALSE(h.screen().cursor_visible());
    expect_frame_intact(h);
}

TEST(Cramer2DetPage, SingularSystemAndWidestCoefficients) {
    Kvr3Harness h;
    paint_borders();
    // DET = 9999·9999 − (−999)·(−999) = 98982000, DETx = 1·9999 − (−999)·5 = 14994 and DETy =
    // 9999·5 − 1·(−999) = 50994, so both quotients round to 0.00.
    type_fields(h, {"9999", "-999", "1", "-999", "9999", "5"}, kNoKey);
    h.keys.key(kPgDn);
    h.run([] { cramer2(); });
    // The widest coefficients: every matrix line keeps its 26 cells.
    EXPECT_EQ(h.main_row(3), matrix_top("9999.00", "-999.00"));
    EXPECT_EQ(h.main_row(5), matrix_bottom("-999.00", "9999.00"));
    EXPECT_EQ(h.main_row(8), pad(matrix_mid("DETx"), 49) + "x = " + kRule + " = 0.00");
    EXPECT_EQ(h.main_row(12), pad(matrix_mid("DETy"), 49) + "y = " + kRule + " = 0.00");
    expect_frame_intact(h);

    Kvr3Harness g;
    paint_borders();
    // This is the parallel-lines system: DET is 0, so the fraction lines end in UNDEFINED instead
    // of a number.
    type_fields(g, {"1", "1", "2", "2", "2", "5"}, kNoKey);
    g.keys.key(kPgDn);
    g.run([] { cramer2(); });
    EXPECT_EQ(g.main_row(8), pad(matrix_mid("DETx"), 49) + "x = " + kRule + " = UNDEFINED");
    EXPECT_EQ(g.main_row(12), pad(matrix_mid("DETy"), 49) + "y = " + kRule + " = UNDEFINED");
}

TEST(Cramer2DetPage, OtherKeysOnlyBeep) {
    Kvr3Harness h;
    paint_borders();
    type_fields(h, {"3", "-4", "8", "5", "7", "14"}, kNoKey);
    h.keys.key(kPgDn);
    h.run([] { cramer2(); });
    // Reference screen of the determinant page with nothing pressed after PgDn.
    const auto page = snapshot(h);

    Kvr3Harness g;
    paint_borders();
    type_fields(g, {"3", "-4", "8", "5", "7", "14"}, kNoKey);
    // Ten keys follow PgDn: X, the arrows, Enter, a digit, Backspace, Esc, PgDn again, Left and x.
    // On this page each one is refused with a beep.
    g.keys.keys({kPgDn, 'X', kUp, kDown, kEnter, '7', kBackspace, kEsc, kPgDn, kLeft, 'x'});
    // Even X does not leave from this page, so the run ends only when the keys run out.
    EXPECT_EQ(g.run([] { cramer2(); }), Harness::kKeysRanOut);
    EXPECT_EQ(g.keys.beeps, 10);
    // The refused keys leave every cell unchanged, and the a1 buffer still holds "3".
    EXPECT_EQ(snapshot(g), page);
    EXPECT_STREQ(cramer2_page[0].buffer, "3");
    EXPECT_FALSE(g.screen().cursor_visible());
}

// The determinant page redraws the clock each second while idle (every
// idle poll waits until the clock's next second) and keeps the cursor hidden.
TEST(Cramer2DetPage, ClockRunsEachSecondWhileIdle) {
    Kvr3Harness h;
    paint_borders();
    h.keys.key(kPgDn);
    h.keys.idle(3);
    h.run([] { cramer2(); });
    EXPECT_EQ(h.main_row(20), "    Press PgUp To See The First Page");
    EXPECT_EQ(h.cells(2, 71, 78), "10:00:03");
    EXPECT_FALSE(h.screen().cursor_visible());
    // Redrawing the clock causes no beep.
    EXPECT_EQ(h.keys.beeps, 0);
}

TEST(Cramer2DetPage, HelpOverTheDeterminantPageThenPgUp) {
    // Every harness gets the same keys up to this point, so screens from separate runs can be
    // compared cell for cell.
    auto prepare = [](Harness& h) {
        paint_borders();
        type_fields(h, {"3", "-4", "8", "5", "7", "14"}, kNoKey);
        h.keys.keys({kDown, kDown, kDown, kDown, '1'});  // b2 now reads "1", caret after it
    };
    Kvr3Harness first;
    prepare(first);
    first.run([] { cramer2(); });
    const auto first_page = snapshot(first);

    Kvr3Harness det;
    prepare(det);
    det.keys.key(kPgDn);
    det.run([] { cramer2(); });
    const auto det_page = snapshot(det);
    // The determinant page must differ from the first page, or the equality checks below would
    // prove nothing.
    EXPECT_NE(det_page, first_page);

    Kvr3Harness h;
    prepare(h);
    h.keys.keys({kPgDn, kF1});
    h.run([] { cramer2(); });
    // F1 also works on the determinant page and opens the help window over it.
    EXPECT_NE(h.row(4).find(" HELP WINDOW "), std::string::npos);
    EXPECT_EQ(h.cells(5, 3, 34), " Two Variable Linear Equations -");

    Kvr3Harness back;
    prepare(back);
    back.keys.keys({kPgDn, kF1, kEsc});
    back.run([] { cramer2(); });
    // Esc brings back the determinant page, not the first page, and the cursor stays hidden.
    EXPECT_EQ(snapshot(back), det_page);
    EXPECT_FALSE(back.screen().cursor_visible());

    Kvr3Harness up;
    prepare(up);
    up.keys.keys({kPgDn, kF1, kEsc, kPgUp});
    up.run([] { cramer2(); });
    // PgUp then restores the first page exactly as it was before PgDn, with b2's caret one cell
    // into the right-column box after its "1".
    EXPECT_EQ(snapshot(up), first_page);
    EXPECT_TRUE(up.screen().cursor_visible());
    EXPECT_EQ(up.screen().cursor_column(), kRightEntry + 1);
    EXPECT_EQ(up.screen().cursor_row(), kFirstRow + 1);
    // None of F1, Esc, PgDn or PgUp beeps in this order.
    EXPECT_EQ(up.keys.beeps, 0);
}

// The editing state of a field survives a visit to the determinant page.
struct ResumeCase {
    const char* name;
    std::vector<int> before;  // keys typed into field b1 before PgDn
    std::vector<int> after;   // keys typed after PgUp
    const char* text;         // b1 at the end
    // Cells from the start of b1's box to the cursor after the last key.
    int caret;
    // Number of refused keys expected among the after keys.
    int beeps;
};

// Each case types into b1, leaves with PgDn and returns with PgUp. A lone "0" is replaced by the
// next digit; a minus is accepted only as the first character; a second point is refused; a full
// box refuses a fifth character; Backspace removes the character before the caret, so "123",
// Backspace, 9 gives "129".
const ResumeCase kResumeCases[] = {
    {"digit_continues", {'1', '2'}, {'3'}, "123", 3, 0},
    {"leading_zero_is_replaced", {'0'}, {'7'}, "7", 1, 0},
    {"minus_still_allowed_at_start", {}, {'-', '2'}, "-2", 2, 0},
    {"minus_refused_after_digit", {'4'}, {'-'}, "4", 1, 1},
    {"second_point_refused", {'1', '.'}, {'.', '5'}, "1.5", 3, 1},
    {"full_field_stays_full", {'1', '2', '3', '4'}, {'5'}, "1234", 4, 1},
    {"backspace_cuts_at_caret", {'1', '2', '3'}, {kBackspace, '9'}, "129", 3, 0},
};

class Cramer2Resume : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(Cramer2Resume, NextKeyContinuesTheEdit) {
    const ResumeCase& c = GetParam();
    Kvr3Harness h;
    paint_borders();
    // a1 gets "3" and Enter moves to b1, so cramer2_page[1] is the field under test.
    h.keys.keys({'3', kEnter});
    for (int k : c.before) h.keys.key(k);
    // The round trip to the determinant page sits between the two halves of the typing.
    h.keys.keys({kPgDn, kPgUp});
    for (int k : c.after) h.keys.key(k);
    h.run([] { cramer2(); });
    EXPECT_STREQ(cramer2_page[1].buffer, c.text);
    EXPECT_EQ(h.screen().cursor_row(), kFirstRow + 1);
    // b1 is in the left column, so the caret's cell is kLeftEntry plus its position in the text.
    EXPECT_EQ(h.screen().cursor_column(), kLeftEntry + c.caret);
    EXPECT_EQ(h.keys.beeps, c.beeps);
    EXPECT_TRUE(h.screen().cursor_visible());
}

INSTANTIATE_TEST_SUITE_P(States, Cramer2Resume, ::testing::ValuesIn(kResumeCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Cramer2DetPage, PgDnFromEveryFieldReturnsToIt) {
    for (int field = 0; field < 6; ++field) {
        SCOPED_TRACE(field);
        Kvr3Harness h;
        paint_borders();
        // Pressing Down field times from a1 selects field number field, in page order.
        for (int i = 0; i < field; ++i) h.keys.key(kDown);
        // A fresh "1" followed by a round trip must bring the caret back to the same field, one
        // cell in.
        h.keys.keys({'1', kPgDn, kPgUp});
        h.run([] { cramer2(); });
        EXPECT_EQ(h.screen().cursor_column(), (field < 3 ? kLeftEntry : kRightEntry) + 1);
        // Rows repeat every three fields; for example, field 4 (b2) is on kFirstRow + 1 in the
        // right column.
        EXPECT_EQ(h.screen().cursor_row(), kFirstRow + field % 3);
        EXPECT_STREQ(cramer2_page[field].buffer, "1");
    }
}

}  // namespace
