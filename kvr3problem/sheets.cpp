// The fraction, linear-equation, quadratic-equation, base-conversion and
// word-problem sheets. The fraction and base sheets are fixed text; the
// others fill drawn values into fixed text, in 2:0 and 3:0 fields.
#include <string>

#include "console/console.h"
#include "kvr3problem/kvr3problem.h"
#include "numbers/field.h"

namespace kvr3problem {
namespace {

// A fixed problem of one or two printed lines.
struct fixed_problem {
    // Every sheet starts with sheet_title or HOLDON and then writes only to the printer. The fixed
    // sheets loop over tables of one- or two-line problems. The linear, quadratic and word sheets
    // put drawn values into fixed text in 2:0 or 3:0 fields; the linear and word sheets draw
    // before the notice, the quadratic sheet after it. In a fixed_problem, the second pointer
    // stays null when only one line is given, because aggregate initialization zero-fills the
    // rest.
    const char* lines[2];
};

// Ten problems, all one line except the last, which uses both lines.
const fixed_problem kFractionProblems[] = {
    {{"1. What is 1/2 + 3/4 ? "}},
    {{"2. What is the decimal equivalent of 1/4 ?"}},
    {{"3. What is 5/5 - 3/4 ? "}},
    {{"4. What is (4/7 + 3/9) - (1/6 + 4/8) ? "}},
    {{"5. What is 4/5 * 3/4 ?"}},
    {{"6. What is 9/11 - 2/3 ?"}},
    {{"7. What is the decimal equivalent of 7/8 ?"}},
    {{"8. What is 5/6 - 3/11 + 4/5 + (6/7 - 8/15) ?"}},
    {{"9. What is 4/5 - 9/67 + (42/124 - 321/1032) ?"}},
    {{"10. What is the common denominator for the fractions :", "     3/4, 2/8, 4/16 and 9/128 ? "}},
};

// Problem 9 is the only two-line entry here.
const fixed_problem kBaseProblems[] = {
    {{"1. Convert 45322 (Decimal) to an Octal equivalent."}},
    {{"2. Convert ACB(Hex) to a Binary equivalent, then to a Decimal equivalent."}},
    {{"3. What are the Decimal equivalents for A,B,C,D,E and F(Hex) ?"}},
    {{"4. Convert 1010100111011101(Binary) to an Decimal equivalent."}},
    {{"5. Convert 5ACBD4F(Hex) to an Octal value."}},
    {{"6. Convert 7453212(Octal) to its Hex equivalent."}},
    {{"7. Convert 010010010010(Binary) to a Octal equivalent."}},
    {{"8. Convert 4563421(Decimal) to its Binary equivalent, then to Octal."}},
    {{"9. Explain the four bases(Dec,Hex,Binary,Octal) and how to ", "   convert from one base to another base."}},
    {{"10. Convert F322ABDF(Hex) to a Decimal equivalent."}},
};

// The sheet's title and an empty line after the heading.
void sheet_title(const char* title) {
    // HOLDON shows the notice, waits and prints the common heading, so the title comes after that
    // heading.
    HOLDON();
    con::printer_line(title);
    con::printer_line();
}

// A fixed sheet: every problem followed by one empty line, the last by two.
template <std::size_t N>
void print_fixed_sheet(const char* title, const fixed_problem (&problems)[N]) {
    // Layout: title, blank, each problem's lines followed by one blank, then one extra blank after
    // the last problem.
    sheet_title(title);
    for (const fixed_problem& p : problems) {
        // Null second lines are skipped, so a one-line problem prints a single line.
        for (const char* text : p.lines)
            if (text) con::printer_line(text);
        con::printer_line();
    }
    con::printer_line();
}

// 2:0 fields serve values below 100, and 3:0 fields those up to 499.
std::string f2(numbers::Real x) { return numbers::field(x, 2, 0); }
std::string f3(numbers::Real x) { return numbers::field(x, 3, 0); }

void empty_lines(int n) {
    for (int i = 0; i < n; ++i) con::printer_line();
}

// Example: answer_line(39) is the 10-character label followed by 39 underscores, 49 characters in
// all.
std::string answer_line(int underscores) {
    return "answer(s):" + std::string(static_cast<std::size_t>(underscores), '_');
}

}  // namespace

void FRACPROB() { print_fixed_sheet("Problems using fractions", kFractionProblems); }

void BASE_CONV() { print_fixed_sheet("Decimal-Hex-Binary-Octal base conversion problems", kBaseProblems); }

void LINEPROB() {
    // Four draws in the order p, q, r, s, all before the notice: p from 0 to 99, q 0 to 4, r 0 to
    // 49, s 0 to 24.
    numbers::Real p = random_below(100);
    numbers::Real q = random_below(5);
    numbers::Real r = random_below(50);
    numbers::Real s = random_below(25);
    sheet_title("Linear Equation problems");
    // The minus sign is part of the text, so r always prints as subtracted.
    con::printer_line("1. Given y = " + f2(q) + "x - " + f2(r) + ", find the value of y at x = 5, x = 3.2 ");
    empty_lines(1);
    // p, which can reach 99, is printed in a 3:0 field here and in problem 3.
    con::printer_line("2. Given 3.2y - 8.2 = 1.21x + " + f3(p) + ", what is the final equation when");
    con::printer_line("   evaluated in the slop-intercept form(ie. y = mx + b) ?");
    empty_lines(1);
    con::printer_line("3. Given " + f3(p) + "y = " + f2(s) + "x + " + f2(r) + " what is the value of y at x = 3.22 ?");
    // Three blank lines close the sheet.
    empty_lines(3);
}

void QUADPROB() {
    // The notice and heading come first, then four draws in the order a, b, k, m.
    HOLDON();
    numbers::Real a = random_below(10);
    numbers::Real b = random_below(50);
    numbers::Real k = random_below(5);
    numbers::Real m = random_below(25);
    con::printer_line("Quadratic Equation problems");
    con::printer_line();
    con::printer_line("1. Given the values of A = " + f2(a) + " B = " + f2(b) + " and C = 4.5, find ");
    con::printer_line("   the roots of the equation, using the Quadratic Formula.");
    empty_lines(2);
    // a appears twice, as A in problem 1 and as the x coefficient here, so both problems share one
    // value.
    con::printer_line("2. Given " + f2(m) + "x^2 - " + f2(a) + "x + 3.1, find the roots of the equation.");
    empty_lines(2);
    con::printer_line("3. Given 2.1x^2 - " + f2(k) + " find the roots of the equation.");
    empty_lines(2);
}

void WORD_PROBLEMS() {
    numbers::Real j, t, s, u;
    // A zero in any of the four, the unprinted u included, discards all four.
    do {
        j = random_below(100);
        t = random_below(500);
        s = random_below(500);
        u = random_below(500);
    } while (!(j > 0 && t > 0 && s > 0 && u > 0));
    sheet_title("Word problems");

    con::printer_line("Problem # 1:");
    // t is used in problems 1 and 2, so Tom's marbles and Fred's apples are the same number.
    con::printer_line("Johnny has " + f3(j) + " marbles and Tom has " + f3(t) + " marbles.");
    con::printer_line("If Johnny were to give Tom one-half of the marbles he has, how");
    con::printer_line("many marbles would Tom get ? How many marbles would Johnny have ");
    con::printer_line("left ? How about Tom ? ");
    con::printer_line(answer_line(39));
    empty_lines(2);

    con::printer_line("Problem # 2:");
    con::printer_line("Fred lives on an apple farm and has harvested(picked) " + f3(t));
    con::printer_line("apples. If Fred were to eat two of these apples, throw away ");
    con::printer_line("at least half of his apples, because they were rotten and then");
    con::printer_line("give Elliot, his best friend, one-third of what was left, how");
    con::printer_line("many apples did Elliot get ? How many apples did Fred finally");
    con::printer_line("end up with ?");
    con::printer_line(answer_line(39));
    empty_lines(2);

    con::printer_line("Problem # 3:");
    con::printer_line("Sue has a very interesting collection of coins from around the");
    con::printer_line("world. She has " + f3(s) + " coins, to be exact !");
    con::printer_line("Now Sue wants to sell half of her coins to Joe, a local coin");
    con::printer_line("collector. Joe has told Sue that he will pay an average price of");
    con::printer_line("34.5 cents for each coin, with a maximum total payment to Sue of");
    con::printer_line("$18.50. Will Sue meet this criteria with her coins ? What is the");
    con::printer_line("total price of her collection, based on 34.5 cents per coin ? ");
    // The last answer line has 38 underscores, and no blank lines follow it.
    con::printer_line(answer_line(38));
}

}  // namespace kvr3problem
