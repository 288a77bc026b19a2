// The three-variable Cramer module: the first page's template and results,
// the determinant page, and the keys that move between the pages and the
// help window without disturbing the form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvr3/cramer3.h"
#include "kvr3/kvr3.h"
#include "tests/kvr3_harness.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Screen cells of the entry boxes: main-window columns 18, 41 and 64 (one
// column of fields per equation), rows 6 to 9.
constexpr int kEntryColumns[3] = {19, 42, 65};
// Field i is in column kEntryColumns[i / 4] and on row kFirstRow + i % 4, so a1 to d1 fill the
// first column and d3, field 11, sits at screen column 65, row 12.
constexpr int kFirstRow = 9;

const std::string kBar = "\u2502";                     // │
// The four-cell fraction line of each quotient on the determinant page.
const std::string kRule = "\u2500\u2500\u2500\u2500";  // ────

// A result row of the first page as it should read.
std::string det_row(const char* name, const std::string& det, const std::string& quotient_name = "",
                    const std::string& quotient = "") {
    // The four-character names make every value start at character 11, and the quotient label
    // begins at character 44 of the row.
    std::string row = blanks(4) + name + " = " + det;
    // The DETz row has no quotient and is compared without padding.
    if (quotient_name.empty()) return row;
    return pad(row, 44) + quotient_name + " =  " + quotient;
}

// A matrix line of the determinant page from main-window column 5: the
// opening mark (or the name on the middle line), three values, the closing mark.
std::string matrix_line(const std::string& head, const char* open, const char* v1, const char* v2, const char* v3,
                        const char* close) {
    // With seven-cell values the line is 4 + 34 characters long: an 11-cell head, the mark, three
    // values each preceded by a blank, then a blank and the closing mark.
    return head + open + " " + v1 + " " + v2 + " " + v3 + " " + close;
}
std::string top(const char* v1, const char* v2, const char* v3) {
    return matrix_line(blanks(11), "\u250C", v1, v2, v3, "\u2510");
}
std::string mid(const char* name, const char* v1, const char* v2, const char* v3) {
    // blanks(4), the name and " = " give the same eleven cells as the top and bottom heads, so the
    // bars stand under the corners.
    return matrix_line(blanks(4) + name + " = ", kBar.c_str(), v1, v2, v3, kBar.c_str());
}
std::string bottom(const char* v1, const char* v2, const char* v3) {
    return matrix_line(blanks(11), "\u2514", v1, v2, v3, "\u2518");
}

// x + y + z = 6, 2x − y + z = 3 and x + 2y − z = 2 in field order a1 b1 c1 d1, a2 … d3; the
// solution is x = 1, y = 2, z = 3.
const std::vector<const char*> kExample = {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"};

TEST(Cramer3, FreshFormShowsTemplateZerosAndUndefined) {
    Kvr3Harness h;
    paint_borders();
    EXPECT_EQ(h.run([] { cramer3(); }), Harness::kKeysRanOut);
    // The heading is compared character for character with what cramer3 draws.
    EXPECT_EQ(h.main_row(2), "    Given Three Equations fn(x) In anx + bny + bnz = d :");
    EXPECT_EQ(h.main_row(4), "    First Equation f1(x)   Second Equation f2(x)  Third Equation f3(x)");
    const char* names[4] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        const std::string n = names[i];
        EXPECT_EQ(h.main_row(6 + i), "    The " + n + "1 Value" + blanks(11) + "The " + n + "2 Value" + blanks(11) +
                                         "The " + n + "3 Value");
        // All twelve boxes are exactly four cells of 0x70, with a 0x07 cell on each side.
        for (int entry : kEntryColumns) {
            EXPECT_EQ(h.cells(kFirstRow + i, entry, entry + 3), "    ");
            for (int c = entry; c < entry + 4; ++c) EXPECT_EQ(h.attr(c, kFirstRow + i), 0x70);
            EXPECT_EQ(h.attr(entry + 4, kFirstRow + i), 0x07);
            EXPECT_EQ(h.attr(entry - 1, kFirstRow + i), 0x07);
        }
    }
    // An empty form gives zero determinants and UNDEFINED for all three unknowns.
    EXPECT_EQ(h.main_row(12), det_row("DET ", "0.00", "x", "UNDEFINED"));
    EXPECT_EQ(h.main_row(14), det_row("DETx", "0.00", "y", "UNDEFINED"));
    EXPECT_EQ(h.main_row(16), det_row("DETy", "0.00", "z", "UNDEFINED"));
    EXPECT_EQ(h.main_row(18), det_row("DETz", "0.00"));
    EXPECT_EQ(h.main_row(20), "    Press PgDn To See The Determinants in Matrix Form");
    for (int r : {1, 3, 5, 10, 11, 13, 15, 17, 19, 21}) EXPECT_EQ(h.main_row(r), "") << r;
    // Input starts in a1, with the cursor shown at the first cell of its box.
    EXPECT_EQ(h.screen().cursor_column(), kEntryColumns[0]);
    EXPECT_EQ(h.screen().cursor_row(), kFirstRow);
    EXPECT_TRUE(h.screen().cursor_visible());
    // After entry, help_text equals cramer3_help.
    EXPECT_EQ(help_text, cramer3_help);
    EXPECT_EQ(h.keys.beeps, 0);
}

