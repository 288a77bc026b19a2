// Chain rule: f(x) = A (Bx^C + Dx^E + F)^G and its derivative at two values
// of x, with the power rule it evaluates by.
#pragma once
#include "kvr3/form.h"

namespace kvr3 {

extern entry_field chain_page[];
void initialize_chain_form();
void draw_chain_template();
void chain_refresh_fields();
// The module's main function, the action of its menu entry: runs the form
// until X and returns 0.
int chain();

// The characters that may be typed into a chain-rule field.
extern const char* const chain_lst;

// base raised to exponent: power(0, 0) is 1, power(0, e) is 0 for every other
// e, a negative exponent gives the reciprocal of the positive power, and a
// negative base with an exponent that is not whole has no real value (NaN).
double power(double base, double exponent);

}  // namespace kvr3
