// Every key is one key, through a real terminal: tmux sends the keypad,
// modified function and cursor keys and Alt combinations as a terminal does,
// under several terminal types, and the programs take each as one PC key.
// Beeps are counted as the bell characters the program writes to the pane.
#include <algorithm>

#include "tests/e2e.h"

namespace {

using e2e::Pane;

// A pane whose output is copied to a file, so the bells can be counted.
class KeyPane : public Pane {
public:
    KeyPane(const std::string& program, const std::string& term) : Pane(program, 80, 25, "TERM=" + term) {
        run_tmux(" pipe-pane -O -t main " + e2e::quote("cat >> " + e2e::quote(dir() + "/output")));
    }
    int bells() const {
        std::string out = read_file("output");
        return static_cast<int>(std::count(out.begin(), out.end(), '\a'));
    }
    // Waits until the bell count reaches n (and stays there a moment).
    bool bells_reach(int n) const {
        for (int i = 0; i < 150; ++i) {
            if (bells() >= n) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return bells() == n;
    }
    // Raw bytes, as hexadecimal pairs ("1b 5b 39 39 7e").
    void bytes(const std::string& hex) { run_tmux(" send-keys -t main -H " + hex); }

private:
    void run_tmux(const std::string& args) { e2e::run(tmux() + args); }
};

int star_row(const Pane& p) {
    auto rows = p.screen();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        if (rows[r].find("* ") != std::string::npos && rows[r].find(" - ") != std::string::npos) return r + 1;
    return -1;
}

void to_menu(Pane& p) {
    ASSERT_TRUE(p.wait_for("Press Any Key To Continue"));
    p.keys("Space");
    ASSERT_TRUE(p.wait_for("Welcome to KOVRENTA III"));
    p.keys("Space");
    ASSERT_TRUE(p.wait_for("Main Menu"));
}

class TerminalKeys : public ::testing::TestWithParam<const char*> {};

std::string term_name(const ::testing::TestParamInfo<const char*>& info) {
    std::string s = info.param;
    std::replace(s.begin(), s.end(), '-', '_');
    return s;
}

const char* const kTerms[] = {"tmux-256color", "xterm-256color", "screen", "screen-256color", "linux", "vt220"};

TEST_P(TerminalKeys, MenuTakesKeypadEnterAndRefusesOtherKeysWithOneBeepEach) {
    KeyPane p(e2e::program("kvr3"), GetParam());
    to_menu(p);
    ASSERT_EQ(p.bells(), 0);
    // Keypad minus, plus and times are no menu letters: one beep each, and the
    // program goes on (keypad minus once read as Alt-O then m, the exit entry).
    int beeps = 0;
    for (const char* key : {"KP-", "KP+", "KP*", "C-Right", "S-F1", "C-Home", "M-Down", "M--", "C-Up"}) {
        p.keys(key);
        ++beeps;
        EXPECT_TRUE(p.bells_reach(beeps)) << key << ": " << p.bells() << " bells, " << beeps << " expected";
        EXPECT_EQ(star_row(p), 6) << key;
        EXPECT_NE(p.row(2).find("Main Menu"), std::string::npos) << key;
    }
    // A sequence no table names is one refused key.
    p.bytes("1b 5b 39 39 3b 35 7e");
    EXPECT_TRUE(p.bells_reach(++beeps)) << "ESC [ 99;5 ~";
    // Keypad Enter runs the highlighted entry.
    p.keys("Down KPEnter");
    EXPECT_TRUE(p.wait_for("Quadratic Equations")) << p.all();
    EXPECT_TRUE(p.wait_for("Enter The A Value"));
    EXPECT_EQ(p.bells(), beeps);
}

TEST_P(TerminalKeys, FormTakesKeypadDigitsAndRefusesModifiedKeys) {
    KeyPane p(e2e::program("kvr3"), GetParam());
    to_menu(p);
    p.keys("b");
    ASSERT_TRUE(p.wait_for("Enter The A Value"));
    p.keys("KP1 KP. KP5 KPEnter KP- KP3");
    EXPECT_TRUE(p.wait_for("Enter The B Value   -3")) << p.all();
    EXPECT_NE(p.all().find("Enter The A Value   1.5"), std::string::npos) << p.all();
    EXPECT_TRUE(p.wait_for("The discriminant is  9.00")) << p.all();
    EXPECT_TRUE(p.bells_reach(0));
    auto form_rows = [&p] {
        auto rows = p.screen();
        return std::vector<std::string>(rows.begin() + 3, rows.end());  // below the title and clock
    };
    std::vector<std::string> before = form_rows();
    // Modified keys, Alt with punctuation and Ctrl-J: one beep each, nothing typed.
    int beeps = 0;
    for (const char* key : {"C-Right", "S-F1", "C-Home", "M-Down", "M--", "M-.", "M-Enter", "C-j"}) {
        p.keys(key);
        EXPECT_TRUE(p.bells_reach(++beeps)) << key << ": " << p.bells() << " bells";
    }
    EXPECT_EQ(form_rows(), before);
}

TEST_P(TerminalKeys, HelpWindowRefusesModifiedKeysAndClosesOnEsc) {
    KeyPane p(e2e::program("kvr3"), GetParam());
    to_menu(p);
    p.keys("F1");
    ASSERT_TRUE(p.wait_for(" HELP WINDOW "));
    int beeps = 0;
    for (const char* key : {"C-Right", "S-F1", "KP5", "M--"}) {
        p.keys(key);
        EXPECT_TRUE(p.bells_reach(++beeps)) << key;
        EXPECT_NE(p.all().find(" HELP WINDOW "), std::string::npos) << key;
    }
    p.keys("Escape");
    EXPECT_TRUE(p.wait_for("B - Quadratic Equations"));
}

TEST_P(TerminalKeys, UtilityLineInputTakesKeypadDigitsAndIgnoresOtherKeys) {
    KeyPane p(e2e::program("kvr3tf"), GetParam());
    ASSERT_TRUE(p.wait_for("Enter the file to check:"));
    p.keys("KP1 KP2 C-Right S-F1 M-- M-Down");
    p.bytes("1b 5b 39 39 7e");
    p.keys("KP3");
    bool shown = false;
    for (int i = 0; i < 100 && !shown; ++i) {
        shown = p.all().find("123") != std::string::npos;
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    EXPECT_TRUE(shown) << p.all();
    EXPECT_EQ(p.all().find("12-"), std::string::npos) << p.all();
}

INSTANTIATE_TEST_SUITE_P(Terms, TerminalKeys, ::testing::ValuesIn(kTerms), term_name);

}  // namespace
