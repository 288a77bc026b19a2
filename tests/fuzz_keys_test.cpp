// Random key sequences through the whole main program: the menu, every
// module, the help windows and the determinant pages. After every poll the
// frame must be intact; whenever the menu waits for a key its title must be
// "Main Menu". Each seed is reproducible from the failure message.
#include <gtest/gtest.h>

#include <random>

#include "kvr3/kvr3.h"
#include "tests/kvr3_harness.h"

namespace {

using namespace con;
using namespace kvr3;

struct Frame {
    std::string row1, row3, row25;
};

// Weighted alphabet: what a user may type, and what they should not.
int random_key(std::mt19937& rng) {
    static const int kSpecial[] = {
        kEnter,         kBackspace, kEsc,  kF1,  kUp,  kDown,          kPgUp,          kPgDn,          kSpace,
        kLeft,          kRight,     kHome, kEnd, kTab, kExtended + 82, kExtended + 83, kExtended + 60, kExtended + 30,
        kExtended + 45, 127,        1,     200,  255};
    std::uniform_int_distribution<int> pick(0, 99);
    int p = pick(rng);
    if (p < 35) return "0123456789"[pick(rng) % 10];
    if (p < 42) return "-.."[pick(rng) % 3];
    if (p < 47) return ScriptedBackend::kIdle;
    if (p < 50) return 'X';
    if (p < 65) return 'a' + pick(rng) % 26;
    if (p < 75) return 'A' + pick(rng) % 26;
    return kSpecial[static_cast<std::size_t>(pick(rng)) % (sizeof kSpecial / sizeof kSpecial[0])];
}

// Runs keys through kvr3 from start-up; restarts after the program ends.
void fuzz_seed(unsigned seed, int keys_wanted) {
    std::mt19937 rng(seed);
    int sent = 0;
    int runs = 0;
    while (sent < keys_wanted && runs < 1000) {
        ++runs;
        Kvr3Harness h;
        Frame frame;
        bool framed = false;
        std::string failure;
        h.keys.on_poll = [&](const Screen& s) {
            if (!failure.empty()) return;
            if (!framed && s.row_trimmed(25).find("F1=Help") != std::string::npos) {
                frame = Frame{s.row_trimmed(1), s.row_trimmed(3), s.row_trimmed(25)};
                framed = true;
            }
            if (!framed) return;
            if (s.row_trimmed(1) != frame.row1 || s.row_trimmed(3) != frame.row3 || s.row_trimmed(25) != frame.row25)
                failure = "frame row 1, 3 or 25 changed";
            for (int r = 4; r <= 24 && failure.empty(); ++r)
                if (s.at(1, r).ch != 0xBA || s.at(80, r).ch != 0xBA)
                    failure = "side border changed on row " + std::to_string(r);
            if (s.cursor_column() < 1 || s.cursor_column() > 80 || s.cursor_row() < 1 || s.cursor_row() > 25)
                failure = "cursor outside the screen";
            std::string menu_line = s.row_trimmed(6);
            bool in_menu = menu_line.find("A - Decimal-Binary-Hex-Octal Conversions") != std::string::npos &&
                           s.row_trimmed(4).find("HELP WINDOW") == std::string::npos;
            if (in_menu && s.row_trimmed(2).find("Main Menu") == std::string::npos)
                failure = "menu shown without its title";
        };
        h.keys.keys({' ', ' '});
        int batch = std::min(2000, keys_wanted - sent);
        for (int i = 0; i < batch; ++i) h.keys.key(random_key(rng));
        int status = h.run(kvr3_main);
        int used = batch - static_cast<int>(h.keys.pending());
        sent += used > 0 ? used : 1;
        ASSERT_TRUE(failure.empty()) << "seed " << seed << ", run " << runs << ": " << failure;
        ASSERT_TRUE(status == Harness::kKeysRanOut || status == 0)
            << "seed " << seed << " ended with status " << status;
    }
}

TEST(FuzzKeys, WholeProgramSurvivesRandomKeys) {
    // 100 seeds of 2000 keys: 200,000 keys in all.
    for (unsigned seed = 1; seed <= 100; ++seed) {
        fuzz_seed(seed, 2000);
        if (HasFatalFailure()) return;
    }
}

// Sequences that go straight into one module each and stay there longer.
TEST(FuzzKeys, EachModuleSurvivesRandomKeys) {
    const char letters[] = "ABCDEFGHIJKL";
    for (int m = 0; m < 12; ++m) {
        for (unsigned seed = 1; seed <= 5; ++seed) {
            std::mt19937 rng(1000 * (m + 1) + seed);
            Kvr3Harness h;
            bool broken = false;
            h.keys.on_poll = [&](const Screen& s) {
                if (s.row_trimmed(25).find("F1=Help") == std::string::npos) return;
                for (int r = 4; r <= 24; ++r)
                    if (s.at(1, r).ch != 0xBA || s.at(80, r).ch != 0xBA) broken = true;
            };
            h.keys.keys({' ', ' ', letters[m]});
            for (int i = 0; i < 1000; ++i) {
                int k = random_key(rng);
                h.keys.key(k == 'X' ? '5' : k);  // stay in the module
            }
            h.keys.keys({kEsc, kPgUp, kEsc, 'X'});
            h.keys.idle(1);
            int status = h.run(kvr3_main);
            EXPECT_EQ(status, Harness::kKeysRanOut) << "module " << letters[m] << " seed " << seed;
            EXPECT_FALSE(broken) << "module " << letters[m] << " seed " << seed;
        }
    }
}

}  // namespace