struct SolveCase {
    const char* name;
    std::vector<const char*> values;  // a1, b1, c1, d1, a2, ..., d3 as typed
    // Result strings as the first page prints them, each with two decimals.
    const char *det, *detx, *dety, *detz, *x, *y, *z;
};

// Worked example: expanding DET along the first row gives 1·((−1)(−1) − 1·2) − 1·(2·(−1) − 1·1) +
// 1·(2·2 − (−1)·1) = −1 + 3 + 5 = 7. Replacing the a, b or c column with d gives DETx = 7, DETy =
// 14 and DETz = 21, so x = 1, y = 2, z = 3. Empty fields and "-", "." or "-." all count as 0. In
// the fractions case, DETz = 0.5·0.25·1 = 0.125, printed as 0.12.
const SolveCase kSolveCases[] = {
    {"worked_example", kExample, "7.00", "7.00", "14.00", "21.00", "1.00", "2.00", "3.00"},
    {"two_equal_equations",
     {"1", "1", "1", "6", "1", "1", "1", "6", "1", "2", "-1", "2"},
     "0.00",
     "0.00",
     "0.00",
     "0.00",
     "UNDEFINED",
     "UNDEFINED",
     "UNDEFINED"},
    {"inconsistent",
     {"1", "1", "1", "6", "1", "1", "1", "7", "1", "2", "-1", "2"},
     "0.00",
     "3.00",
     "-2.00",
     "-1.00",
     "UNDEFINED",
     "UNDEFINED",
     "UNDEFINED"},
    {"minus_and_point_alone_count_as_zero",
     {"2", "-", ".", "4", "-.", "4", "", "8", "", "", "1", "3"},
     "8.00",
     "16.00",
     "16.00",
     "24.00",
     "2.00",
     "2.00",
     "3.00"},
    {"fractions",
     {".5", "", "", "1", "", ".25", "", "1", "", "", "-2", "1"},
     "-0.25",
     "-0.50",
     "-1.00",
     "0.12",
     "2.00",
     "4.00",
     "-0.50"},
    {"widest_determinants",
     {"9999", "-999", "9999", "9999", "-999", "9999", "9999", "9999", "9999", "9999", "-999", "9999"},
     "-2298043119996.00",
     "-1209439083996.00",
     "-1209439083996.00",
     "-1209439083996.00",
     "0.53",
     "0.53",
     "0.53"},
    // The first two equations are proportional in decimal (x 30) but not in
    // binary fractions: DET is 0 and there is no solution to show.
    {"singular_in_decimal",
     {".001", ".1", "1", "5", ".03", "3", "30", "7", "1", "1", "1", "1"},
     "0.00",
     "-128.70",
     "142.86",
     "-14.16",
     "UNDEFINED",
     "UNDEFINED",
     "UNDEFINED"},
};

class Cramer3Solve : public ::testing::TestWithParam<SolveCase> {};

