// The W:D field: the stored real as an exact decimal, rounded twice.
#include "numbers/field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace numbers {
namespace {

// The real type's decimal precision: a field first takes the stored value to
// this many significant digits. A real's 40-bit mantissa is off by at most
// 2^-40 of its value, well under half a unit of the 11th digit (at least
// 5e-12 of the value), so every decimal of up to 11 significant digits comes
// back from its real exactly, and equal-looking decimals round alike (2.0005
// and 4.0005 both to 3 decimals end in 1). At 12 digits the binary error
// would show: 1e20 is stored as 99999999999948619776, and 9.99999999998 and
// 9.99999999999 are one and the same real.
constexpr int kShownDigits = 11;

// A real's magnitude as an exact decimal: digits * 10^exponent, the digits
// without leading zeros ("0" for zero).
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The exact decimal value of a real's magnitude M * 2^E (M < 2^40). Every
// binary fraction has a finite decimal expansion: for E < 0 it is
// M * 5^-E * 10^E. The integer is built in base 10^9 limbs (at most about
// 130 digits for the smallest reals).
Decimal exact_decimal(long double ax) {
    Decimal d;
    if (ax == 0) {
        d.digits = "0";
        return d;
    }
    int e = 0;
    long double m = std::frexp(ax, &e);
    auto M = static_cast<std::uint64_t>(std::ldexp(m, 40));
    int E = e - 40;
    constexpr std::uint64_t kLimb = 1000000000;
    std::vector<std::uint64_t> limbs;  // least significant first
    for (std::uint64_t v = M; v != 0; v /= kLimb) limbs.push_back(v % kLimb);
    auto multiply = [&limbs](std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs) {
            std::uint64_t p = limb * factor + carry;  // < 10^9 * 2^29 + carry: fits
            limb = p % kLimb;
            carry = p / kLimb;
        }
        for (; carry != 0; carry /= kLimb) limbs.push_back(carry % kLimb);
    };
    // Powers in steps small enough that a limb times the factor fits 64 bits.
    const int base = E >= 0 ? 2 : 5;
    const int step = E >= 0 ? 29 : 12;  // 2^29 and 5^12 are below 2^30
    for (int left = E >= 0 ? E : -E; left > 0; left -= step) {
        std::uint64_t factor = 1;
        for (int i = 0; i < std::min(left, step); ++i) factor *= static_cast<std::uint64_t>(base);
        multiply(factor);
    }
    d.digits = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        std::string part = std::to_string(limbs[i]);
        d.digits.append(9 - part.size(), '0');
        d.digits += part;
    }
    d.exponent = E >= 0 ? 0 : E;
    return d;
}

// Rounds d to a multiple of 10^at, halves away from zero. Nothing changes
// when d has no digit below that place.
void round_at(Decimal& d, int at) {
    if (at <= d.exponent) return;
    const auto drop = static_cast<std::size_t>(at - d.exponent);
    const std::size_t n = d.digits.size();
    d.exponent = at;
    if (drop > n) {  // below a tenth of the unit: rounds to 0
        d.digits = "0";
        return;
    }
    const bool up = d.digits[n - drop] >= '5';  // the first dropped digit decides
    d.digits.resize(n - drop);
    if (d.digits.empty()) d.digits = "0";
    if (!up) return;
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i == 0)
        d.digits.insert(0, 1, '1');
    else
        ++d.digits[i - 1];
}

}  // namespace

std::string field(Real x, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;
    Decimal v = exact_decimal(std::fabs(x.v));
    // First the type's precision, then the field's decimals: two roundings,
    // each of an exact decimal.
    const int leading = v.exponent + static_cast<int>(v.digits.size()) - 1;  // power of the first digit
    round_at(v, leading - (kShownDigits - 1));
    round_at(v, -decimals);
    // Whole numbers and short fractions: zeros down to the last decimal.
    if (v.exponent > -decimals) {
        if (v.digits != "0") v.digits.append(static_cast<std::size_t>(v.exponent + decimals), '0');
        v.exponent = -decimals;
    }
    auto k = static_cast<std::size_t>(decimals);
    std::string& digits = v.digits;
    if (digits.size() <= k) digits.insert(0, k + 1 - digits.size(), '0');
    std::string out;
    if (x.v < 0) out += '-';
    out.append(digits, 0, digits.size() - k);
    if (k > 0) {
        out += '.';
        out.append(digits, digits.size() - k, k);
    }
    if (static_cast<int>(out.size()) < width) out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
    return out;
}

}  // namespace numbers
