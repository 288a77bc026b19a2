// The utilities' numbers: rounding to the 6-byte real, the W:D field, the
// number token reader over small files, the run-time errors they raise, and
// the rule for opening a file the user named.
#include "numbers/field.h"
#include "numbers/input_file.h"
#include "numbers/token_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/kvr3data_testfiles.h"

namespace {

using numbers::Real;
using namespace std::string_literals;

// Runs fn and returns the number of the run-time error it raises, or -1 when
// it returns. The error's text is the report the utilities write.
int error_of(const std::function<void()>& fn) {
    try {
        fn();
        return -1;
    } catch (const numbers::RuntimeError& e) {
        EXPECT_EQ(std::string(e.what()), "Runtime error " + std::to_string(e.number()) + " at 0000:0000.");
        return e.number();
    }
}

// ---------------------------------------------------------------- real type

TEST(Real, RoundsToFortyBitsOnAssignment) {
    struct Case {
        long double in, out;
    } cases[] = {
        {1.0L, 1.0L},
        {1.0L + 0x1p-39L, 1.0L + 0x1p-39L},  // the last mantissa bit
        {1.0L + 0x1p-41L, 1.0L},             // below half an ulp: down
        {1.0L + 0x1p-40L, 1.0L + 0x1p-39L},  // exactly half: away from zero
        {-1.0L - 0x1p-40L, -1.0L - 0x1p-39L},
        {1.0L + 0x1p-40L + 0x1p-60L, 1.0L + 0x1p-39L},
        {3.0L, 3.0L},
        {0x1.fffffffffffp0L, 2.0L},  // rounds up into the next binade
        {numbers::kRealMax, numbers::kRealMax},
        {-numbers::kRealMax, -numbers::kRealMax},
        {numbers::kRealMin, numbers::kRealMin},  // smallest kept magnitude
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numbers::to_real(c.in), c.out) << static_cast<double>(c.in);
        Real r = c.in;
        EXPECT_EQ(static_cast<long double>(r), c.out);
    }
    // 0.1 keeps 40 bits: not the extended value, within half an ulp of it.
    long double tenth = numbers::to_real(0.1L);
    EXPECT_NE(tenth, 0.1L);
    EXPECT_LE(std::fabs(tenth - 0.1L), 0x1p-44L);
    EXPECT_EQ(numbers::to_real(tenth), tenth);
}

TEST(Real, TinyValuesBecomeZeroAndZeroHasNoSign) {
    long double tiny[] = {0x1p-129L, -0x1p-129L, 2.9e-39L, -2.9e-39L, 1e-40L, -1e-300L, 1e-4000L, -0.0L};
    for (long double x : tiny) {
        long double r = numbers::to_real(x);
        EXPECT_EQ(r, 0.0L) << static_cast<double>(x);
        EXPECT_FALSE(std::signbit(r)) << static_cast<double>(x);
    }
    EXPECT_NE(numbers::to_real(3e-39L), 0.0L);
    Real b = 0;
    Real re = (-b) / (2 * 1.0L);  // -0 / 2: stored as +0
    EXPECT_FALSE(std::signbit(re.v));
}

TEST(Real, ExpressionsAreExtendedAndRoundedOnlyWhenAssigned) {
    Real a = 1, b = 3;
    Real third = a / b;
    EXPECT_EQ(third.v, numbers::to_real(1.0L / 3.0L));
    // 1e20 * 1e20 / 1e30: fine in extended, though 1e40 is no real.
    Real sum = 1;
    sum += 0x1p-45L;  // compound assignment rounds too
    EXPECT_EQ(sum.v, 1.0L);
    sum /= 3;
    EXPECT_EQ(sum.v, third.v);
    Real big = 1e20L;
    Real r = big * big / 1e30L;
    EXPECT_NEAR(static_cast<double>(r.v), 1e10, 1e-1);
}

