// The utilities' numbers, shared by kvr3data and kvr3problem: the 6-byte real
// type, the W:D number field, the reader of number tokens (data files and
// typed text) and the run-time error report that ends the program.
//
// The real type
//   A value of the 6-byte real type: a 40-bit mantissa (39 stored bits
//   and the hidden bit, about 11 to 12 significant digits) and a binary
//   exponent. Every assignment rounds to it (to nearest, ties away from zero);
//   a magnitude below 2^-128 (about 2.94e-39) becomes 0, zero never carries a
//   minus sign, and a magnitude above (2 - 2^-39) * 2^126 (about 1.7e38) ends
//   the program with run-time error 205. Arithmetic between reals is done in
//   long double (extended precision) and rounded only when the result is
//   assigned to a Real:
//       Real d = b * b - (4 * a) * c;   // one rounding, at the assignment
//   to_real(x) is the same rounding as a plain function.
//
// The W:D field
//   field(x, w, d): fixed point with d decimals, right-aligned in w columns,
//   wider when it needs more, never an exponent. A negative value keeps its
//   minus sign when its digits round to zero ("-0.000"). The stored value is
//   first taken to the type's decimal precision, 11 significant digits, and
//   that decimal is then rounded to d decimals; both roundings are exact and
//   take halves away from zero. So W:D fields show at most 11 significant
//   digits, every later position reads 0, and a value typed with up to 11
//   digits rounds as the typed decimal would: 2.0005 and 4.0005 (stored a
//   little below and above) show 2.001 and 4.001 in an 8:3 field, 1e20
//   prints as 100000000000000000000.000, not as its binary value
//   99999999999948619776, and 123456789012.345 (stored as 123456789012.375)
//   prints as 123456789010.000.
//
// The token reader
//   Separators are the codes 0 to 32 except 26; Ctrl-Z (26) ends the data as
//   the end of the file does. A number is [+|-] digits [. digits] or
//   [+|-] . digits, at least one digit in all ("5." and ".5" are numbers),
//   then optionally e|E [+|-] digits. Anything else up to the next separator
//   ends the program with run-time error 106; a value too large for the real
//   type ends it with 205. A value asked for when only separators remain
//   before the end of the data is 0. The reader streams: a file of any size is
//   read through a fixed buffer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace util {

// Run-time error numbers, as the run-time error report gives them.
inline constexpr int kInvalidNumericFormat = 106;
inline constexpr int kFloatingPointOverflow = 205;

// Largest and smallest magnitudes of the real type.
inline constexpr long double kRealMax = 0x1.fffffffffep+126L;  // (2 - 2^-39) * 2^126
inline constexpr long double kRealMin = 0x1p-128L;             // 2^-128

// Writes "Runtime error N at 0000:0000." and a line end at the cursor (window
// output) and ends the program with exit status N. The screen keeps its
// content; printer lines written so far stay written.
[[noreturn]] void runtime_error(int number);

// Rounds an extended value to the real type (see above); ends the program
// with error 205 when it is too large (or not a number at all).
long double to_real(long double x);

// A variable of the real type: holds only values that to_real produced.
// It converts to long double freely, so expressions of reals are evaluated
// in extended precision; constructing or assigning one rounds.
struct Real {
    long double v = 0;
    Real() = default;
    Real(long double x) : v(to_real(x)) {}  // NOLINT: implicit on purpose
    operator long double() const { return v; }  // NOLINT
    Real& operator+=(long double x) { return *this = v + x; }
    Real& operator-=(long double x) { return *this = v - x; }
    Real& operator*=(long double x) { return *this = v * x; }
    Real& operator/=(long double x) { return *this = v / x; }
};

// The W:D field (see above). decimals is taken in 0..18.
std::string field(Real x, int width, int decimals);

// Checks a whole token against the number grammar; on success stores its
// value (rounded to the real type only by the caller) and returns true.
// Values too large for long double give +-infinity.
bool parse_number(std::string_view token, long double* value);

// A stream of bytes from a file or from memory, with the token reader's
// operations; one reader per open file, not copied. A typed number is read
// the same way:  util::Reader r; r.open_text(typed); util::Real v = r.read_value();
class Reader {
public:
    Reader() = default;
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Opens a file for reading (path in the system's encoding, UTF-8 here).
    // Only a regular file that can be opened and read counts: a missing
    // file, a directory, a device or pipe, no permission or a bad path all
    // give false.
    bool open_file(const std::string& path);
    // Reads from a copy of text instead (for typed input and tests).
    void open_text(std::string_view text);
    void close();
    bool is_open() const { return fd_ >= 0 || text_mode_; }

    // The next byte (0-255) without taking it, or -1 at the physical end.
    int peek() {
        if (pos_ < len_) return static_cast<unsigned char>(buf_[pos_]);
        return refill() ? static_cast<unsigned char>(buf_[pos_]) : -1;
    }
    // Takes the next byte (0-255), or returns -1 at the physical end.
    int get() {
        int c = peek();
        if (c >= 0) ++pos_;
        return c;
    }

    // True at the physical end or on a Ctrl-Z; separators are not skipped.
    bool at_end() {
        int c = peek();
        return c < 0 || c == 26;
    }

    // Skips separators, then reads one number token and returns its value
    // rounded to the real type; 0 when the data ends first. The position is
    // left on the byte that ended the token. A malformed token ends the
    // program with error 106, a too large value with error 205.
    Real read_value();

private:
    bool refill();

    int fd_ = -1;
    bool text_mode_ = false;
    std::string text_;
    const char* buf_ = nullptr;  // the file buffer or the text
    std::size_t pos_ = 0, len_ = 0;
    std::unique_ptr<char[]> file_buf_;
};

// Separator test of the token reader (codes up to 32 except Ctrl-Z).
inline bool is_separator(int c) { return c >= 0 && c <= 32 && c != 26; }

}  // namespace util
