// Chain-rule module: the power rule it evaluates with, beside the
// declarations every module shares in kvr3.h.
#pragma once

#include "kvr3/kvr3.h"

// The characters that may be typed into a chain-rule field.
extern const char* const chain_lst;

// base raised to exponent: power(0, 0) is 1, power(0, e) is 0 for every other
// e, a negative exponent gives the reciprocal of the positive power, and a
// negative base with an exponent that is not whole has no real value (NaN).
double power(double base, double exponent);