TEST(Real, OverflowRaisesError205) {
    long double too_big[] = {1.8e38L, -1.8e38L, numbers::kRealMax * (1 + 0x1p-40L), 1e39L, INFINITY, NAN};
    for (long double x : too_big) {
        EXPECT_EQ(error_of([&] { numbers::to_real(x); }), 205) << static_cast<double>(x);
        EXPECT_EQ(error_of([&] { [[maybe_unused]] Real r = x; }), 205) << static_cast<double>(x);
    }
    Real big = 1e38L;
    EXPECT_EQ(error_of([&] { big *= 2; }), 205);  // compound assignments round too
    // Just below half an ulp above the largest value still rounds down to it.
    EXPECT_EQ(numbers::to_real(numbers::kRealMax * (1 + 0x1p-42L)), numbers::kRealMax);
}

TEST(Real, TheErrorsTextIsTheReport) {
    EXPECT_STREQ(numbers::RuntimeError(106).what(), "Runtime error 106 at 0000:0000.");
    EXPECT_STREQ(numbers::RuntimeError(205).what(), "Runtime error 205 at 0000:0000.");
    EXPECT_EQ(numbers::RuntimeError(205).number(), 205);
}

// ---------------------------------------------------------------- W:D field

TEST(Field, FixedPointRightAlignedAndWidening) {
    struct Case {
        long double x;
        int w, d;
        const char* out;
    } cases[] = {
        {2.5L, 8, 3, "   2.500"},
        {-12.5L, 10, 3, "   -12.500"},
        {0, 8, 3, "   0.000"},
        {2, 8, 3, "   2.000"},
        {-2, 8, 3, "  -2.000"},
        {16, 8, 3, "  16.000"},
        {-16, 8, 3, " -16.000"},
        {32, 10, 3, "    32.000"},
        {160, 10, 3, "   160.000"},
        {1234.5678L, 8, 3, "1234.568"},  // exactly fills
        {12345.5L, 8, 3, "12345.500"},   // widens
        {-123456.5L, 8, 3, "-123456.500"},
        {-0.0004L, 8, 3, "  -0.000"},  // minus sign kept
        {-0.0005001L, 8, 3, "  -0.001"},
        {0.0004L, 8, 3, "   0.000"},
        {0.0625L, 8, 3, "   0.063"},  // exact tie: away from zero
        {-0.0625L, 8, 3, "  -0.063"},
        {0.1875L, 8, 3, "   0.188"},
        {2.0L / 3, 8, 3, "   0.667"},
        {0.1L, 8, 3, "   0.100"},
        {1e-30L, 8, 3, "   0.000"},
        {-1e-30L, 8, 3, "  -0.000"},
        {5, 0, 0, "5"},
        {2.5L, 0, 0, "3"},
        {-2.5L, 4, 0, "  -3"},
        {0.5L, 1, 1, "0.5"},
        {999.9996L, 8, 3, "1000.000"},  // carry widens
        {1.5L, 3, 5, "1.50000"},
    };
    for (const Case& c : cases) EXPECT_EQ(numbers::field(c.x, c.w, c.d), c.out) << static_cast<double>(c.x);
}

TEST(Field, NoMoreThanElevenSignificantDigitsForLargeValues) {
    struct Case {
        long double x;
        int w, d;
        const char* out;
    } cases[] = {
        {1e20L, 8, 3, "100000000000000000000.000"},
        {-1e20L, 8, 3, "-100000000000000000000.000"},
        {99999999999.0L, 8, 3, "99999999999.000"},
        {123456789012.345L, 8, 3, "123456789010.000"},  // stored as ...012.375
        {12345678901.2345L, 8, 3, "12345678901.000"},   // stored as ...901.234375
        {1234567890.25L, 8, 3, "1234567890.300"},       // exact tie at 11 digits: away
        {1234567890.125L, 8, 3, "1234567890.100"},
        {1.5e30L, 8, 3, "1500000000000000000000000000000.000"},
        {12345678901234567890.0L, 8, 3, "12345678901000000000.000"},
        {999999999999.6L, 8, 3, "1000000000000.000"},
        {1e38L, 8, 3, "100000000000000000000000000000000000000.000"},
        {numbers::kRealMax, 10, 3, "170141183460000000000000000000000000000.000"},
        {-numbers::kRealMax, 10, 3, "-170141183460000000000000000000000000000.000"},
        {1000000000050.0L, 8, 0, "1000000000100"},  // 13 digits, exact, tie
        {123456.789L, 8, 3, "123456.789"},
    };
    for (const Case& c : cases) EXPECT_EQ(numbers::field(c.x, c.w, c.d), c.out) << static_cast<double>(c.x);
}

