// The utilities' numbers: 6-byte real rounding, the W:D field, the number
// token reader and the run-time error report.
#include "console/utilnum.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "console/console.h"

namespace util {
namespace {

using u128 = unsigned __int128;

constexpr std::size_t kBufferSize = 1 << 16;

// Significant digits kept when a token is converted; more cannot change the
// value by more than the extended type's last bit (a sticky digit keeps the
// direction of rounding).
constexpr std::size_t kKeptDigits = 40;

// Significant digits a field shows at most. A real's 40-bit mantissa is off
// by at most 2^-40 of its value, well under half a unit of the 11th digit
// (at least 5e-12 of the value), so a value written with up to 11 digits
// shows as written; 12 digits would show binary noise just below a power of
// ten (1e20 is stored as 99999999999993...).
constexpr int kShownDigits = 11;

u128 pow10(int n) {
    u128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

std::string to_decimal(u128 v) {
    char tmp[48];
    int n = 0;
    do {
        tmp[n++] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    } while (v != 0);
    std::string s;
    s.reserve(static_cast<std::size_t>(n));
    while (n > 0) s += tmp[--n];
    return s;
}

int decimal_digits(u128 v) {
    int n = 0;
    while (v != 0) {
        ++n;
        v /= 10;
    }
    return n;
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
    const long double ax = std::fabs(x.v);
    // The magnitude rounded to a multiple of 10^q, as the integer r.
    u128 r = 0;
    int q = -decimals;
    if (ax != 0) {
        // ax = M * 2^E exactly, M < 2^40.
        int e = 0;
        long double m = std::frexp(ax, &e);
        auto M = static_cast<std::uint64_t>(std::ldexp(m, 40));
        int E = e - 40;
        u128 ip = E >= 0 ? (static_cast<u128>(M) << E) : (-E >= 64 ? 0 : static_cast<u128>(M >> -E));
        // No more than 11 significant digits.
        int ndig = decimal_digits(ip);
        if (ndig - kShownDigits > q) q = ndig - kShownDigits;
        u128 num, den;
        bool zero = false;
        if (E >= 0) {  // then ip >= 2^39 has 12 digits or more, so q >= 1
            num = ip;
            den = pow10(q);
        } else if (-E > 120) {  // below 2^-80: rounds to 0 at any allowed decimals
            zero = true;
            num = 0;
            den = 1;
        } else {
            num = static_cast<u128>(M) * pow10(q < 0 ? -q : 0);
            den = (static_cast<u128>(1) << -E) * pow10(q > 0 ? q : 0);
        }
        if (!zero) {
            r = num / den;
            u128 rem = num % den;
            if (rem >= den - rem) ++r;  // half or more: away from zero
        }
    }
    std::string digits = to_decimal(r);
    std::string out;
    if (x.v < 0) out += '-';
    if (q >= 0) {
        if (r != 0) digits.append(static_cast<std::size_t>(q), '0');
        out += digits;
        if (decimals > 0) {
            out += '.';
            out.append(static_cast<std::size_t>(decimals), '0');
        }
    } else {
        auto k = static_cast<std::size_t>(-q);  // decimals held in r
        if (digits.size() <= k) digits.insert(0, k + 1 - digits.size(), '0');
        out.append(digits, 0, digits.size() - k);
        out += '.';
        out.append(digits, digits.size() - k, k);
        out.append(static_cast<std::size_t>(decimals) - k, '0');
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