// Each instance types the twelve values of one SolveCase and checks the four result rows.
TEST_P(Cramer3Solve, ShowsDeterminantsAndSolution) {
    const SolveCase& c = GetParam();
    Kvr3Harness h;
    paint_borders();
    type_fields(h, c.values, kNoKey);
    h.run([] { cramer3(); });
    EXPECT_EQ(h.main_row(12), det_row("DET ", c.det, "x", c.x));
    EXPECT_EQ(h.main_row(14), det_row("DETx", c.detx, "y", c.y));
    EXPECT_EQ(h.main_row(16), det_row("DETy", c.dety, "z", c.z));
    EXPECT_EQ(h.main_row(18), det_row("DETz", c.detz));
    EXPECT_EQ(h.keys.beeps, 0);
    // The widest determinants must not run into the window's border.
    expect_frame_intact(h);
}

// Case names become test names, so they must stay valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Systems, Cramer3Solve, ::testing::ValuesIn(kSolveCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Cramer3, NarrowerResultsLeaveNothingOfWiderOnes) {
    Kvr3Harness h;
    paint_borders();
    // The widest_determinants values (kSolveCases[5]) are typed first and the worked example over
    // them, so this index must keep pointing at that case.
    type_fields(h, kSolveCases[5].values, kNoKey);
    type_fields(h, kExample, kNoKey);
    h.run([] { cramer3(); });
    // Whole-row comparisons show that nothing of the 17-character results remains.
    EXPECT_EQ(h.main_row(12), det_row("DET ", "7.00", "x", "1.00"));
    EXPECT_EQ(h.main_row(14), det_row("DETx", "7.00", "y", "2.00"));
    EXPECT_EQ(h.main_row(16), det_row("DETy", "14.00", "z", "3.00"));
    EXPECT_EQ(h.main_row(18), det_row("DETz", "21.00"));
}

TEST(Cramer3, NearlySingularSystemsKeepTheFrame) {
    // DET is not exactly 0 in binary arithmetic, so the quotients are huge
    // and written in full on both pages.
    const std::vector<const char*> values = {".001", ".1", "", "9999", ".03", "3", "", "-999", "", "", "1", "9999"};
    Kvr3Harness h;
    paint_borders();
    type_fields(h, values, kNoKey);
    h.run([] { cramer3(); });
    expect_frame_intact(h);
    Kvr3Harness g;
    paint_borders();
    type_fields(g, values, kNoKey);
    g.keys.key(kPgDn);
    g.run([] { cramer3(); });
    expect_frame_intact(g);
}

TEST(Cramer3, FieldsHoldFourCharactersAndMoveInPageOrder) {
    for (int downs = 0; downs <= 12; ++downs) {
        Kvr3Harness h;
        // Enter and Down alternate to show that both advance one field; twelve advances wrap back
        // to a1.
        for (int i = 0; i < downs; ++i) h.keys.key(i % 2 ? kDown : kEnter);
        h.run([] { cramer3(); });
        const int field = downs % 12;
        EXPECT_EQ(h.screen().cursor_column(), kEntryColumns[field / 4]) << downs;
        EXPECT_EQ(h.screen().cursor_row(), kFirstRow + field % 4) << downs;
    }
    // Up from a1 wraps to d3, the last field.
    Kvr3Harness up;
    up.keys.keys({kUp});
    up.run([] { cramer3(); });
    EXPECT_EQ(up.screen().cursor_column(), kEntryColumns[2]);
    EXPECT_EQ(up.screen().cursor_row(), kFirstRow + 3);

    // d3 = -13.4 cannot be typed in full; PgUp and x are refused.
    Kvr3Harness h;
    paint_borders();
    h.keys.keys({kUp, '-', '1', '3', '.', '4', kPgUp, 'x'});
    h.run([] { cramer3(); });
    // '4' is refused once four characters are in, and so are PgUp and x, making three beeps.
    EXPECT_STREQ(cramer3_page[11].buffer, "-13.");
    EXPECT_EQ(h.cells(kFirstRow + 3, kEntryColumns[2], kEntryColumns[2] + 3), "-13.");
    EXPECT_EQ(h.keys.beeps, 3);
    EXPECT_EQ(h.screen().cursor_column(), kEntryColumns[2] + 4);
}

TEST(Cramer3, XLeavesAndTheNextVisitStartsEmpty) {
    Kvr3Harness h;
    paint_borders();
    // a1 gets "5" and b1 gets "7" before the uppercase X.
    h.keys.keys({'5', kEnter, '7', 'X'});
    int first = -1;
    EXPECT_EQ(h.run([&] { first = cramer3(); }), Harness::kReturned);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(h.screen().cursor_visible());
    h.run([] { cramer3(); });
    // All twelve buffers are empty on the next visit.
    for (int i = 0; i < 12; ++i) EXPECT_STREQ(cramer3_page[i].buffer, "") << i;
    EXPECT_EQ(h.main_row(12), det_row("DET ", "0.00", "x", "UNDEFINED"));
}

