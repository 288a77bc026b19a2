// The utilities' numbers: 6-byte real rounding, the W:D field, the number
// token reader and the run-time error report.
#include "console/utilnum.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/console.h"

namespace util {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Significant digits kept when a token is converted; more cannot change the
// value by more than the extended type's last bit (a sticky digit keeps the
// direction of rounding).
constexpr std::size_t kKeptDigits = 40;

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
    if (i == 0) d.digits.insert(0, 1, '1');
    else ++d.digits[i - 1];
}

}  // namespace

void runtime_error(int number) {
    con::cputs("Runtime error " + std::to_string(number) + " at 0000:0000.\r\n");
    con::exit_program(number);
}

long double to_real(long double x) {
    if (x == 0) return 0.0L;  // also turns -0 into +0
    if (std::isnan(x) || std::isinf(x)) runtime_error(kFloatingPointOverflow);
    int e = 0;
    long double m = std::frexp(x, &e);  // |m| in [0.5, 1)
    long double r = std::ldexp(std::round(std::ldexp(m, 40)), e - 40);
    long double a = std::fabs(r);
    if (a < kRealMin) return 0.0L;
    if (a > kRealMax) runtime_error(kFloatingPointOverflow);
    return r;
}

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

namespace {

// The number grammar as a machine fed one byte at a time, so that a token
// of any length is checked and converted without being stored.
class TokenParser {
public:
    void feed(char ch) {
        if (bad_) return;
        const bool digit = ch >= '0' && ch <= '9';
        const bool exp_letter = ch == 'e' || ch == 'E';
        const bool sign = ch == '+' || ch == '-';
        switch (state_) {
            case kStart:
            case kSign:
                if (sign && state_ == kStart) {
                    negative_ = ch == '-';
                    state_ = kSign;
                } else if (digit) {
                    int_digit(ch);
                    state_ = kInt;
                } else if (ch == '.') {
                    state_ = kFrac;
                } else {
                    bad_ = true;
                }
                return;
            case kInt:
                if (digit) int_digit(ch);
                else if (ch == '.') state_ = kFrac;
                else if (exp_letter) state_ = kExp;
                else bad_ = true;
                return;
            case kFrac:
                if (digit) frac_digit(ch);
                else if (exp_letter && any_digit_) state_ = kExp;
                else bad_ = true;
                return;
            case kExp:
            case kExpSign:
            case kExpDigits:
                if (sign && state_ == kExp) {
                    exp_negative_ = ch == '-';
                    state_ = kExpSign;
                } else if (digit) {
                    if (exponent_ < 1000000000LL) exponent_ = exponent_ * 10 + (ch - '0');
                    state_ = kExpDigits;
                } else {
                    bad_ = true;
                }
                return;
        }
    }

    bool finish(long double* value) const {
        if (bad_ || !any_digit_) return false;
        if (state_ != kInt && state_ != kFrac && state_ != kExpDigits) return false;
        long long scale = scale_ + (exp_negative_ ? -exponent_ : exponent_);
        std::string sig = sig_;
        long double v = 0;
        if (!sig.empty()) {
            if (sticky_) {
                sig += '1';
                --scale;
            }
            // Far outside the extended range either way: keep the text short.
            if (scale > 100000) scale = 100000;
            if (scale < -100000) scale = -100000;
            std::string text = sig + "e" + std::to_string(scale);
            v = std::strtold(text.c_str(), nullptr);  // no radix character: locale-proof
        }
        *value = negative_ ? -v : v;
        return true;
    }

private:
    enum State { kStart, kSign, kInt, kFrac, kExp, kExpSign, kExpDigits };

    void int_digit(char d) {
        any_digit_ = true;
        if (sig_.empty() && d == '0') return;
        if (sig_.size() < kKeptDigits) {
            sig_ += d;
        } else {
            ++scale_;
            sticky_ |= d != '0';
        }
    }
    void frac_digit(char d) {
        any_digit_ = true;
        if (sig_.size() >= kKeptDigits) {
            sticky_ |= d != '0';
            return;
        }
        --scale_;
        if (!(sig_.empty() && d == '0')) sig_ += d;
    }

    State state_ = kStart;
    bool bad_ = false;
    bool negative_ = false;
    bool any_digit_ = false;
    std::string sig_;      // significant digits, no leading zeros
    bool sticky_ = false;  // a dropped digit was not 0
    long long scale_ = 0;  // value = sig * 10^(scale + exponent)
    bool exp_negative_ = false;
    long long exponent_ = 0;
};

}  // namespace

bool parse_number(std::string_view token, long double* value) {
    TokenParser p;
    for (char ch : token) p.feed(ch);
    return p.finish(value);
}

Reader::~Reader() { close(); }

bool Reader::open_file(const std::string& path) {
    close();
    if (path.empty()) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    file_buf_ = std::make_unique<char[]>(kBufferSize);
    buf_ = file_buf_.get();
    pos_ = len_ = 0;
    // A file that cannot be read at all does not count as found.
    char probe;
    ssize_t r = ::pread(fd_, &probe, 1, 0);
    if (r < 0) {
        close();
        return false;
    }
    return true;
}

void Reader::open_text(std::string_view text) {
    close();
    text_mode_ = true;
    text_.assign(text);
    buf_ = text_.data();
    pos_ = 0;
    len_ = text_.size();
}

void Reader::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    file_buf_.reset();
    buf_ = nullptr;
    text_mode_ = false;
    text_.clear();
    pos_ = len_ = 0;
}

bool Reader::refill() {
    if (fd_ < 0) return false;
    for (;;) {
        ssize_t n = ::read(fd_, file_buf_.get(), kBufferSize);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // the end, or a read error: the data ends here
        pos_ = 0;
        len_ = static_cast<std::size_t>(n);
        return true;
    }
}

Real Reader::read_value() {
    int c = peek();
    while (is_separator(c)) {
        ++pos_;
        c = peek();
    }
    if (c < 0 || c == 26) return Real{};
    // The token runs to the next separator, Ctrl-Z or the end.
    TokenParser p;
    while (c >= 0 && c != 26 && !is_separator(c)) {
        p.feed(static_cast<char>(c));
        ++pos_;
        c = peek();
    }
    long double v = 0;
    if (!p.finish(&v)) runtime_error(kInvalidNumericFormat);
    return Real(v);
}

}  // namespace util
