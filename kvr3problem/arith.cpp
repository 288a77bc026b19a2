// The addition, subtraction and multiplication drill sheets: twelve drawn
// operands, ten problems built from them in fixed pairs, printed in 3:0
// fields after fixed texts.
#include <string>

#include "console/console.h"
#include "kvr3problem/kvr3problem.h"
#include "numbers/field.h"

namespace kvr3problem {
namespace {

// Each sheet draws twelve operands from the shared random source, each below its own bound. It
// then prints a title and ten problems, each naming two of the twelve operands by number, so one
// operand can appear in several problems. The draws come before HOLDON, so the values are fixed
// before the notice and its delay. Every call consumes exactly twelve draws.
constexpr int kOperands = 12;
constexpr int kProblems = 10;

// One problem line: label, operand k[first], joining text, operand k[second]
// (operands numbered from 1).
struct pair_problem {
    const char* label;
    int first;
    const char* join;
    int second;
};

struct arith_sheet {
    const char* title;
    int bounds[kOperands];  // each operand is drawn from 0 to bound - 1
    pair_problem problems[kProblems];
};

const arith_sheet kAddition = {
    "Addition problems",
    {100, 100, 200, 100, 500, 100, 100, 100, 100, 100, 100, 100},
    {
        {"1. Add ", 1, " and ", 2},
        {"2. Add ", 3, " and ", 4},
        {"3. Add ", 5, " and ", 6},
        {"4. Add ", 7, " and ", 8},
        {"5. Add ", 9, " and ", 10},
        {"6. Add ", 11, " and ", 12},
        {"7. Add ", 2, " and -", 3},
        {"8. Add -", 6, " and ", 5},
        {"9. Add ", 4, " and ", 11},
        {"10. Add ", 7, " and ", 1},
    },
};

const arith_sheet kSubtraction = {
    "Subtraction problems",
    {100, 100, 200, 100, 500, 100, 100, 100, 100, 100, 100, 100},
    {
        {"1. Subtract ", 1, " and ", 2},
        {"2. Subtract ", 3, " and ", 4},
        {"3. Subtract ", 5, " and ", 6},
        {"4. Subtract ", 7, " and ", 8},
        {"5. Subtract ", 9, " and ", 10},
        {"6. Subtract ", 11, " and ", 12},
        {"7. Subtract ", 2, " and -", 3},
        {"8. Subtract ", 6, " and ", 7},
        {"9. Subtract ", 4, " and ", 11},
        {"10. Subtract ", 7, " and ", 1},
    },
};

const arith_sheet kMultiplication = {
    "Multiplication problems",
    {10, 100, 200, 10, 500, 100, 10, 10, 100, 100, 10, 10},
    {
        {"1. Multiply", 1, " and ", 2},
        {"2. Multiply ", 3, " and ", 4},
        {"3. Multiply ", 5, " and ", 6},
        {"4. Multiply ", 7, " and ", 8},
        {"5. Multiply ", 9, " and ", 10},
        {"6. Multiply ", 11, " and ", 12},
        {"7. Multiply ", 2, " and -", 3},
        {"8. Multiply ", 6, " and ", 5},
        {"9. Multiply ", 4, " and ", 11},
        {"10. Multiply ", 7, " and ", 1},
    },
};

// Draws the operands, then prints the sheet.
void print_arith_sheet(const arith_sheet& sheet) {
    // Index 0 stays unused so that k[1] to k[12] line up with the operand numbers in the tables.
    numbers::Real k[kOperands + 1];
    // Operand i takes the i-th draw. On the multiplication sheet most bounds are 10, giving
    // factors from 0 to 9.
    for (int i = 1; i <= kOperands; ++i) k[i] = random_below(sheet.bounds[i - 1]);
    HOLDON();
    con::printer_line(sheet.title);
    con::printer_line();
    for (const pair_problem& p : sheet.problems) {
        // No operand exceeds 499, so each fits its 3:0 field. Every problem line is followed by
        // one blank line.
        con::printer_line(std::string(p.label) + numbers::field(k[p.first], 3, 0) + p.join +
                          numbers::field(k[p.second], 3, 0));
        con::printer_line();
    }
    con::printer_line();
}

}  // namespace

// Each sheet costs twelve draws, so the values a sheet gets depend on every draw made earlier in
// the run.
void ADDPROB() { print_arith_sheet(kAddition); }
void SUBPROB() { print_arith_sheet(kSubtraction); }
void MULTPROB() { print_arith_sheet(kMultiplication); }

}  // namespace kvr3problem
