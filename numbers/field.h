// The W:D number field of the utilities.
//
// field(x, w, d): fixed point with d decimals, right-aligned in w columns,
// wider when it needs more, never an exponent. A negative value keeps its
// minus sign when its digits round to zero ("-0.000"). The stored value is
// first taken to the real type's decimal precision, 11 significant digits,
// and that decimal is then rounded to d decimals; both roundings are exact
// and take halves away from zero. So W:D fields show at most 11 significant
// digits, every later position reads 0, and a value typed with up to 11
// digits rounds as the typed decimal would: 2.0005 and 4.0005 (stored a
// little below and above) show 2.001 and 4.001 in an 8:3 field, 1e20 prints
// as 100000000000000000000.000, not as its binary value
// 99999999999948619776, and 123456789012.345 (stored as 123456789012.375)
// prints as 123456789010.000.
#pragma once
#include <string>

#include "numbers/real.h"

namespace numbers {

// The W:D field (see above). decimals is taken in 0..18.
std::string field(Real x, int width, int decimals);

}  // namespace numbers
