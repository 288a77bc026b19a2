// Polynomial derivatives: f(x) = Ax^5 + Bx^4 + Cx^3 + Dx^2 + Ex + F with its
// first and second derivatives, tabulated at six equally spaced values of x
// from a minimum and an increment. The table is redrawn after every change to
// any of the eight fields; Space empties the current field.
#include "kvr3/deriv.h"

#include <cstdio>
#include <iterator>

#include "kvr3/help_texts.h"
#include "kvr3/x_range.h"

namespace kvr3 {
namespace {

const char* const deriv_lst = kNumberKeys;

// The coefficients A to F; Minimum and Increment follow them on the page.
constexpr field_layout kDerivCoefficientFields[] = {
    {"Enter A", 5, 4, 20, 4, 4, ""},  {"Enter B", 5, 6, 20, 6, 4, ""},  {"Enter C", 5, 8, 20, 8, 4, ""},
    {"Enter D", 40, 4, 55, 4, 4, ""}, {"Enter E", 40, 6, 55, 6, 4, ""}, {"Enter F", 40, 8, 55, 8, 4, ""},
};
constexpr auto kDerivFields = join(kDerivCoefficientFields, x_range_fields(2));
constexpr int kMinimumField = static_cast<int>(std::size(kDerivCoefficientFields));
constexpr int kIncrementField = kMinimumField + 1;

#define RULE8 "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
#define COLUMN_LINES "        \xB3                       \xB3                     \xB3"

const fixed_text kDerivTemplate[] = {
    {5, 2, "For an Equation of the Form: f(x) = Ax^5 + Bx^4 + Cx^3 + Dx^2 + Ex + F"},
    // A rule one cell shorter than the other forms'.
    {2, 10, repeated_text<'\xC4', 75>.data()},
    // 8, tee, 23, tee, 21, tee, 20: the tees on columns 10, 34 and 56.
    {2, 12,
     RULE8 "\xC2" RULE8 RULE8 "\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
           "\xC2" RULE8 RULE8 "\xC4\xC4\xC4\xC4\xC4"
           "\xC2" RULE8 RULE8 "\xC4\xC4\xC4\xC4"},
    {2, 13, "      x \xB3                  f(x) \xB3               f'(x) \xB3              f''(x)"},
    {2, 14, COLUMN_LINES},
    {2, 15, COLUMN_LINES},
    {2, 16, COLUMN_LINES},
    {2, 17, COLUMN_LINES},
    {2, 18, COLUMN_LINES},
    {2, 19, COLUMN_LINES},
    {2, 20, COLUMN_LINES},
};

#undef RULE8
#undef COLUMN_LINES

// Horner's rule over coefficients indexed by power, highest power first.
double evaluate(const double* coefficients, int degree, double x) {
    double y = coefficients[degree];
    for (int p = degree - 1; p >= 0; --p) y = y * x + coefficients[p];
    return y;
}

field_buffer deriv_buffers[std::size(kDerivFields)];

}  // namespace

entry_field deriv_page[std::size(kDerivFields)];

namespace {

const form_spec kDerivForm{.page = deriv_page,
                           .buffers = deriv_buffers,
                           .layout = kDerivFields,
                           .texts = kDerivTemplate,
                           .allowed = deriv_lst,
                           .refresh = deriv_refresh_fields,
                           .own_keys = space_clears_field,
                           .help = deriv_help};

}  // namespace

void initialize_deriv_form() { build_page(kDerivForm); }
void draw_deriv_template() { draw_template(kDerivForm); }

void deriv_refresh_fields() {
    double f[6] = {0, 0, 0, 0, 0, 0};  // F, E, D, C, B, A: powers 0 to 5
    double f1[5] = {0, 0, 0, 0, 0};    // f'(x): powers 0 to 4
    double f2[4] = {0, 0, 0, 0};       // f''(x): powers 0 to 3

    draw_field_texts(deriv_page);

    // Fields 0 to 5 hold A to F, the coefficients of the powers 5 down to 0.
    for (int i = 0; i < 6; ++i) f[5 - i] = field_double(deriv_page[i]);
    for (int p = 0; p < 5; ++p) f1[p] = (p + 1) * f[p + 1];
    for (int p = 0; p < 4; ++p) f2[p] = (p + 1) * f1[p + 1];

    double minimum = field_double(deriv_page[kMinimumField]);
    double increment = field_double(deriv_page[kIncrementField]);

    for (int i = 0; i < 6; ++i) {
        double x = i * increment + minimum;
        int row = 15 + i;
        con::gotoxy(2, row);
        con::cprintf("%7.2f", x);
        con::gotoxy(12, row);
        con::cprintf("%21.2lf", evaluate(f, 5, x));
        con::gotoxy(35, row);
        con::cprintf("%20.2lf", evaluate(f1, 4, x));
        con::gotoxy(60, row);
        con::cprintf("%17.2lf", evaluate(f2, 3, x));
    }
}

int deriv() { return run_module(kDerivForm); }

}  // namespace kvr3
