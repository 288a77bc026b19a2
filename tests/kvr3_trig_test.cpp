// The trigonometric table: template, the fresh table, worked cases, the rows
// without a tangent, field editing, the help text and the widest values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "kvr3/kvr3.h"
#include "kvr3/trig.h"
#include "tests/kvr3_harness.h"

namespace {

using namespace con;
using namespace kvr3;
using namespace kvr3test;

// Converts degrees to radians for the independent tangent check below, giving the same argument
// B·(x·π/180) that the worked comment at the end gives for C = 1.
constexpr double kPi = 3.141592653589793;
// Separates the table's columns. It is a single screen cell although it takes several bytes in
// UTF-8.
constexpr const char* kBar = "\u2502";

// Values for the five fields go in page order: A, B, C, first x, increment
// (type_fields: nullptr passes a field by, "" empties it).
Harness& run_trig(Harness& h) {
    // Returns the harness so a call can be chained, as in run_trig(h).keys.beeps in the
    // field-editing cases.
    run_on_frame(h, trig);
    return h;
}

// A data row of the table as the main window shows it, trailing blanks
// trimmed: x at column 3, SIN right-aligned in 9 cells from column 23, COS
// from 42, TAN from 62, bars on columns 14, 33 and 52.
std::string table_row(const char* x, const char* sin, const char* cos, const char* tan) {
    // Holds one string per screen cell, so a multi-byte bar still fills exactly one column. Index
    // is column minus 1, and 78 cells reach well past the TAN cells, which end at column 70.
    std::vector<std::string> cells(78, " ");
    auto put = [&](int column, const std::string& text) {
        // Writes the text one byte per cell from a 1-based column. An empty x writes nothing.
        for (std::size_t i = 0; i < text.size(); ++i) cells[column - 1 + i] = std::string(1, text[i]);
    };
    char buf[40];
    put(3, x);
    // %9s right-aligns in nine cells: "0.259" becomes four blanks and then 0.259 on columns 23 to
    // 31, and "UNDEFINED" fills all nine exactly.
    std::snprintf(buf, sizeof buf, "%9s", sin);
    put(23, buf);
    std::snprintf(buf, sizeof buf, "%9s", cos);
    put(42, buf);
    std::snprintf(buf, sizeof buf, "%9s", tan);
    put(62, buf);
    // The bars go in after the values, so in this function they sit on columns 14, 33 and 52 even
    // for the all-empty row under the header.
    for (int c : {14, 33, 52}) cells[c - 1] = kBar;
    std::string out;
    for (const std::string& c : cells) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // Trailing blanks are dropped to match main_row, so an empty row ends at the bar on column 52.
    return out;
}

// The cells of a table row, main-window row 11 + i, without padding.
struct row_cells {
    std::string x, sin, cos, tan;
};

std::string right_trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Drops blanks on both sides, so right-aligned numbers compare without their padding.
std::string trimmed(std::string s) {
    s = right_trimmed(s);
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

row_cells table_cells(const Harness& h, int i) {
    // Main-window row 11 + i sits three screen rows lower. The spans are screen columns, one right
    // of main-window columns, and each covers its value without the bar after it. TAN runs to
    // column 79 so it can hold values of up to 17 characters.
    int r = 11 + i + 3;  // screen row
    return {trimmed(h.cells(r, 3, 13)), trimmed(h.cells(r, 22, 33)), trimmed(h.cells(r, 41, 52)),
            trimmed(h.cells(r, 62, 79))};
}

TEST(Trig, FreshFormShowsTemplateAndInitialFields) {
    Kvr3Harness h;
    run_trig(h);
    // Entering the page points the shared help text at the trig help.
    EXPECT_EQ(help_text, trig_help);
    EXPECT_EQ(h.main_row(2), "    To Solve y = A [sin|cos|tan] (Bx^C) :");
    struct Field {
        int row, label_column;
        const char* label;
        int entry_column, width;
        const char* text;
    } fields[] = {
        {4, 5, "Enter The A Value", 25, 4, "1"},     {5, 5, "Enter The B Value", 25, 4, "1"},
        {6, 5, "Enter The C Value", 25, 1, "1"},     {4, 45, "Enter The x Value", 65, 3, "15"},
        {5, 45, "Enter The Increment", 65, 3, "15"},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.label);
        // Screen rows and columns are the main-window row plus 3 and the column plus 1.
        int r = f.row + 3;
        int from = f.label_column + 1;
        // Each label is padded with blanks to 19 cells.
        EXPECT_EQ(h.cells(r, from, from + 18), f.label + std::string(19 - std::string(f.label).size(), ' '));
        int e = f.entry_column + 1;
        // The box shows the initial text padded with blanks to the field width, e.g. "15" in the
        // three-cell x box reads "15 ".
        std::string box = f.text + std::string(f.width - std::string(f.text).size(), ' ');
        EXPECT_EQ(h.cells(r, e, e + f.width - 1), box);
        // Each box cell has attribute 0x70 and the cell just past it 0x07, which pins the box
        // width. attr takes the column before the row, unlike cells.
        for (int c = e; c < e + f.width; ++c) EXPECT_EQ(h.attr(c, r), 0x70) << c;
        EXPECT_EQ(h.attr(e + f.width, r), 0x07);
    }
    // With the leading blank counted, the three junctions fall on columns 14, 33 and 52, under the
    // bars that table_row places.
    std::string rule = repeat("\u2500", 12) + "\u252C" + repeat("\u2500", 18) + "\u252C" + repeat("\u2500", 18) +
                       "\u252C" + repeat("\u2500", 25);
    EXPECT_EQ(h.main_row(8), " " + rule);
    EXPECT_EQ(h.main_row(9), std::string("           x ") + kBar + "              SIN " + kBar + "              COS " +
                                 kBar + "               TAN");
    // Row 10 holds only the bars. The ten data rows take rows 11 to 20, and row 21 stays empty.
    EXPECT_EQ(h.main_row(10), table_row("", "", "", ""));
    EXPECT_EQ(h.main_row(21), "");
    // The caret starts on the first cell of the A box: entry column 25 plus 1, row 4 plus 3.
    EXPECT_EQ(h.screen().cursor_column(), 26);
    EXPECT_EQ(h.screen().cursor_row(), 7);
    EXPECT_TRUE(h.screen().cursor_visible());
}

TEST(Trig, FreshTableOfTenRows) {
    Kvr3Harness h;
    run_trig(h);
    // With A, B and C all 1 and x from 15 in steps of 15, row 5 is x = 90, an odd multiple of 90,
    // so TAN reads UNDEFINED while COS is 0.000. Past that row COS and TAN turn negative.
    const char* expected[10][4] = {
        {"15.00", "0.259", "0.966", "0.268"},    {"30.00", "0.500", "0.866", "0.577"},
        {"45.00", "0.707", "0.707", "1.000"},    {"60.00", "0.866", "0.500", "1.732"},
        {"75.00", "0.966", "0.259", "3.732"},    {"90.00", "1.000", "0.000", "UNDEFINED"},
        {"105.00", "0.966", "-0.259", "-3.732"}, {"120.00", "0.866", "-0.500", "-1.732"},
        {"135.00", "0.707", "-0.707", "-1.000"}, {"150.00", "0.500", "-0.866", "-0.577"},
    };
    for (int i = 0; i < 10; ++i) {
        const char* const* e = expected[i];
        EXPECT_EQ(h.main_row(11 + i), table_row(e[0], e[1], e[2], e[3])) << "row " << i;
    }
}

TEST(Trig, WorkedCases) {
    // The argument is B·(x·π/180)^C. C = 0 makes it B radians whatever x is, so B = 2 gives sin 2
    // = 0.909 at x = 90, but x = 0 with C = 0 leaves every column UNDEFINED. A lone "-" or "."
    // reads as 0, and x = 999 + 9·999 = 9990 is 111 times 90, so its tangent is undefined.
    struct Case {
        const char* name;
        std::vector<const char*> fields;  // A, B, C, first x, increment
        int row;                          // table row 0 to 9
        row_cells expected;
    } cases[] = {
        {"zero power", {nullptr, nullptr, "0", "0"}, 0, {"0.00", "UNDEFINED", "UNDEFINED", "UNDEFINED"}},
        {"x zero, C one", {"3", nullptr, nullptr, "0"}, 0, {"0.00", "0.000", "3.000", "0.000"}},
        {"x zero, C one, A negative", {"-2.5", nullptr, nullptr, "0"}, 0, {"0.00", "-0.000", "-2.500", "-0.000"}},
        {"near the pole", {nullptr, nullptr, nullptr, "89"}, 0, {"89.00", "1.000", "0.017", "57.290"}},
        {"C zero: B in radians", {nullptr, "2", "0", "0", "30"}, 3, {"90.00", "0.909", "-0.416", "-2.185"}},
        {"C zero: x zero row", {nullptr, "2", "0", "0", "30"}, 0, {"0.00", "UNDEFINED", "UNDEFINED", "UNDEFINED"}},
        {"C two at 90", {nullptr, nullptr, "2", "90"}, 0, {"90.00", "0.624", "-0.781", "-0.799"}},
        {"signed cube", {nullptr, "2", "3", "-30"}, 0, {"-30.00", "-0.283", "0.959", "-0.295"}},
        {"A scales", {"-2", nullptr, nullptr, "30"}, 0, {"30.00", "-1.000", "-1.732", "-1.155"}},
        {"empty increment", {nullptr, nullptr, nullptr, nullptr, ""}, 9, {"15.00", "0.259", "0.966", "0.268"}},
        {"zero increment", {nullptr, nullptr, nullptr, nullptr, "0"}, 9, {"15.00", "0.259", "0.966", "0.268"}},
        {"falling x", {nullptr, nullptr, nullptr, "0", "-15"}, 9, {"-135.00", "-0.707", "-0.707", "1.000"}},
        {"minus alone is zero", {"-", nullptr, nullptr, nullptr, nullptr}, 0, {"15.00", "0.000", "0.000", "0.000"}},
        {"point alone is zero", {nullptr, nullptr, ".", nullptr}, 1, {"30.00", "0.841", "0.540", "1.557"}},
        {"widest x", {nullptr, nullptr, nullptr, "999", "999"}, 9, {"9990.00", "-1.000", "-0.000", "UNDEFINED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        // The field texts are typed before the page runs, so the table is drawn from them.
        type_fields(h, c.fields);
        run_trig(h);
        // Only the case's one row is compared, with each cell trimmed of padding.
        row_cells got = table_cells(h, c.row);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.sin, c.expected.sin);
        EXPECT_EQ(got.cos, c.expected.cos);
        EXPECT_EQ(got.tan, c.expected.tan);
    }
}

TEST(Trig, EmptyIncrementRepeatsTheFirstRow) {
    Kvr3Harness h;
    type_fields(h, {nullptr, nullptr, nullptr, "60", ""});
    run_trig(h);
    // An empty increment counts as 0, so every row repeats x = 60 and its values.
    for (int i = 1; i < 10; ++i) EXPECT_EQ(h.main_row(11 + i), h.main_row(11)) << i;
}

// Which table rows read "UNDEFINED" in the TAN column, and every other TAN
// cell a number of modest size.
TEST(Trig, RowsWithoutATangent) {
    // Rows run x = first + i·increment. With C = 1 a row lacks a tangent when B·x/90 is an odd
    // whole number: B = .3 with x = 300 + 600i gives 90 + 180i on every row, 87 + .6·5 reaches 90
    // exactly on row 5, and 89 + .1i never gets there. B = 0 and any C other than 1 give none.
    struct Case {
        const char* name;
        std::vector<const char*> fields;
        std::set<int> undefined_rows;
    } cases[] = {
        {"fresh table", {}, {5}},
        {"odd multiples of 90", {nullptr, nullptr, nullptr, "90", "90"}, {0, 2, 4, 6, 8}},
        {"negative x", {nullptr, nullptr, nullptr, "-90", "45"}, {0, 4, 8}},
        {"falling through -90", {nullptr, nullptr, nullptr, "0", "-45"}, {2, 6}},
        {"B negative", {nullptr, "-1", nullptr, "-90", "90"}, {0, 2, 4, 6, 8}},
        {"B two", {nullptr, "2", nullptr, "45", "45"}, {0, 2, 4, 6, 8}},
        {"B half", {nullptr, ".5", nullptr, "180", "90"}, {0, 4, 8}},
        {"B one and a half", {nullptr, "1.5", nullptr, "0", "30"}, {2, 6}},
        {"B three tenths", {nullptr, ".3", nullptr, "300", "600"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"B with three decimals", {nullptr, "1.25", nullptr, "72", "144"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"B zero", {nullptr, "0", nullptr, "90", "90"}, {}},
        {"decimal steps reach 90", {nullptr, nullptr, nullptr, "87", ".6"}, {5}},
        {"decimal steps pass near 90", {nullptr, nullptr, nullptr, "89", ".1"}, {}},
        {"C two", {nullptr, nullptr, "2", "90", "90"}, {}},
        {"C zero", {nullptr, nullptr, "0", "90", "90"}, {}},
        {"C nine", {nullptr, nullptr, "9", "90", "90"}, {}},
        {"A does not matter", {"-999", nullptr, nullptr, "-90", "180"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        type_fields(h, c.fields);
        run_trig(h);
        std::set<int> undefined;
        for (int i = 0; i < 10; ++i) {
            // Each cell must either read UNDEFINED or parse to its end as a number under 1e7 in
            // size, so a cell beside a pole shows neither stray text nor a huge value.
            std::string tan = table_cells(h, i).tan;
            if (tan == "UNDEFINED") {
                undefined.insert(i);
                continue;
            }
            char* end = nullptr;
            double v = std::strtod(tan.c_str(), &end);
            EXPECT_EQ(*end, '\0') << tan;
            EXPECT_LT(std::fabs(v), 1e7) << "row " << i << ": " << tan;
        }
        // The set of undefined rows must match exactly, with no missing or extra rows.
        EXPECT_EQ(undefined, c.undefined_rows);
    }
}

// The number a field text holds, scaled to a whole number of
// 10^-decimals units, read exactly from its digits ("-", "." and "" are 0).
std::int64_t exact(const std::string& text, int decimals) {
    // Digits before the point build the whole part, digits after it the fraction along with a
    // count of them, and a minus anywhere flips the sign.
    std::int64_t whole = 0, frac = 0;
    int frac_digits = 0;
    bool point = false, minus = false;
    for (char ch : text) {
        if (ch == '-')
            minus = true;
        else if (ch == '.')
            point = true;
        else if (!point)
            whole = whole * 10 + (ch - '0');
        else {
            frac = frac * 10 + (ch - '0');
            ++frac_digits;
        }
    }
    // Pads the fraction to the requested decimals: exact("1.25", 3) has frac 25 with 2 digits,
    // which becomes 250, and with scale 1000 gives 1250.
    for (; frac_digits < decimals; ++frac_digits) frac *= 10;
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    std::int64_t v = whole * scale + frac;
    // exact("-.75", 2) gives -75, and a text with no digits gives 0.
    return minus ? -v : v;
}

// Every text a three-character field can hold: an optional leading minus,
// at most one point, digits.
std::vector<std::string> three_character_texts() {
    // Builds each length from the texts of the previous length, so every output keeps both rules.
    // The output includes texts such as "-", "." and "-." that read as 0, but never the empty
    // text.
    std::vector<std::string> out;
    const std::string alphabet = "-0123456789.";
    std::vector<std::string> current{""};
    for (int length = 1; length <= 3; ++length) {
        std::vector<std::string> next;
        for (const std::string& s : current)
            for (char ch : alphabet) {
                // A minus may only open a text.
                if (ch == '-' && !s.empty()) continue;
                // A second point is skipped.
                if (ch == '.' && s.find('.') != std::string::npos) continue;
                next.push_back(s + ch);
            }
        out.insert(out.end(), next.begin(), next.end());
        current = next;
    }
    return out;
}

double read_lf(const std::string& text) {
    double v = 0;
    // When nothing converts, as for "", "-" or ".", v is set back to 0, which agrees with exact.
    if (std::sscanf(text.c_str(), "%lf", &v) != 1) v = 0;
    return v;
}

// Against exact decimal arithmetic: with C = 1 the tangent has no value
// exactly when B x / 90 is an odd whole number, and nowhere for other C.
TEST(Trig, TangentRuleMatchesExactArithmetic) {
    // B has up to three decimals and each increment and first x up to two, so B·x is a whole
    // number of 10^-5 units.
    const char* bs[] = {"1",   "-1",   "2",   ".5",   "1.5", ".3",   "1.25", "-.75", "9.99", ".001",
                        "4.5", "-2.7", "3.6", "-.09", "1.8", "9999", "-999", "0",    ".999", "7.2"};
    const char* increments[] = {"", "15", ".25", ".6", "-45", "1.5", ".01", "999", "-.9", "7.5", "-99", "30"};
    std::vector<std::string> firsts = three_character_texts();
    long undefined_count = 0;
    for (const char* b_text : bs) {
        double b = read_lf(b_text);
        // B is in thousandths and every x in hundredths, so their product p counts 10^-5 units,
        // and 90 is 9,000,000 of them.
        std::int64_t b_milli = exact(b_text, 3);
        for (const char* inc_text : increments) {
            double increment = read_lf(inc_text);
            std::int64_t inc_centi = exact(inc_text, 2);
            for (const std::string& first_text : firsts) {
                double first = read_lf(first_text);
                std::int64_t first_centi = exact(first_text, 2);
                for (int i = 0; i < 10; ++i) {
                    double x = i * increment + first;
                    // The integer mirror of x, at most about 1e6, times B at most about 1e7, stays
                    // near 1e13, well inside int64.
                    std::int64_t p = b_milli * (i * inc_centi + first_centi);
                    // For example, B = 1.5 and x = 60 give p = 1500 · 6000 = 9,000,000, quotient
                    // 1, odd, so a pole. x = 120 gives quotient 2, even, so no pole.
                    bool expected = p % 9000000 == 0 && (p / 9000000) % 2 != 0;
                    bool got = trig_tangent_undefined(b, 1, x);
                    // Stops the whole test at the first mismatch, so one wrong rule reports once
                    // instead of across thousands of combinations.
                    if (got != expected) {
                        ADD_FAILURE() << "B " << b_text << " first " << first_text << " inc " << inc_text << " row "
                                      << i;
                        return;
                    }
                    undefined_count += got;
                    // A row judged to have a tangent must not sit so near a pole that tan reaches
                    // 1e8.
                    if (!got && std::fabs(std::tan(b * (x * kPi / 180))) >= 1e8) {
                        ADD_FAILURE() << "huge tangent shown: B " << b_text << " x " << x;
                        return;
                    }
                    // With C of 0, 2 or 9, no x counts as a pole, whatever B is.
                    for (double c : {0.0, 2.0, 9.0})
                        if (trig_tangent_undefined(b, c, x)) {
                            ADD_FAILURE() << "C " << c << " B " << b_text << " x " << x;
                            return;
                        }
                }
            }
        }
    }
    // Ensures the rule was exercised: many of the combinations must really hit a pole.
    EXPECT_GT(undefined_count, 1000);
}

TEST(Trig, FieldEditing) {
    // Up and Down wrap round the five fields and Enter moves to the next. The first key on a field
    // replaces its initial text. A full field refuses more characters with a beep, and Backspace
    // at the start of x empties it yet still beeps. Lower-case x, letters and Esc are refused.
    struct Case {
        const char* name;
        std::vector<int> keys;
        const char* fields[5];
        int beeps;
        int cursor_column, cursor_row;  // screen cell
    } cases[] = {
        {"typing replaces the initial text", {'4'}, {"4", "1", "1", "15", "15"}, 0, 27, 7},
        {"C holds one character", {kEnter, kEnter, '2', '3'}, {"1", "1", "2", "15", "15"}, 1, 27, 9},
        {"x holds three characters", {kUp, kUp, '1', '2', '3', '4'}, {"1", "1", "1", "123", "15"}, 1, 69, 7},
        {"Up from A goes to the increment", {kUp}, {"1", "1", "1", "15", "15"}, 0, 66, 8},
        {"Down from the increment goes to A", {kUp, kDown}, {"1", "1", "1", "15", "15"}, 0, 26, 7},
        {"passing through keeps the texts", {kEnter, kEnter, kEnter, kEnter}, {"1", "1", "1", "15", "15"}, 0, 66, 8},
        {"backspace at the start empties", {kEnter, kEnter, kEnter, kBackspace}, {"1", "1", "1", "", "15"}, 1, 66, 7},
        {"lower-case x and letters refused", {'x', 'a', kEsc}, {"1", "1", "1", "15", "15"}, 3, 26, 7},
        {"minus after a digit refused", {'5', '-'}, {"5", "1", "1", "15", "15"}, 1, 27, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        // The keys are queued before the run, and the fields and caret are read from where the run
        // left them.
        for (int k : c.keys) h.keys.key(k);
        EXPECT_EQ(run_trig(h).keys.beeps, c.beeps);
        // trig_page holds the five field buffers in page order, A first.
        for (int i = 0; i < 5; ++i) EXPECT_STREQ(trig_page[i].buffer, c.fields[i]) << i;
        EXPECT_EQ(h.screen().cursor_column(), c.cursor_column);
        EXPECT_EQ(h.screen().cursor_row(), c.cursor_row);
    }
}

TEST(Trig, TypedValuesShowInTheTable) {
    Kvr3Harness h;
    h.keys.text("4");
    run_trig(h);
    // The typed 4 replaces the initial 1, and the four-cell box shows it padded.
    EXPECT_EQ(h.cells(7, 26, 29), "4   ");
    // Row 1 is x = 30, where A = 4 turns sin 30° = 0.5 into 2.000. Row 5 at x = 90 keeps its
    // undefined tangent, since A does not move the poles.
    EXPECT_EQ(table_cells(h, 1).sin, "2.000");
    EXPECT_EQ(table_cells(h, 5).tan, "UNDEFINED");
}

TEST(Trig, XLeavesAndEachVisitStartsAfresh) {
    Kvr3Harness h;
    // Sets A to 7 and B to 3, then upper-case X leaves the page.
    h.keys.keys({'7', kEnter, '3', 'X'});
    // The value -5 only marks whether trig's result was stored.
    int result = -5;
    EXPECT_EQ(h.run([&] { result = trig(); }), Harness::kReturned);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(h.screen().cursor_visible());
    // A second visit with no keys runs until they run out. Its fields are back at 1, 1, 1, 15, 15
    // and the table at the fresh first row, so the 7 and 3 typed earlier are not kept.
    EXPECT_EQ(h.run([] { trig(); }), Harness::kKeysRanOut);
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(trig_page[i].buffer, i < 3 ? "1" : "15") << i;
    EXPECT_EQ(table_cells(h, 0).sin, "0.259");
}

// The help text's 18 lines fill all 19 rows of the help window: the line of
// exactly 76 characters wraps and its own line end leaves an empty row.
TEST(Trig, HelpFillsTheWholeWindow) {
    const std::vector<std::string> lines = {
        " Solution of y = A [sin|cos|tan] Bx^C -",
        " ",
        " You are to enter the A,B and C values of the equation in the general form",
        " y = A [] Bx^C, where [] can be either sine,cosine or tangent trigonometric",
        " functions.  All angles are in degrees.",
        " ",
        " This module will calculate all three(sine,cosine and tangent) trig",
        " functions of the equation. For example, given y = 4 sin -3.4x^3,",
        " then A would be '4', B would be '-3.4' and C would be '3'. You are",
        " to enter each value as stated above in their respective fields.",
        " ",
        " The x value filed, is the starting x value that you want to start testing",
        " at. The Increment, is the step or difference in x values that you want to",
        " test at. For example given y = 4 sin -3.4x^3, solve for x in the range",
        " of 4 to 20, testing at every other x value. Then, the x value would be",
        " '4' and the increment would be '2'.",
        " You can move from one field to another by using the Up and Down arrow keys.",
        " To exit to the main menu, enter the letter \"X\" at any time, in any field.",
    };
    std::string joined;
    // Lines join with CR LF, with no line end after the last.
    for (std::size_t i = 0; i < lines.size(); ++i) joined += lines[i] + (i + 1 < lines.size() ? "\r\n" : "");
    EXPECT_EQ(std::string(trig_help), joined);

    Kvr3Harness h;
    h.keys.key(kF1);
    run_trig(h);
    std::vector<std::string> rows = lines;
    // Index 17 is where the extra empty row falls, right after the 76-character line about the
    // arrow keys.
    rows.insert(rows.begin() + 17, "");
    ASSERT_EQ(rows.size(), 19u);
    for (int i = 0; i < 19; ++i) {
        // Help rows are screen rows 5 to 23, columns 3 to 78, compared without trailing blanks.
        EXPECT_EQ(right_trimmed(h.cells(5 + i, 3, 78)), right_trimmed(rows[i])) << "help row " << i + 1;
    }
    // Screen row 4 carries the window's top border and title, and row 24 its bottom border with
    // the ESC prompt, from column 2 to column 79.
    EXPECT_EQ(h.cells(4, 2, 2), "\u2554");
    EXPECT_EQ(h.cells(4, 33, 45), " HELP WINDOW ");
    EXPECT_EQ(h.cells(24, 2, 17), "\u255A\u2550\u2561 ESC = Exit \u255E");
    EXPECT_EQ(h.cells(24, 79, 79), "\u255D");
}

TEST(Trig, HelpClosesOntoTheSameForm) {
    Kvr3Harness before;
    type_fields(before, {"2"});
    run_trig(before);
    Kvr3Harness after;
    type_fields(after, {"2"});
    // F1 then Esc must leave the same screen as never opening help, with A still 2.
    after.keys.keys({kF1, kEsc});
    run_trig(after);
    expect_same_screen(after, before, 4);
}

TEST(Trig, WidestValuesLeaveFrameAndTableIntact) {
    struct Case {
        const char* name;
        std::vector<const char*> fields;
    } cases[] = {
        {"largest fields", {"9999", "9999", "9", "999", "999"}},
        {"negative fields", {"-999", "-999", "9", "-99", "-99"}},
        // A TAN value that fills all 17 cells up to the right edge on every
        // row, the last one included.
        {"tangent filling its place", {"9999", "5905", "7", "320", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kvr3Harness h;
        type_fields(h, c.fields);
        run_trig(h);
        // Besides the frame helper, the fixed text, the rule, the x header and each row's three
        // bars must stay in place, and every TAN cell must hold something.
        expect_frame_intact(h);
        EXPECT_EQ(h.main_row(2), "    To Solve y = A [sin|cos|tan] (Bx^C) :");
        EXPECT_EQ(h.cells(7, 6, 22), "Enter The A Value");
        EXPECT_EQ(h.cells(11, 3, 15), repeat("\u2500", 12) + "\u252C");
        EXPECT_EQ(h.cells(12, 13, 15), std::string("x ") + kBar);
        for (int i = 0; i < 10; ++i) {
            for (int column : {14, 33, 52}) EXPECT_EQ(h.cells(14 + i, column + 1, column + 1), kBar) << i;
            EXPECT_NE(table_cells(h, i).tan, "") << i;
        }
        // Main-window row 21 under the x column stays blank, so no value spills below the table.
        EXPECT_EQ(h.cells(24, 3, 13), std::string(11, ' '));
    }

    // Runs the third case again and checks it to the exact characters. With an empty increment
    // every row is x = 320, so all ten rows show the same 17-character value on screen columns 63
    // to 79.
    Kvr3Harness h;
    type_fields(h, cases[2].fields);
    run_trig(h);
    // Worked out apart from the program, each step of its double-precision
    // evaluation rounded to the nearest double and pow and tan taken exactly
    // (2000-bit arithmetic): r = 320 pi / 180 = 5.585053606381854,
    // r^7 = 169508.47681680034, 5905 r^7 = 1000947555.603206 (just short of
    // a pole), tan = 256680957.5861685, times 9999: 17 characters.
    const std::string expected = "2566552894904.099";
    for (int i = 0; i < 10; ++i) EXPECT_EQ(h.cells(14 + i, 63, 79), expected) << i;
    // The value fills its row to the last cell without running on into the row after the table.
    EXPECT_EQ(h.main_row(21), "");
}

}  // namespace