TEST(Cramer3, HelpShowsTheTextAndEscRestoresTheForm) {
    Kvr3Harness h;
    paint_borders();
    h.keys.keys({'3', kEnter, '-', '4'});
    h.run([] { cramer3(); });
    const auto before = snapshot(h);

    Kvr3Harness g;
    paint_borders();
    // While help is open, both X and '1' are refused, making two beeps.
    g.keys.keys({'3', kEnter, '-', '4', kF1, 'X', '1'});
    g.run([] { cramer3(); });
    EXPECT_EQ(g.row(5), "\u2551\u2551" + pad(" Three Variable Linear Equations -", 76) + "\u2551\u2551");
    // The help text ends on screen row 22, and row 23 stays blank.
    EXPECT_EQ(g.cells(21, 3, 78),
              pad(" to see the first screen. To exit to the main menu, enter the letter \"X\"", 76));
    EXPECT_EQ(g.cells(22, 3, 78), pad(" at any time, in any field.", 76));
    EXPECT_EQ(g.cells(23, 3, 78), blanks(76));
    EXPECT_EQ(g.keys.beeps, 2);
    EXPECT_FALSE(g.screen().cursor_visible());

    Kvr3Harness e;
    paint_borders();
    e.keys.keys({'3', kEnter, '-', '4', kF1, kEsc});
    e.run([] { cramer3(); });
    // Esc restores the form exactly, with the cursor after "-4" in b1.
    EXPECT_EQ(snapshot(e), before);
    EXPECT_EQ(e.screen().cursor_column(), kEntryColumns[0] + 2);
    EXPECT_EQ(e.screen().cursor_row(), kFirstRow + 1);
}

TEST(Cramer3DetPage, ShowsTheMatricesAndQuotients) {
    Kvr3Harness h;
    paint_borders();
    type_fields(h, kExample, kNoKey);
    h.keys.key(kPgDn);
    h.run([] { cramer3(); });
    // Each matrix has one equation per row: DET shows a1 b1 c1, then a2 b2 c2, then a3 b3 c3.
    EXPECT_EQ(h.main_row(3), top("   1.00", "   1.00", "   1.00"));
    EXPECT_EQ(h.main_row(4), mid("DET ", "   2.00", "  -1.00", "   1.00"));
    EXPECT_EQ(h.main_row(5), bottom("   1.00", "   2.00", "  -1.00"));
    // DETx, DETy and DETz each replace one column with the d values (6, 3, 2), and each fraction
    // starts at character 49.
    EXPECT_EQ(h.main_row(7), pad(top("   6.00", "   1.00", "   1.00"), 49) + "    DETx");
    EXPECT_EQ(h.main_row(8), pad(mid("DETx", "   3.00", "  -1.00", "   1.00"), 49) + "x = " + kRule + " = 1.00");
    EXPECT_EQ(h.main_row(9), pad(bottom("   2.00", "   2.00", "  -1.00"), 49) + "    DET");
    EXPECT_EQ(h.main_row(11), pad(top("   1.00", "   6.00", "   1.00"), 49) + "    DETy");
    EXPECT_EQ(h.main_row(12), pad(mid("DETy", "   2.00", "   3.00", "   1.00"), 49) + "y = " + kRule + " = 2.00");
    EXPECT_EQ(h.main_row(13), pad(bottom("   1.00", "   2.00", "  -1.00"), 49) + "    DET");
    EXPECT_EQ(h.main_row(15), pad(top("   1.00", "   1.00", "   6.00"), 49) + "    DETz");
    EXPECT_EQ(h.main_row(16), pad(mid("DETz", "   2.00", "  -1.00", "   3.00"), 49) + "z = " + kRule + " = 3.00");
    EXPECT_EQ(h.main_row(17), pad(bottom("   1.00", "   2.00", "   2.00"), 49) + "    DET");
    EXPECT_EQ(h.main_row(20), "    Press PgUp To See The First Page");
    // Rows between and below the four matrices must be empty.
    for (int r : {1, 2, 6, 10, 14, 18, 19, 21}) EXPECT_EQ(h.main_row(r), "") << r;
    // Screen row 19 is the DETz matrix's middle line; each of its cells must carry 0x07.
    for (int c = 2; c <= 79; ++c) EXPECT_EQ(h.attr(c, 19), 0x07) << c;
    // The determinant page has no input field, so the cursor is hidden.
    EXPECT_FALSE(h.screen().cursor_visible());
    expect_frame_intact(h);
}

