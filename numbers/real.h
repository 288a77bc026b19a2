// The utilities' real type (a 6-byte real) and the run-time errors that the
// numbers raise.
//
// A value of the real type has a 40-bit mantissa (39 stored bits and the
// hidden bit, about 11 to 12 significant digits) and a binary exponent.
// Every assignment rounds to it (to nearest, ties away from zero); a
// magnitude below 2^-128 (about 2.94e-39) becomes 0, zero never carries a
// minus sign, and a magnitude above (2 - 2^-39) * 2^126 (about 1.7e38) raises
// run-time error 205. Arithmetic between reals is done in long double
// (extended precision) and rounded only when the result is assigned to a Real:
//     Real d = b * b - (4 * a) * c;   // one rounding, at the assignment
// to_real(x) is the same rounding as a plain function.
//
// Run-time errors
//   The numbers know nothing of the screen: a malformed number (106) or a
//   value out of the real type's range (205) is thrown as a RuntimeError.
//   The programs that use the numbers catch it and end with the report
//   (what() at the cursor, then exit status number).
#pragma once
#include <exception>

namespace numbers {

// Run-time error numbers, as the run-time error report gives them.
inline constexpr int kInvalidNumericFormat = 106;
inline constexpr int kFloatingPointOverflow = 205;

// A run-time error: its number, and what() the report's text,
// "Runtime error N at 0000:0000." (no line end).
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number);
    const char* what() const noexcept override { return text_; }
    int number() const { return number_; }

private:
    int number_;
    char text_[48];
};

// Largest and smallest magnitudes of the real type.
inline constexpr long double kRealMax = 0x1.fffffffffep+126L;  // (2 - 2^-39) * 2^126
inline constexpr long double kRealMin = 0x1p-128L;             // 2^-128

// Rounds an extended value to the real type (see above); raises error 205
// when it is too large (or not a number at all).
long double to_real(long double x);

// A variable of the real type: holds only values that to_real produced.
// It converts to long double freely, so expressions of reals are evaluated
// in extended precision; constructing or assigning one rounds.
struct Real {
    long double v = 0;
    Real() = default;
    Real(long double x) : v(to_real(x)) {}      // NOLINT: implicit on purpose
    operator long double() const { return v; }  // NOLINT
    Real& operator+=(long double x) { return *this = v + x; }
    Real& operator-=(long double x) { return *this = v - x; }
    Real& operator*=(long double x) { return *this = v * x; }
    Real& operator/=(long double x) { return *this = v / x; }
};

}  // namespace numbers
