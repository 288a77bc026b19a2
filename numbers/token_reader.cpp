// The number token reader: the number grammar as a byte-fed machine, and the
// streaming reader over a file or a text.
#include "numbers/token_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace numbers {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Significant digits kept when a token is converted; more cannot change the
// value by more than the extended type's last bit (a sticky digit keeps the
// direction of rounding).
constexpr std::size_t kKeptDigits = 40;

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
                if (digit)
                    int_digit(ch);
                else if (ch == '.')
                    state_ = kFrac;
                else if (exp_letter)
                    state_ = kExp;
                else
                    bad_ = true;
                return;
            case kFrac:
                if (digit)
                    frac_digit(ch);
                else if (exp_letter && any_digit_)
                    state_ = kExp;
                else
                    bad_ = true;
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

bool Reader::open_file(const std::string& path, void (*interrupted)()) {
    close();
    file_ = open_input_file(path, FileKinds::regular, interrupted);
    if (!file_.is_open()) return false;
    file_buf_ = std::make_unique<char[]>(kBufferSize);
    buf_ = file_buf_.get();
    pos_ = len_ = 0;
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
    file_.close();
    file_buf_.reset();
    buf_ = nullptr;
    text_mode_ = false;
    text_.clear();
    pos_ = len_ = 0;
}

bool Reader::refill() {
    if (!file_.is_open()) return false;
    for (;;) {
        ssize_t n = ::read(file_.fd(), file_buf_.get(), kBufferSize);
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
    if (!p.finish(&v)) throw RuntimeError(kInvalidNumericFormat);
    return Real(v);
}

}  // namespace numbers