TEST(Cramer3DetPage, SingularSystemAndWidestCoefficients) {
    Kvr3Harness h;
    paint_borders();
    // These are the widest_determinants values; z = −1209439083996 / −2298043119996 ≈ 0.53.
    type_fields(h, kSolveCases[5].values, kNoKey);
    h.keys.key(kPgDn);
    h.run([] { cramer3(); });
    // Every matrix line keeps its 34 cells with the widest coefficients.
    EXPECT_EQ(h.main_row(3), top("9999.00", "-999.00", "9999.00"));
    EXPECT_EQ(h.main_row(4), mid("DET ", "-999.00", "9999.00", "9999.00"));
    EXPECT_EQ(h.main_row(5), bottom("9999.00", "9999.00", "-999.00"));
    EXPECT_EQ(h.main_row(16), pad(mid("DETz", "-999.00", "9999.00", "9999.00"), 49) + "z = " + kRule + " = 0.53");
    expect_frame_intact(h);

    Kvr3Harness g;
    paint_borders();
    // kSolveCases[1] has two equal equations: DET and all numerators are 0, so every fraction ends
    // in UNDEFINED.
    type_fields(g, kSolveCases[1].values, kNoKey);
    g.keys.key(kPgDn);
    g.run([] { cramer3(); });
    EXPECT_EQ(g.main_row(8), pad(mid("DETx", "   6.00", "   1.00", "   1.00"), 49) + "x = " + kRule + " = UNDEFINED");
    EXPECT_EQ(g.main_row(12), pad(mid("DETy", "   1.00", "   6.00", "   1.00"), 49) + "y = " + kRule + " = UNDEFINED");
    EXPECT_EQ(g.main_row(16), pad(mid("DETz", "   1.00", "   1.00", "   6.00"), 49) + "z = " + kRule + " = UNDEFINED");
}

TEST(Cramer3DetPage, OtherKeysOnlyBeep) {
    Kvr3Harness h;
    paint_borders();
    type_fields(h, kExample, kNoKey);
    h.keys.key(kPgDn);
    h.run([] { cramer3(); });
    const auto page = snapshot(h);

    Kvr3Harness g;
    paint_borders();
    type_fields(g, kExample, kNoKey);
    // Twelve keys follow PgDn, uppercase X and lowercase x among them; on this page each is
    // refused.
    g.keys.keys({kPgDn, 'X', kUp, kDown, kEnter, '7', '-', '.', kBackspace, kEsc, kPgDn, kRight, 'x'});
    EXPECT_EQ(g.run([] { cramer3(); }), Harness::kKeysRanOut);
    EXPECT_EQ(g.keys.beeps, 12);
    EXPECT_EQ(snapshot(g), page);
    // a1 still holds "1" from the worked example.
    EXPECT_STREQ(cramer3_page[0].buffer, "1");
    EXPECT_FALSE(g.screen().cursor_visible());
}

// The determinant page redraws the clock each second while idle (every
// idle poll waits until the clock's next second) and keeps the cursor hidden.
TEST(Cramer3DetPage, ClockRunsEachSecondWhileIdle) {
    Kvr3Harness h;
    paint_borders();
    h.keys.key(kPgDn);
    h.keys.idle(3);
    h.run([] { cramer3(); });
    EXPECT_EQ(h.main_row(20), "    Press PgUp To See The First Page");
    EXPECT_EQ(h.cells(2, 71, 78), "10:00:03");
    EXPECT_FALSE(h.screen().cursor_visible());
    // Redrawing the clock causes no beep.
    EXPECT_EQ(h.keys.beeps, 0);
}

