// The three solvers of the data-file utility: their introductions, the
// formulas in their order of tests, and the result blocks on the screen and
// on the printer. Every value is a 6-byte real: expressions are evaluated in
// extended precision and rounded when assigned.
#include <cmath>
#include <string>

#include "console/console.h"
#include "kvr3data/kvr3data.h"
#include "numbers/field.h"

namespace kvr3data {
namespace {

using numbers::field;
using numbers::Real;

// Each solver is a static solver record that holds an introduction table and its line count, a
// heading, a format line, a value count and a block function, and it is handed to run_solver. The
// block reads its values from v and writes its results to the screen, and also to the printer when
// print is set. Each block runs its formulas in statement order, and a zero a stops QUAD and
// LINEAR before any formula runs. Given values and roots go through 8:3 fields; f(x) and the two
// derivatives go through the wider 10:3 field.
std::string f83(Real x) { return field(x, 8, 3); }
// Two columns wider than f83. It is used only for f(x) and the two derivative results.
std::string f103(Real x) { return field(x, 10, 3); }

// A line on the screen, and on the printer when printing.
void both(bool print, const std::string& text) {
    line(text);
    // Only lines sent through both() reach the printer. Lines written with line() alone stay on
    // the screen.
    if (print) con::printer_line(text);
}

// Empty printer lines.
void printer_blank(bool print, int n) {
    // With printing off no printer call is made, so callers can pass their print flag without
    // testing it.
    if (!print) return;
    for (int i = 0; i < n; ++i) con::printer_line();
}

void pause() {
    // The prompt has no line end, so the key is awaited on the same row.
    write("Press any key to continue.");
    wait_key();
}

// ---- QUAD: ax^2 + bx + c = 0 ----

void quad_block(const Real* v, bool print) {
    const Real a = v[0], b = v[1], c = v[2];
    // A zero a would divide by zero in both root formulas. The block reports it, adds two printer
    // blanks when printing and pauses at row 20, without showing the given values.
    if (a == 0) {
        both(print, "Cannot solve for this equation, because a = 0.");
        printer_blank(print, 2);
        con::gotoxy(1, 20);
        pause();
        return;
    }
    // Worked example: a = 1, b = -3, c = 2 gives d = 9 - 8 = 1, so the real branch yields r1 = (3
    // + 1) / 2 = 2 and r2 = (3 - 1) / 2 = 1.
    const Real d = b * b - (4 * a) * c;
    std::string l5, l6;
    if (d < 0) {
        // Example with a negative discriminant: a = 1, b = 2, c = 5 gives d = -16, re = -1 and im
        // = -4 / 2 = -2. The two lines join re and im with + and with -.
        const Real re = (-b) / (2 * a);
        const Real im = (-std::sqrt(std::fabs(d))) / (2 * a);
        l5 = "The two imaginary roots are " + f83(re) + " + " + f83(im) + "i";
        l6 = "and                         " + f83(re) + " - " + f83(im) + "i";
    } else {
        // On this branch d is not negative, so fabs leaves d unchanged.
        const Real r1 = (-b + std::sqrt(std::fabs(d))) / (2 * a);
        const Real r2 = (-b - std::sqrt(std::fabs(d))) / (2 * a);
        l5 = "The roots are " + f83(r1);
        l6 = "and           " + f83(r2);
    }
    // Both root lines are composed before anything is shown. The output order is then given
    // values, discriminant, root lines, and three printer blanks.
    both(print, "For a = " + f83(a));
    both(print, "For b = " + f83(b));
    both(print, "For c = " + f83(c));
    both(print, "The discriminant has a value of " + f83(d));
    both(print, l5);
    both(print, l6);
    printer_blank(print, 3);
    pause();
}

const char* const kQuadIntro[] = {
    "Quadratic Equations ",
    "",
    "The format of the data file should be as(on each line):",
    "   a b c (note that there should be a single space between each value)",
    " Using the general quadratic equation format of ax^2 + bx + c = 0",
    " The program will use the quadratic formula to solve for the two roots.",
    " Use the sample data file QUAD.DAT as an example.",
    "",
};

// ---- LINEAR: ay + d = mx + b ----

void linear_block(const Real* v, bool print) {
    // Five values are read in file order a d m x b. m enters the formulas and the slope lines but
    // is not among the given lines.
    const Real a = v[0], d = v[1], m = v[2], x = v[3], b = v[4];
    // The given lines are kept in an array so that the printer copy, sent after the results,
    // repeats them exactly.
    const std::string given[] = {"For a = " + f83(a), "For d = " + f83(d), "For x = " + f83(x), "For b = " + f83(b)};
    for (const std::string& text : given) line(text);
    line();
    // With a = 0 the block asks its question and returns. Nothing goes to the printer even when
    // printing, and no pause follows.
    if (a == 0) {
        line();
        write("Since a = 0, then are you implying that there is no y in the equation(y/n) ?");
        ask_yes_no();  // the answer changes nothing
        return;
    }
    // Solving ay + d = mx + b for y gives y = (mx + b - d) / a, computed as two quotients.
    // Example: a = 2, d = 1, m = 3, x = 4, b = 5 gives t = 4 and y = 6 + 2 = 8.
    const Real t = b - d;
    const Real y = (m * x) / a + t / a;
    // This is the same quotient as t / a. With the example values it is 4 / 2 = 2.
    const Real xi = (b - d) / a;
    const std::string results[] = {
        "The y value, with x = " + f83(x) + " would be " + f83(y),
        "The slope-intercept form of the line would be y = " + f83(m) + "x + " + f83(b),
        "The point at which the line intersects the x-axis, is " + f83(xi),
        "The slope of the line(m) is " + f83(m),
    };
    for (const std::string& text : results) line(text);
    line();
    // Unlike the other blocks, the printer copy is sent in one batch after the screen output. It
    // uses the same layout: given lines, blank, results, blank.
    if (print) {
        for (const std::string& text : given) con::printer_line(text);
        con::printer_line();
        for (const std::string& text : results) con::printer_line(text);
        con::printer_line();
    }
    pause();
}

const char* const kLinearIntro[] = {
    "Linear Equations ",
    "",
    "The format of the data file should be as(on each line):",
    "   a d m x b (note that there should be a single space between each value)",
    "The general equation, in modified slope-intercept form, is ay + d = mx + b",
    "You can test for any value of x and that value will be calculated.",
    "The program will use the slope-intercept form to solve for the x and y.",
    " Use the file LINE.DAT as an example.",
    "",
};

// ---- DERIV: f(x) = ax^5 + bx^4 + cx^3 + dx^2 + ex + f ----

void deriv_block(const Real* v, bool print) {
    // Seven values: the six coefficients, highest power first, then the point x.
    const Real a = v[0], b = v[1], c = v[2], d = v[3], e = v[4], f = v[5], x = v[6];
    both(print, "For a = " + f83(a));
    both(print, "For b = " + f83(b));
    both(print, "For c = " + f83(c));
    both(print, "For d = " + f83(d));
    both(print, "For e = " + f83(e));
    both(print, "For f = " + f83(f));
    both(print, "");

    // Each term is a product chain. Example: c = 1, all other coefficients 0, x = 2 gives fx = 8,
    // f1 = 3 * 4 = 12 and f2 = 6 * 2 = 12.
    const Real t1 = a * x * x * x * x * x;
    const Real t2 = b * x * x * x * x;
    const Real t3 = c * x * x * x;
    const Real t4 = d * x * x;
    const Real fx = t1 + t2 + t3 + t4 + e * x + f;
    both(print, "The f(x) would be " + f103(fx) + ", at x = " + f83(x));

    // The power rule applied term by term: ax^5 becomes 5ax^4, down to ex becoming e, while the
    // constant f drops out.
    const Real u1 = 5 * a * x * x * x * x;
    const Real u2 = 4 * b * x * x * x;
    const Real u3 = 3 * c * x * x;
    const Real u4 = 2 * d * x;
    const Real f1 = u1 + u2 + u3 + u4 + e;
    both(print, "Then the first derivative(f'(x)) would be " + f103(f1));
    // This blank line goes to the screen only.
    line();

    // Second derivative coefficients: 5*4 = 20, 4*3 = 12, 3*2 = 6 and 2*1 = 2. Both e and f drop
    // out.
    const Real w1 = 20 * a * x * x * x;
    const Real w2 = 12 * b * x * x;
    const Real w3 = 6 * c * x;
    const Real f2 = w1 + w2 + w3 + 2 * d;
    both(print, "Then the second derivative(f''(x)) would be " + f103(f2));
    printer_blank(print, 2);
    line();
    pause();
}

const char* const kDerivIntro[] = {
    "Solving for first and second derivatives of polynomials ",
    "",
    "The format of the data file should be as(on each line):",
    "a b c d e f x (note that there should be a single space between each value)",
    "The general equation, is ax^5 + bx^4 + cx^3 + dx^2 + ex + f",
    "You can test for any value of x and that value will be calculated.",
    "The program will use the power rule to calculate the derivatives.",
    "This rule can be stated as if f(x) = ax^b, then f'(x) = abx^(b-1)",
    "Use the sample data file DRIV.DAT as an example.",
    "",
};

// Gives an intro table's line count at compile time, empty strings included, so each count passed
// with a table always matches it.
template <std::size_t N>
constexpr int count(const char* const (&)[N]) {
    return static_cast<int>(N);
}

}  // namespace

void QUAD() {
    // Built on the first call and reused afterwards. The 3 matches the three values quad_block
    // reads from v.
    static const solver s{kQuadIntro,
                          count(kQuadIntro),
                          "Quadratic Equation solving, using the Quadratic formula.",
                          11,
                          true,
                          "In the general form of ax^2 + bx + c = 0",
                          3,
                          quad_block};
    run_solver(s);
}

void LINEAR() {
    // The 5 matches the five values linear_block reads from v.
    static const solver s{kLinearIntro,
                          count(kLinearIntro),
                          "Linear Equation solving, using the slope-intercept form of a line.",
                          11,
                          false,
                          "In the general form of ay + d = mx + b",
                          5,
                          linear_block};
    run_solver(s);
}

void DERIV() {
    // The 7 matches the seven values deriv_block reads, with x last.
    static const solver s{kDerivIntro,
                          count(kDerivIntro),
                          "First and second derivative solving, using the power rule.",
                          12,
                          false,
                          "In the general form of f(x) = ax^5 + bx^4 + cx^3 + dx^2 + ex + f",
                          7,
                          deriv_block};
    run_solver(s);
}

}  // namespace kvr3data
