// The quadratic module: the template and the results for worked examples.
#include <gtest/gtest.h>

#include <cstring>

#include "kvr3/kvr3.h"
#include "tests/harness.h"

namespace {

using namespace con;

// Types the three coefficients (each followed by Enter) into a fresh form.
Harness& solve(Harness& h, const char* a, const char* b, const char* c) {
    paint_borders();
    for (const char* v : {a, b, c}) {
        h.keys.text(v);
        h.keys.key(kEnter);
    }
    h.run([] { quad(); });
    return h;
}

std::string mrow(const Harness& h, int row) { return h.main_row(row); }

TEST(Quad, FreshFormShowsTemplateAndAIsZero) {
    Harness h;
    paint_borders();
    h.run([] { quad(); });
    EXPECT_EQ(mrow(h, 3), "    Given An Equation In Ax\u00B2+Bx+C form :");
    EXPECT_EQ(h.cells(8, 6, 22), "Enter The A Value");
    EXPECT_EQ(h.cells(8, 26, 31), "      ");
    for (int c = 26; c <= 31; ++c) EXPECT_EQ(h.attr(c, 8), 0x70);
    EXPECT_EQ(h.attr(32, 8), 0x07);
    EXPECT_EQ(h.cells(8, 41, 70), "The discriminant is  0.00     ");
    EXPECT_EQ(h.cells(9, 41, 60), "Which is            ");
    EXPECT_EQ(h.cells(10, 41, 60), "Which yields 2      ");
    EXPECT_EQ(h.cells(11, 41, 72), "But A is 0 so x cannot be found.");
    EXPECT_EQ(mrow(h, 10), std::string(25, ' ') + "    -B \u00B1 \u221A(B\u00B2-4AC)");
    EXPECT_EQ(mrow(h, 11), std::string(19, ' ') + "Using x = \u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500, we arrive at:");
    EXPECT_EQ(mrow(h, 12), std::string(25, ' ') + "          2A");
    EXPECT_EQ(h.screen().cursor_column(), 26);
    EXPECT_EQ(h.screen().cursor_row(), 8);
}

TEST(Quad, WorkedExamples) {
    struct Case {
        const char *a, *b, *c;
        const char* d;
        const char* kind;
        const char* solutions;
        const char* row14;
        const char* row15;
    } cases[] = {
        {"1", "-3", "2", "1.00", "POSITIVE", "REAL solutions.", "x = 2.0000, and", "x = 1.0000"},
        {"1", "2", "5", "-16.00", "NEGATIVE", "IMAGINARY solutions.", "x = -1.0000 + 2.0000i, and", "x = -1.0000 - 2.0000i"},
        {"1", "2", "1", "0.00", "POSITIVE", "REAL solutions.", "x = -1.0000, and", "x = -1.0000"},
        {"-1", "0", "-4", "-16.00", "NEGATIVE", "IMAGINARY solutions.", "x = 0.0000 + -2.0000i, and", "x = 0.0000 - -2.0000i"},
        {"2", "-", "-8", "64.00", "POSITIVE", "REAL solutions.", "x = 2.0000, and", "x = -2.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
        Harness h;
        solve(h, c.a, c.b, c.c);
        EXPECT_EQ(h.cells(8, 62, 79), c.d + std::string(18 - std::strlen(c.d), ' '));
        EXPECT_EQ(h.cells(8, 62, 61 + static_cast<int>(std::strlen(c.d))), c.d);
        EXPECT_EQ(h.cells(9, 50, 49 + static_cast<int>(std::strlen(c.kind))), c.kind);
        EXPECT_EQ(h.cells(10, 56, 55 + static_cast<int>(std::strlen(c.solutions))), c.solutions);
        EXPECT_EQ(h.cells(11, 41, 79), std::string(39, ' '));
        EXPECT_EQ(mrow(h, 14), std::string(25, ' ') + c.row14);
        EXPECT_EQ(mrow(h, 15), std::string(25, ' ') + c.row15);
    }
}

TEST(Quad, ClearingAKeepsTheClassificationAndClearsTheRoots) {
    Harness h;
    paint_borders();
    h.keys.keys({'1', kEnter, '2', kEnter, '5', kEnter, kBackspace});
    h.run([] { quad(); });
    EXPECT_EQ(h.cells(9, 50, 57), "NEGATIVE");
    EXPECT_EQ(h.cells(10, 56, 75), "IMAGINARY solutions.");
    EXPECT_EQ(h.cells(11, 41, 72), "But A is 0 so x cannot be found.");
    EXPECT_EQ(h.cells(17, 2, 79), std::string(78, ' '));
    EXPECT_EQ(h.cells(18, 2, 79), std::string(78, ' '));
    EXPECT_EQ(h.cells(8, 62, 66), "4.00 ");  // A empty: D = 2*2 - 0
}

TEST(Quad, WideNumbersStayInsideTheFrame) {
    Harness h;
    solve(h, ".00001", "999999", "-99999");
    EXPECT_EQ(h.cells(25, 1, 1), "\u255A");
    for (int r = 4; r <= 24; ++r) EXPECT_EQ(h.cells(r, 1, 1), "\u2551") << r;
}

}  // namespace