TEST(Cramer3DetPage, HelpOverTheDeterminantPageThenPgUp) {
    auto prepare = [](Harness& h) {
        paint_borders();
        type_fields(h, kExample, kNoKey);
        // Nine Downs from a1 reach field 9, b3, the second field of the third column.
        for (int i = 0; i < 9; ++i) h.keys.key(kDown);
        h.keys.keys({'-', '.'});  // b3 now reads "-.", caret after it
    };
    Kvr3Harness first;
    prepare(first);
    first.run([] { cramer3(); });
    const auto first_page = snapshot(first);

    Kvr3Harness det;
    prepare(det);
    det.keys.key(kPgDn);
    det.run([] { cramer3(); });
    const auto det_page = snapshot(det);
    // The two pages must differ, or the equality checks below would prove nothing.
    EXPECT_NE(det_page, first_page);

    Kvr3Harness h;
    prepare(h);
    h.keys.keys({kPgDn, kF1});
    h.run([] { cramer3(); });
    // F1 on the determinant page opens the help window over it.
    EXPECT_NE(h.row(4).find(" HELP WINDOW "), std::string::npos);
    EXPECT_EQ(h.cells(5, 3, 36), " Three Variable Linear Equations -");

    Kvr3Harness back;
    prepare(back);
    back.keys.keys({kPgDn, kF1, kEsc});
    back.run([] { cramer3(); });
    // Esc returns to the determinant page, not to the first page.
    EXPECT_EQ(snapshot(back), det_page);
    EXPECT_FALSE(back.screen().cursor_visible());

    Kvr3Harness up;
    prepare(up);
    up.keys.keys({kPgDn, kF1, kEsc, kPgUp});
    up.run([] { cramer3(); });
    // PgUp restores the first page with b3 still reading "-." and the caret two cells in.
    EXPECT_EQ(snapshot(up), first_page);
    EXPECT_TRUE(up.screen().cursor_visible());
    EXPECT_EQ(up.screen().cursor_column(), kEntryColumns[2] + 2);
    EXPECT_EQ(up.screen().cursor_row(), kFirstRow + 1);
    EXPECT_EQ(up.keys.beeps, 0);

    // The edit goes on: a second point is refused, a digit extends "-.".
    Kvr3Harness more;
    prepare(more);
    more.keys.keys({kPgDn, kF1, kEsc, kPgUp, '.', '5'});
    more.run([] { cramer3(); });
    // '.' beeps because "-." already has its point, and '5' is appended after it.
    EXPECT_STREQ(cramer3_page[9].buffer, "-.5");
    EXPECT_EQ(more.keys.beeps, 1);
}

TEST(Cramer3DetPage, PgDnFromEveryFieldReturnsToItsCaret) {
    for (int field = 0; field < 12; ++field) {
        SCOPED_TRACE(field);
        Kvr3Harness h;
        paint_borders();
        for (int i = 0; i < field; ++i) h.keys.key(kDown);
        // After the first round trip '7' replaces the lone '0' and '8' follows; after the second
        // round trip '9' lands after "78".
        h.keys.keys({'0', kPgDn, kPgUp, '7', '8', kPgDn, kPgUp, '9'});
        h.run([] { cramer3(); });
        EXPECT_STREQ(cramer3_page[field].buffer, "789");
        // Three characters put the caret three cells into the field's box.
        EXPECT_EQ(h.screen().cursor_column(), kEntryColumns[field / 4] + 3);
        EXPECT_EQ(h.screen().cursor_row(), kFirstRow + field % 4);
        EXPECT_EQ(h.keys.beeps, 0);
    }
}

