// Every program in a terminal: termination signals end it promptly with the
// terminal restored and the last screen left visible; a terminal made too
// small shows a message and the screen comes back exactly; closed input ends
// the program.
#include <fstream>

#include "tests/e2e.h"

namespace {

using e2e::Pane;

// Pairs a program with text that proves it has started. Each test waits for first_screen before
// acting, so no signal, resize or check lands before the first screen is drawn.
struct Program {
    const char* name;
    const char* first_screen;  // text of the screen shown right after start
};

// Each entry becomes one instance of every EveryProgram test. The generator lambda at the end
// names each instance by its program name.
const Program kPrograms[] = {
    {"kvr3", "Press Any Key To Continue"},
    {"kvr3data", "V O Z I D I V O III's Data File Utility"},
    {"kvr3problem", "V O Z I D I V O III's Problem Solving Utility"},
    {"kvr3tf", "Enter the file to check:"},
};

class EveryProgram : public ::testing::TestWithParam<Program> {};

TEST_P(EveryProgram, TermAndHangUpEndItWithTheScreenLeftVisible) {
    // A fresh pane is made for each signal, because the signal ends the program the pane runs. The
    // expected status is 128 plus the signal number, so 143 for SIGTERM (15), 129 for SIGHUP (1)
    // and 130 for SIGINT (2).
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        Pane p(e2e::program(GetParam().name));
        ASSERT_TRUE(p.wait_for(GetParam().first_screen));
        int pid = p.program_pid();
        ASSERT_GT(pid, 0);
        kill(pid, sig);
        ASSERT_TRUE(p.wait_for("EXIT=" + std::to_string(128 + sig), 2000)) << "signal " << sig << "\n" << p.all();
        // Finding the first screen after the exit line shows that the program leaves its last
        // screen visible when it ends, rather than clearing it.
        EXPECT_TRUE(p.wait_for(GetParam().first_screen)) << "signal " << sig;
    }
}

TEST_P(EveryProgram, TooSmallAndBackRestoresTheScreen) {
    Pane p(e2e::program(GetParam().name));
    ASSERT_TRUE(p.wait_for(GetParam().first_screen));
    // The pause lets the screen settle before it is captured, so the later comparison is against a
    // finished screen.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto before = p.screen();
    // 60 x 20 is below the 80 x 25 minimum on both axes, so the program must replace its screen
    // with the size message.
    p.resize(60, 20);
    ASSERT_TRUE(p.wait_for("needs a terminal of at least 80 x 25"));
    p.resize(80, 25);
    ASSERT_TRUE(p.wait_for(GetParam().first_screen));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(p.screen(), before);
}

TEST_P(EveryProgram, ClosedInputEndsItWithinASecond) {
    auto start = std::chrono::steady_clock::now();
    std::string out =
        e2e::run("cd /tmp && timeout 5 " + e2e::program(GetParam().name) + " </dev/null; echo \"EXIT=$?\"");
    auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_NE(out.find("EXIT=0"), std::string::npos) << out;
    EXPECT_NE(out.find(GetParam().first_screen), std::string::npos) << out;
    // The timing starts before the shell starts, so the one-second bound covers start-up as well
    // as noticing the closed input. timeout 5 only caps a hang, and a hang would also fail the
    // EXIT=0 check.
    EXPECT_LT(spent, std::chrono::seconds(1));
}

TEST_P(EveryProgram, HelpAndVersion) {
    std::string help = e2e::run(e2e::program(GetParam().name) + " --help; echo \"EXIT=$?\"");
    EXPECT_NE(help.find(std::string("Usage: ") + GetParam().name), std::string::npos) << help;
    EXPECT_NE(help.find("EXIT=0"), std::string::npos);
    // The version output must be exactly the name, a space, 2.00 and one newline, with nothing
    // else on standard output.
    EXPECT_EQ(e2e::run(e2e::program(GetParam().name) + " --version"), std::string(GetParam().name) + " 2.00\n");
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram, ::testing::ValuesIn(kPrograms),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Robustness, HangUpDuringALongScanEndsPromptly) {
    Pane p(e2e::program("kvr3tf"));
    // 5000 illegal letters keep the checker busy long enough for SIGHUP to arrive mid-scan. The
    // file is written before the name is typed, so it exists when the checker opens it.
    std::ofstream(p.dir() + "/letters.txt") << std::string(5000, 'Q');
    ASSERT_TRUE(p.wait_for("Enter the file to check:"));
    p.text("letters.txt");
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("Found illegal character Q"));
    int pid = p.program_pid();
    ASSERT_GT(pid, 0);
    kill(pid, SIGHUP);
    // 129 is 128 plus SIGHUP's 1. It must appear within two seconds, although thousands of
    // characters are still left to scan.
    ASSERT_TRUE(p.wait_for("EXIT=129", 2000));
}

}  // namespace
