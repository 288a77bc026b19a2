// Random and mutated data files through the data-file solver's three solvers
// and through the checker. Every run must end with the solver's results or
// the documented run-time error (106 for a malformed number, 205 for one out
// of range) -- the first bad token in file order decides which -- and the
// checker must count what an independent count of the bytes gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>

#include "kvr3data/kvr3data.h"
#include "kvr3tf/kvr3tf.h"
#include "tests/harness.h"

namespace {

using namespace con;

// The token rules, written independently of the reader: what the first bad
// token (if any) makes of the run.
int expected_status(const std::string& data) {
    static const std::regex number(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    std::string token;
    auto check = [&](const std::string& t) {
        if (t.empty()) return 0;
        if (!std::regex_match(t, number)) return 106;
        long double v = std::strtold(t.c_str(), nullptr);
        if (std::fabs(v) > 1.7014118346e38L) return 205;
        return 0;
    };
    for (unsigned char c : data) {
        if (c == 26) break;
        if (c <= 32) {
            if (int s = check(token)) return s;
            token.clear();
        } else {
            token += static_cast<char>(c);
        }
    }
    return check(token);
}

struct Counts {
    long characters = 0, illegal = 0;
};

// The checker reads up to the first Ctrl-Z or the end; the test for the end
// comes after each character, so an empty text is read as one Ctrl-Z.
Counts expected_counts(const std::string& data) {
    std::string text = data.substr(0, data.find('\x1a'));
    if (text.empty()) text = "\x1a";
    Counts n;
    unsigned char previous = ' ';
    for (unsigned char c : text) {
        if ((c == '.' || c == '-') && c == previous) ++n.illegal;
        ++n.characters;
        bool legal = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ' ' || c == 13 || c == 10 || c == 12;
        if (!legal) ++n.illegal;
        previous = c == 7 ? 'B' : c;
    }
    return n;
}

// True when some token's value is large enough that a solver's results can
// leave the real type's range (205 from a result, not from the token).
bool has_large_value(const std::string& data) {
    std::string token;
    for (std::size_t i = 0; i <= data.size(); ++i) {
        unsigned char c = i < data.size() ? static_cast<unsigned char>(data[i]) : ' ';
        if (c == 26) c = ' ';
        if (c <= 32) {
            if (!token.empty() && std::fabs(std::strtold(token.c_str(), nullptr)) >= 1e6L) return true;
            token.clear();
        } else {
            token += static_cast<char>(c);
        }
        if (i < data.size() && data[i] == '\x1a') break;
    }
    return false;
}

std::string random_file(std::mt19937& rng) {
    static const char* kPieces[] = {"1",    "-2.5",    ".5",   "5.",   "3e2",  "-1E-3", "+7",  "0",      "1e38",
                                    "1e39", "-",       ".",    "1..2", "e5",   "1e",    "1e+", "abc",    "--1",
                                    "1-",   "9.9e-45", "\x1a", "\x00", "\xff", "\t",    "\f",  "1.7e38", "-1.8e38"};
    static const char* kSeparators[] = {" ", "  ", "\r\n", "\n", "\r", "\t", "\r\n\r\n", "\x01"};
    std::uniform_int_distribution<int> pick(0, 999);
    std::string s;
    int tokens = pick(rng) % 40;
    for (int i = 0; i < tokens; ++i) {
        int p = pick(rng);
        if (p < 700) {
            s += std::to_string(pick(rng) - 500);
            if (p % 3 == 0) s += "." + std::to_string(pick(rng));
        } else {
            const char* piece = kPieces[static_cast<std::size_t>(p) % (sizeof kPieces / sizeof kPieces[0])];
            s += piece[0] == 0 && piece == kPieces[21] ? std::string(1, '\0') : std::string(piece);
        }
        s += kSeparators[static_cast<std::size_t>(pick(rng)) % (sizeof kSeparators / sizeof kSeparators[0])];
    }
    // Mutations: flip, insert or drop a few bytes anywhere.
    int mutations = pick(rng) % 4;
    for (int m = 0; m < mutations && !s.empty(); ++m) {
        std::size_t at = static_cast<std::size_t>(pick(rng)) % s.size();
        switch (pick(rng) % 3) {
            case 0: s[at] = static_cast<char>(pick(rng) % 256); break;
            case 1: s.insert(at, 1, static_cast<char>(pick(rng) % 256)); break;
            default: s.erase(at, 1); break;
        }
    }
    return s;
}

class DataFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kvr3fuzz.XXXXXX";
        dir_ = mkdtemp(tmpl);
        path_ = dir_ + "/data.dat";
    }
    void TearDown() override {
        unlink(path_.c_str());
        rmdir(dir_.c_str());
    }
    std::string dir_, path_;
};

TEST_F(DataFuzz, SolversEndWithResultsOrTheRunTimeError) {
    int files = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::mt19937 rng(seed);
        std::string data = random_file(rng);
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << data;
        int expected = expected_status(data);
        for (char solver : {'A', 'B', 'C'}) {
            Harness h;
            h.keys.key(' ');  // title
            h.keys.key(' ');  // opening
            h.keys.key(solver);
            h.keys.key(seed % 2 ? 'Y' : 'N');
            h.keys.text(path_ + "\n");
            for (std::size_t i = 0; i < data.size() + 4; ++i) h.keys.key('Y');
            h.keys.key('X');
            int status = h.run(kvr3data::kvr3data_main);
            ++files;
            ASSERT_NE(status, -2) << "seed " << seed << " solver " << solver << ": the keys ran out";
            // A result may overflow (205) before the data's own error is met,
            // when the data holds large values.
            bool result_overflow = status == 205 && has_large_value(data);
            if (expected == 0) {
                ASSERT_TRUE(status == -1 || result_overflow)
                    << "seed " << seed << " solver " << solver << " status " << status;
            } else {
                ASSERT_TRUE(status == expected || result_overflow)
                    << "seed " << seed << " solver " << solver << " status " << status << " expected " << expected;
            }
        }
    }
    EXPECT_EQ(files, 1200);
}

TEST_F(DataFuzz, CheckerCountsEveryFile) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::mt19937 rng(seed);
        std::string data = random_file(rng);
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << data;
        Counts want = expected_counts(data);
        Harness h;
        h.keys.text(path_ + "\n");
        int status = h.run(kvr3tf::kvr3tf_main);
        ASSERT_TRUE(status == -1 || status == 0) << "seed " << seed << " status " << status;
        std::string screen;
        for (int r = 1; r <= 25; ++r) screen += h.row(r) + "\n";
        std::string read = "Read " + std::to_string(want.characters) + " characters from file: ";
        ASSERT_NE(screen.find(read), std::string::npos) << "seed " << seed << "\n" << screen;
        if (want.illegal > 0) {
            std::string total = "Total of " + std::to_string(want.illegal) + " illegal characters out of " +
                                std::to_string(want.characters);
            ASSERT_NE(screen.find(total), std::string::npos) << "seed " << seed << "\n" << screen;
        } else {
            ASSERT_NE(screen.find("checks out to have no non-numeric data"), std::string::npos) << "seed " << seed;
        }
    }
}

}  // namespace