// A nearly singular system with large coefficients: DET = -0.001 and
// solutions above 10^15. The first page has room for them in
// full; on the determinant page a quotient has columns 61 to 78, and a wider
// one is written in exponent form rather than run onto the matrix line below.
TEST(Cramer3DetPage, QuotientsTooWideForTheirRowAreWrittenInExponentForm) {
    struct Case {
        const char* name;
        std::vector<const char*> values;
        // x_full is how the first page prints x; x_short is how the determinant page prints it.
        const char *x_full, *x_short;
    } cases[] = {
        // x = 1209219145992000 in decimal; .001 is no binary fraction.
        {"positive",
         {".001", "9999", "-999", "", "", "9999", "9998", "9999", "", "9998", "9997", "-999"},
         "1209219145994818.25",
         "1.21e+15"},
        {"negative",
         {".001", "9999", "-999", "", "", "9999", "9998", "-999", "", "9998", "9997", "9999"},
         "-1209318127994818.50",
         "-1.21e+15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness first;
        paint_borders();
        type_fields(first, c.values, kNoKey);
        first.run([] { cramer3(); });
        // The first page writes x in full on screen row 15, starting at screen column 51 and
        // taking as many cells as the full text.
        EXPECT_EQ(first.cells(15, 51, 50 + static_cast<int>(std::string(c.x_full).size())), c.x_full);

        Kvr3Harness h;
        paint_borders();
        type_fields(h, c.values, kNoKey);
        h.keys.key(kPgDn);
        h.run([] { cramer3(); });
        // Main row 8 is the DETx middle line; the quotient is whatever follows its last "= ".
        const std::string x_row = h.main_row(8);
        const std::string quotient = x_row.substr(x_row.rfind("= ") + 2);
        // The full value needs 19 or 20 cells, more than the 18 of columns 61 to 78, so the page
        // shows three significant digits with an exponent.
        EXPECT_EQ(quotient, c.x_short);
        // The matrix line below starts with its blanks and its corner.
        EXPECT_EQ(h.cells(12, 2, 13), blanks(11) + "\u2514");
        EXPECT_EQ(h.cells(12, 51, 61), "    DET    ");
        expect_frame_intact(h);
    }
}

// Nearly singular systems: the a column (s, 0, 0) small, the b and c columns
// of the second and third equations drawn from nearly equal large values,
// and large right-hand sides. On the determinant page every quotient ends by
// the window's last column, and the rows below the quotients keep their
// matrix lines and texts.
TEST(Cramer3DetPage, EveryQuotientStaysOnItsRow) {
    // Nearly equal large values for the b and c coefficients of the second and third equations.
    const char* const near[] = {"9999", "9998", "9997"};
    // Three sets of right-hand sides d1, d2, d3; an empty string counts as 0.
    const char* const rights[][3] = {{"", "9999", "-999"}, {"", "-999", "9999"}, {"1", "1", "1"}};
    // Counts systems whose x quotient is written in exponent form.
    int wide = 0;
    // 3 values of s × 81 values of k × 2 values of c1 × 3 right-hand sides give 1458 systems.
    for (const char* s : {".001", "-.01", "9.99"})
        for (int k = 0; k < 81; ++k)
            for (const char* b1 : {"9999"})
                for (const char* c1 : {"9999", "-999"})
                    for (const auto& d : rights) {
                        // k is read as four base-3 digits: k = 0 gives 9999 for all four
                        // coefficients, and k = 80 gives 9997 for all four.
                        const char* b2 = near[k % 3];
                        const char* c2 = near[k / 3 % 3];
                        const char* b3 = near[k / 9 % 3];
                        const char* c3 = near[k / 27];
                        // Field order: a1 b1 c1 d1, a2 b2 c2 d2, a3 b3 c3 d3.
                        const std::vector<const char*> system = {s, b1, c1, d[0], "", b2, c2, d[1], "", b3, c3, d[2]};
                        std::string typed;
                        // The typed values, separated by blanks, name the failing system in
                        // assertion messages.
                        for (const char* v : system) typed += std::string(v) + " ";
                        Kvr3Harness h;
                        paint_borders();
                        type_fields(h, system, kNoKey);
                        h.keys.key(kPgDn);
                        h.run([] { cramer3(); });
                        // No fraction row may exceed the 78 cells from screen column 2 to 79;
                        // ASSERT stops at the first failing system.
                        for (int r : {8, 12, 16}) ASSERT_LE(cells_of(h.main_row(r)), 78u) << typed << "row " << r;
                        // r is a main row and r + 3 its screen row; rows 9, 13 and 17 are the
                        // bottom lines below the x, y and z fractions.
                        for (int r : {9, 13, 17}) {
                            ASSERT_EQ(h.cells(r + 3, 2, 13), blanks(11) + "\u2514") << typed << "row " << r;
                            ASSERT_EQ(h.cells(r + 3, 51, 61), "    DET    ") << typed << "row " << r;
                        }
                        // The x fraction's row is the one checked for an exponent.
                        if (h.main_row(8).find("e+") != std::string::npos) ++wide;
                    }
    EXPECT_GT(wide, 0);  // the family reaches quotients too wide for two decimals
}

}  // namespace