// An exact decimal model of the field, independent of the code under test:
// a plain decimal text ("-123.4500", all digits of the value) is rounded by
// digit arithmetic to 11 significant digits, then to d decimals, halves away
// from zero each time, and padded to w columns.
std::string model_field(const std::string& text, int w, int d) {
    bool negative = text[0] == '-';
    std::string body = negative ? text.substr(1) : text;
    std::size_t point = body.find('.');
    std::string all = point == std::string::npos ? body : body.substr(0, point) + body.substr(point + 1);
    int frac = point == std::string::npos ? 0 : static_cast<int>(body.size() - point - 1);
    // Keeps k fraction digits (k < 0: rounds to tens, hundreds, ...).
    auto round_frac = [&](int k) {
        if (frac <= k) return;
        auto drop = static_cast<std::size_t>(frac - k);
        if (all.size() < drop + 1) all.insert(0, drop + 1 - all.size(), '0');
        bool up = all[all.size() - drop] >= '5';
        all.resize(all.size() - drop);
        frac = k;
        for (std::size_t i = all.size(); up && i-- > 0;) {
            if (all[i] == '9') {
                all[i] = '0';
            } else {
                ++all[i];
                up = false;
            }
        }
        if (up) all.insert(0, "1");
        if (frac < 0) {
            all.append(static_cast<std::size_t>(-frac), '0');
            frac = 0;
        }
    };
    std::size_t first = all.find_first_not_of('0');
    if (first != std::string::npos) round_frac(frac - static_cast<int>(all.size()) + static_cast<int>(first) + 11);
    round_frac(d);
    all.append(static_cast<std::size_t>(d - frac), '0');
    if (all.size() < static_cast<std::size_t>(d) + 1) all.insert(0, static_cast<std::size_t>(d) + 1 - all.size(), '0');
    std::string whole = all.substr(0, all.size() - static_cast<std::size_t>(d));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    std::string out = (negative ? "-" : "") + whole;
    if (d > 0) out += "." + all.substr(all.size() - static_cast<std::size_t>(d));
    if (static_cast<int>(out.size()) < w) out.insert(0, static_cast<std::size_t>(w) - out.size(), ' ');
    return out;
}

// The field of a typed decimal, as the data-file reader stores it.
std::string typed_field(const std::string& text, int w, int d) {
    long double v = 0;
    EXPECT_TRUE(numbers::parse_number(text, &v)) << text;
    return numbers::field(Real(v), w, d);
}

// Every digit of a real, as a plain decimal text (a binary fraction has a
// finite decimal expansion; 200 decimals hold the smallest real's 168).
std::string exact_text(long double v) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.200Lf", v);
    return buf;
}

