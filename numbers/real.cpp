// The real type's rounding and the run-time error.
#include "numbers/real.h"

#include <cmath>
#include <cstdio>

namespace numbers {

RuntimeError::RuntimeError(int number) : number_(number) {
    std::snprintf(text_, sizeof text_, "Runtime error %d at 0000:0000.", number);
}

long double to_real(long double x) {
    if (x == 0) return 0.0L;  // also turns -0 into +0
    if (std::isnan(x) || std::isinf(x)) throw RuntimeError(kFloatingPointOverflow);
    int e = 0;
    long double m = std::frexp(x, &e);  // |m| in [0.5, 1)
    long double r = std::ldexp(std::round(std::ldexp(m, 40)), e - 40);
    long double a = std::fabs(r);
    if (a < kRealMin) return 0.0L;
    if (a > kRealMax) throw RuntimeError(kFloatingPointOverflow);
    return r;
}

}  // namespace numbers
