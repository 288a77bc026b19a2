// Polynomial derivatives: f(x) = Ax^5 + Bx^4 + Cx^3 + Dx^2 + Ex + F with its
// first and second derivatives, tabulated at six equally spaced values of x
// from a minimum and an increment. The table is redrawn after every change to
// any of the eight fields; Space empties the current field.
#include "kvr3/deriv.h"

#include <cstdio>

#include "kvr3/frame.h"
#include "kvr3/help.h"
#include "kvr3/help_texts.h"

namespace kvr3 {

entry_field deriv_page[8];

namespace {

char deriv_buffers[8][40];

const char* const deriv_lst = "-0123456789.";

const field_layout kDerivFields[8] = {
    {"Enter A", 5, 4, 20, 4, 4, ""},
    {"Enter B", 5, 6, 20, 6, 4, ""},
    {"Enter C", 5, 8, 20, 8, 4, ""},
    {"Enter D", 40, 4, 55, 4, 4, ""},
    {"Enter E", 40, 6, 55, 6, 4, ""},
    {"Enter F", 40, 8, 55, 8, 4, ""},
    {"Minimum Value", 5, 11, 25, 11, 2, "1"},
    {"Increment Value", 45, 11, 65, 11, 2, "1"},
};

#define RULE8 "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
#define COLUMN_LINES "        \xB3                       \xB3                     \xB3"

const fixed_text kDerivTemplate[] = {
    {5, 2, "For an Equation of the Form: f(x) = Ax^5 + Bx^4 + Cx^3 + Dx^2 + Ex + F"},
    // 75 rule characters.
    {2, 10, RULE8 RULE8 RULE8 RULE8 RULE8 RULE8 RULE8 RULE8 RULE8 "\xC4\xC4\xC4"},
    // 8, tee, 23, tee, 21, tee, 20: the tees on columns 10, 34 and 56.
    {2, 12, RULE8 "\xC2" RULE8 RULE8 "\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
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

bool deriv_extra_key(int key, form_state& s);

const form_spec kDerivSpec{deriv_page, 8, deriv_lst, deriv_refresh_fields, deriv_extra_key};

// Space empties the current field and starts its editing afresh.
bool deriv_extra_key(int key, form_state& s) {
    if (key != con::kSpace) return false;
    deriv_page[s.field].buffer[0] = '\0';
    deriv_refresh_fields();
    form_field_reset(kDerivSpec, s);
    return true;
}

}  // namespace

void initialize_deriv_form() {
    build_page(deriv_page, kDerivFields, 8, deriv_buffers);
}

void draw_deriv_template() {
    con::clrscr();
    do_page(deriv_page, 8);
    for (const fixed_text& t : kDerivTemplate) {
        con::gotoxy(t.column, t.row);
        con::cputs(t.text);
    }
}

void deriv_refresh_fields() {
    double f[6] = {0, 0, 0, 0, 0, 0};   // F, E, D, C, B, A: powers 0 to 5
    double f1[5] = {0, 0, 0, 0, 0};     // f'(x): powers 0 to 4
    double f2[4] = {0, 0, 0, 0};        // f''(x): powers 0 to 3

    draw_field_texts(deriv_page);

    // Fields 0 to 5 hold A to F, the coefficients of the powers 5 down to 0.
    for (int i = 0; i < 6; ++i) f[5 - i] = field_double(deriv_page[i]);
    for (int p = 0; p < 5; ++p) f1[p] = (p + 1) * f[p + 1];
    for (int p = 0; p < 4; ++p) f2[p] = (p + 1) * f1[p + 1];

    double minimum = field_double(deriv_page[6]);
    double increment = field_double(deriv_page[7]);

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

int deriv() {
    help_text = deriv_help;
    activate_main_window();
    initialize_deriv_form();
    draw_deriv_template();
    deriv_refresh_fields();
    return run_form(kDerivSpec);
}

}  // namespace kvr3