TEST(Field, DecimalsRoundTheTypedValueNotItsBinaryNoise) {
    // Stored a little below or above the typed value, all round up alike.
    struct Case {
        const char* typed;
        int w, d;
        const char* out;
    } cases[] = {
        {"2.0005", 8, 3, "   2.001"},  // stored as 2.00049999999828...
        {"4.0005", 8, 3, "   4.001"},  // stored as 4.00050000000192...
        {"10.0005", 8, 3, "  10.001"},
        {"-3.0005", 8, 3, "  -3.001"},
        {"0.0035", 8, 3, "   0.004"},
        {"123.4565", 8, 3, " 123.457"},
        {"-0.0005", 8, 3, "  -0.001"},
        {"1.0005", 8, 3, "   1.001"},
        {"-11.0005", 8, 3, " -11.001"},
        {"0.00005", 12, 4, "      0.0001"},
        {"-0.00005", 12, 4, "     -0.0001"},
        {"0.00004999", 12, 4, "      0.0000"},
        {"29.99995", 12, 4, "     30.0000"},
        {"1.15", 0, 1, "1.2"},
        {"2.675", 0, 2, "2.68"},
        {"0.5", 3, 0, "  1"},
        {"-2.5", 3, 0, " -3"},
        {"2.4999999999", 0, 0, "2"},   // 11 digits: kept as typed
        {"2.49999999999", 0, 0, "3"},  // 12 digits: 2.5000000000 first
        {"1234567890.25", 0, 3, "1234567890.300"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed_field(c.typed, c.w, c.d), c.out) << c.typed;
        EXPECT_EQ(model_field(c.typed, c.w, c.d), c.out) << c.typed << " (model)";
    }
}

TEST(Field, TypedDecimalsOfUpToElevenDigitsRoundAsTyped) {
    std::mt19937 gen(20240611);
    for (int i = 0; i < 20000; ++i) {
        int digits = 1 + static_cast<int>(gen() % 11);
        std::string text;
        for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + gen() % 10);
        if (text[0] == '0') text[0] = '1';
        // The point anywhere from before the first digit (with leading zeros)
        // to after the last, and beyond (trailing zeros).
        int shift = static_cast<int>(gen() % 26) - 12;  // places the point moves right of the digits
        if (shift < 0 && -shift <= digits) {
            text.insert(text.size() - static_cast<std::size_t>(-shift), ".");
        } else if (shift < 0) {
            text = "0." + std::string(static_cast<std::size_t>(-shift - digits), '0') + text;
        } else {
            text.append(static_cast<std::size_t>(shift), '0');
        }
        if (gen() % 2) text.insert(0, "-");
        int d = static_cast<int>(gen() % 9);
        int w = static_cast<int>(gen() % 14);
        ASSERT_EQ(typed_field(text, w, d), model_field(text, w, d)) << text << " " << w << ":" << d;
    }
}

TEST(Field, AnyRealRoundsAtElevenDigitsThenAtTheDecimals) {
    // Random 40-bit mantissas over the whole range of magnitudes, against
    // the model fed with every digit of the stored value.
    std::mt19937_64 gen(7);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t mantissa = (gen() & ((std::uint64_t{1} << 39) - 1)) | (std::uint64_t{1} << 39);
        int exponent = static_cast<int>(gen() % 255) - 167;  // 2^-128 to the largest real
        long double v = std::ldexp(static_cast<long double>(mantissa), exponent);
        if (gen() % 2) v = -v;
        ASSERT_EQ(numbers::to_real(v), v);
        int d = static_cast<int>(gen() % 19);
        ASSERT_EQ(numbers::field(v, 10, d), model_field(exact_text(v), 10, d)) << exact_text(v) << " :" << d;
    }
    // Mantissas next to a tie at the 11th digit or at the decimals.
    for (const char* typed : {"0.00049999999999", "0.0004999999999", "999999999995", "99999999999.5", "0.123456789015",
                              "1.99999999999949"}) {
        long double v = 0;
        ASSERT_TRUE(numbers::parse_number(typed, &v));
        Real r = v;
        for (int d : {0, 3, 4, 12, 18}) EXPECT_EQ(numbers::field(r, 0, d), model_field(exact_text(r.v), 0, d)) << typed;
    }
}

TEST(Field, LongDoubleArgumentsAreRoundedToTheRealFirst) {
    // 1 + 2^-45 is no real: the field shows the real it rounds to.
    EXPECT_EQ(numbers::field(1.0L + 0x1p-45L, 8, 3), "   1.000");
}

// ---------------------------------------------------------------- token reader

// Reads problems of k values each the way the solvers do: the end test
// before each problem, then k values.
std::vector<std::vector<double>> problems(numbers::Reader& r, int k) {
    std::vector<std::vector<double>> out;
    while (!r.at_end()) {
        std::vector<double> p;
        for (int i = 0; i < k; ++i) p.push_back(static_cast<double>(r.read_value().v));
        out.push_back(p);
        if (out.size() > 1000) break;  // a bug, not an endless loop
    }
    return out;
}

using Problems = std::vector<std::vector<double>>;

TEST(Reader, SeparatorsLineEndsAndTheEndOfTheData) {
    struct Case {
        const char* name;
        std::string content;
        Problems expect;
    } cases[] = {
        {"final line end gives a problem of zeros", "1 2 3\n", {{1, 2, 3}, {0, 0, 0}}},
        {"no final line end", "1 2 3", {{1, 2, 3}}},
        {"CR LF line ends", "1 2 3\r\n4 5 6\r\n", {{1, 2, 3}, {4, 5, 6}, {0, 0, 0}}},
        {"Ctrl-Z after the last digit", "1 2 3\x1a", {{1, 2, 3}}},
        {"Ctrl-Z after the line end", "1 2 3\r\n\x1a", {{1, 2, 3}, {0, 0, 0}}},
        {"bytes after Ctrl-Z are never read",
         "1 2 3\x1a"
         "abc 7",
         {{1, 2, 3}}},
        {"Ctrl-Z ends a token", "1 2 3\x1a\n", {{1, 2, 3}}},
        {"empty file", "", {}},
        {"Ctrl-Z alone", "\x1a", {}},
        {"Ctrl-Z first",
         "\x1a"
         "1 2 3",
         {}},
        {"only a line end", "\n", {{0, 0, 0}}},
        {"blanks and empty lines", "  1   2\n\n\n 3  \n\n4\t5 6", {{1, 2, 3}, {4, 5, 6}}},
        {"a problem over several lines", "1\n2\n3\n4 5\n6", {{1, 2, 3}, {4, 5, 6}}},
        {"extra values start the next problem", "1 2 3 4\n5 6", {{1, 2, 3}, {4, 5, 6}}},
        {"too few values are zeros", "1 2 3\n4", {{1, 2, 3}, {4, 0, 0}}},
        {"a value split over two lines is two values", "12\n34 5", {{12, 34, 5}}},
        {"control characters separate",
         "1\x01"
         "2\x1f"
         "3\x00"
         "4\x0b"
         "5\x0c"
         "6"s,
         {{1, 2, 3}, {4, 5, 6}}},
        {"number forms",
         "+5 -5 5. .5 -.5 +.25 1e3 1E+3 2.5e-1 0005 1.e2 -0 0.000",
         {{5, -5, 5}, {0.5, -0.5, 0.25}, {1000, 1000, 0.25}, {5, 100, 0}, {0, 0, 0}}},
        {"tiny values are zero", "1e-39 -1e-40 1e-999999999999", {{0, 0, 0}}},
        {"largest values", "1.7e38 -1.7e38 1e-38", {{1.7e38, -1.7e38, 1e-38}}},
    };
    TempDir dir;
    int n = 0;
    for (const Case& c : cases) {
        std::string path = dir.file("f" + std::to_string(n++) + ".dat", c.content);
        numbers::Reader r;
        ASSERT_TRUE(r.open_file(path)) << c.name;
        Problems got;
        EXPECT_EQ(error_of([&] { got = problems(r, 3); }), -1) << c.name;
        ASSERT_EQ(got.size(), c.expect.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_DOUBLE_EQ(got[i][j], static_cast<double>(numbers::to_real(c.expect[i][j])))
                    << c.name << " problem " << i;
    }
}

TEST(Reader, TheTokenEndsOnItsSeparator) {
    numbers::Reader r;
    r.open_text("12 \n7");
    EXPECT_EQ(r.read_value().v, 12);
    EXPECT_EQ(r.peek(), ' ');
    EXPECT_FALSE(r.at_end());
    EXPECT_EQ(r.read_value().v, 7);
    EXPECT_TRUE(r.at_end());
    EXPECT_EQ(r.read_value().v, 0);
}

TEST(Reader, MalformedNumbersRaiseError106) {
    const char* bad[] = {"abc", "1.2.3",     "-",      "+",     "1e",   "1e+",          "1E-",   ".",    "-.",  "1x",
                         "--1", "+-1",       "e5",     ".e5",   "1..",  "1e5.5",        "1e5e5", "\xff", "1,5", "0x10",
                         "5-",  "1 2 three", "1 2 3a", "1\x7f", "\x80", "1 2 3\n4 5 .e"};
    TempDir dir;
    int n = 0;
    for (const char* content : bad) {
        std::string path = dir.file("b" + std::to_string(n++) + ".dat", content);
        numbers::Reader r;
        ASSERT_TRUE(r.open_file(path));
        EXPECT_EQ(error_of([&] { problems(r, 3); }), 106) << content;
    }
}

TEST(Reader, ValuesTooLargeRaiseError205) {
    const char* big[] = {"1e39", "-1e39", "1.8e38", "1e99999999999999999999",
                         "1 2 3\n340282366920938463463374607431768211456"};
    TempDir dir;
    int n = 0;
    for (const char* content : big) {
        std::string path = dir.file("o" + std::to_string(n++) + ".dat", content);
        numbers::Reader r;
        ASSERT_TRUE(r.open_file(path));
        EXPECT_EQ(error_of([&] { problems(r, 3); }), 205) << content;
    }
}

TEST(Reader, LongTokensStreamWithoutLimit) {
    TempDir dir;
    struct Case {
        std::string content;
        int status;
        double value;
    } cases[] = {
        {"0." + std::string(100000, '0') + "1", -1, 0},
        {std::string(100000, '0') + "7", -1, 7},
        {"1" + std::string(100000, '0'), 205, 0},
        {"3." + std::string(100000, '1'), -1, static_cast<double>(numbers::to_real(3.1111111111111111111L))},
        {"1." + std::string(100000, '0') + "x", 106, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string path = dir.file("l" + std::to_string(n++) + ".dat", c.content);
        numbers::Reader r;
        ASSERT_TRUE(r.open_file(path));
        double got = -1;
        EXPECT_EQ(error_of([&] { got = static_cast<double>(r.read_value().v); }), c.status);
        if (c.status == -1) {
            EXPECT_DOUBLE_EQ(got, c.value);
        }
    }
}

TEST(Reader, TokensAcrossBufferBoundaries) {
    // 200,000 values of varying length: many tokens straddle a buffer refill.
    std::string content;
    long double sum = 0;
    for (int i = 0; i < 200000; ++i) {
        int v = (i * 7919) % 100003 - 50000;
        content += std::to_string(v) + (i % 3 == 2 ? "\r\n" : " ");
        sum += v;
    }
    TempDir dir;
    std::string path = dir.file("many.dat", content);
    numbers::Reader r;
    ASSERT_TRUE(r.open_file(path));
    long double got = 0;
    int n = 0;
    EXPECT_EQ(error_of([&] {
                  while (!r.at_end()) {
                      got += r.read_value().v;
                      ++n;
                  }
              }),
              -1);
    EXPECT_EQ(n, 200001);  // the final line end: one more value, 0
    EXPECT_EQ(got, sum);
}

TEST(Reader, OnlyReadableRegularFilesOpen) {
    TempDir dir;
    numbers::Reader r;
    EXPECT_TRUE(r.open_file(dir.file("ok.dat", "1")));
    EXPECT_FALSE(r.open_file(dir.path() + "/missing.dat"));
    EXPECT_FALSE(r.open_file(dir.path()));                // a directory
    EXPECT_FALSE(r.open_file(dir.path() + "/ok.dat/x"));  // a bad path
    EXPECT_FALSE(r.open_file(""));
    EXPECT_FALSE(r.open_file("/dev/null"));  // a device
    std::string fifo = dir.path() + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(r.open_file(fifo));  // a pipe: no wait
    EXPECT_TRUE(r.open_file(dir.file("with blank.dat", "1")));
    EXPECT_TRUE(r.open_file(dir.file("caf\xc3\xa9.dat", "1")));
    if (geteuid() != 0) {
        std::string locked = dir.file("locked.dat", "1");
        chmod(locked.c_str(), 0);
        EXPECT_FALSE(r.open_file(locked));
    }
}

// ---------------------------------------------------------------- opening a named file

// The rule both utilities follow, with regular files only (kvr3data) and
// with devices and pipes too (kvr3tf).
TEST(InputFile, WhichFilesOpen) {
    TempDir dir;
    const std::string data = dir.file("ok.dat", "1 2 3");
    std::string fifo = dir.path() + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string link = dir.path() + "/link.dat";
    ASSERT_EQ(symlink(data.c_str(), link.c_str()), 0);
    struct Case {
        const char* name;
        std::string path;
        bool regular, any_but_directory;  // opens with these kinds
    } cases[] = {
        {"a regular file", data, true, true},
        {"an empty file", dir.file("empty.dat", ""), true, true},
        {"a blank in the name", dir.file("with blank.dat", "1"), true, true},
        {"a UTF-8 name", dir.file("caf\xc3\xa9.dat", "1"), true, true},
        {"a link to a regular file", link, true, true},
        {"a missing file", dir.path() + "/missing.dat", false, false},
        {"a directory", dir.path(), false, false},
        {"a bad path", data + "/x", false, false},
        {"an empty name", "", false, false},
        {"a device", "/dev/null", false, true},
        {"a named pipe without a writer: no wait", fifo, false, true},
    };
    for (const Case& c : cases) {
        for (auto kinds : {numbers::FileKinds::regular, numbers::FileKinds::any_but_directory}) {
            const bool expect = kinds == numbers::FileKinds::regular ? c.regular : c.any_but_directory;
            numbers::InputFile f = numbers::open_input_file(c.path, kinds);
            EXPECT_EQ(f.is_open(), expect)
                << c.name << (kinds == numbers::FileKinds::regular ? " (regular)" : " (any)");
            if (!f.is_open()) continue;
            // Reads wait as usual, and a command the program starts does not get the file.
            EXPECT_EQ(fcntl(f.fd(), F_GETFL) & O_NONBLOCK, 0) << c.name;
            EXPECT_NE(fcntl(f.fd(), F_GETFD) & FD_CLOEXEC, 0) << c.name;
        }
    }
    if (geteuid() != 0) {  // root reads it all the same
        std::string locked = dir.file("locked.dat", "1");
        chmod(locked.c_str(), 0);
        EXPECT_FALSE(numbers::open_input_file(locked, numbers::FileKinds::regular).is_open());
        EXPECT_FALSE(numbers::open_input_file(locked, numbers::FileKinds::any_but_directory).is_open());
    }
}

// The file is closed when its holder goes, and a moved holder passes it on.
TEST(InputFile, OneOwnerClosesTheFile) {
    TempDir dir;
    numbers::InputFile a = numbers::open_input_file(dir.file("a.dat", "1"), numbers::FileKinds::regular);
    ASSERT_TRUE(a.is_open());
    const int fd = a.fd();
    numbers::InputFile b = std::move(a);
    EXPECT_FALSE(a.is_open());  // NOLINT: the moved-from state is specified
    EXPECT_EQ(b.fd(), fd);
    EXPECT_NE(fcntl(fd, F_GETFD), -1);
    b = numbers::InputFile();
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);
}

TEST(Reader, ParseNumberChecksTheWholeToken) {
    long double v = -1;
    EXPECT_TRUE(numbers::parse_number("12.5", &v));
    EXPECT_EQ(v, 12.5L);
    EXPECT_TRUE(numbers::parse_number("-.5e1", &v));
    EXPECT_EQ(v, -5.0L);
    EXPECT_FALSE(numbers::parse_number("", &v));
    EXPECT_FALSE(numbers::parse_number("12 ", &v));
    EXPECT_FALSE(numbers::parse_number("1e", &v));
}

}  // namespace
