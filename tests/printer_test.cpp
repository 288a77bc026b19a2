// The printer as a command ("|command" in KVR3_PRINTER): the printed bytes
// reach the command's input unchanged, one run of the command per printed
// unit, the input closed when the unit ends; how a command that fails, dies,
// stops reading or hangs is reported; and the units of the two utilities.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "console/console.h"
#include "console/print_job.h"
#include "console/printer.h"
#include "console/scripted.h"
#include "console/signals.h"
#include "kvr3data/kvr3data.h"
#include "kvr3problem/kvr3problem.h"
#include "tests/harness.h"
#include "tests/kvr3data_testfiles.h"

namespace {

namespace fs = std::filesystem;
using Jobs = std::vector<std::string>;

std::string read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Single-quoted for the shell.
std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A command that records each job it is given in a file of its own in dir,
// numbered in the order the jobs come (one after the other).
std::string recorder(const TempDir& dir) {
    const std::string d = quote(dir.path());
    return "cat > " + d + "/job.$(ls " + d + " | grep -c '^job\\.')";
}

// The recorded jobs in their order.
Jobs recorded(const TempDir& dir) {
    Jobs jobs;
    for (int n = 0;; ++n) {
        const fs::path p = fs::path(dir.path()) / ("job." + std::to_string(n));
        if (!fs::exists(p)) break;
        jobs.push_back(read_file(p));
    }
    return jobs;
}

// Every byte value, NUL and the control characters included.
std::string all_bytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
}

struct Reports {
    std::vector<std::string> list;
    void attach(con::Printer& p) {
        p.on_failure([this](const std::string& m) { list.push_back(m); });
    }
};

TEST(PrinterCommand, DestinationFormsAreTold) {
    con::Printer command("|lp -d classroom");
    EXPECT_EQ(command.command(), "lp -d classroom");
    EXPECT_EQ(command.path(), "");
    con::Printer file("out/printer.txt");
    EXPECT_EQ(file.command(), "");
    EXPECT_EQ(file.path(), "out/printer.txt");
}

// The job's text arrives byte for byte, and the command's input is closed
// when the unit ends, not when the printer goes: the reader of the FIFO
// sees the end of the text while the printer is still there.
TEST(PrinterCommand, BytesArriveUnchangedAndTheInputClosesAtTheEndOfTheUnit) {
    TempDir dir;
    const std::string fifo = dir.path() + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    con::Printer p("|cat > " + quote(fifo));
    Reports reports;
    reports.attach(p);
    const std::string bytes = all_bytes();
    p.line("KOVRENTA III v2.00");
    p.write(bytes);
    p.write("no line end, then ");
    p.line();
    p.line("\x0c\r\x1b");
    p.end_job();
    std::string got = read_file(fifo);  // blocks until the command's input is closed
    EXPECT_EQ(got, "KOVRENTA III v2.00\n" + bytes + "no line end, then \n\x0c\r\x1b\n");
    p.finish();
    EXPECT_TRUE(reports.list.empty()) << reports.list.front();
}

TEST(PrinterCommand, OneRunOfTheCommandPerUnitAndNoneForAnEmptyUnit) {
    TempDir dir;
    Reports reports;
    {
        con::Printer p("|" + recorder(dir));
        reports.attach(p);
        p.end_job();  // nothing printed: no job
        p.line("first unit");
        p.line("its second line");
        p.end_job();
        p.end_job();  // again nothing
        p.line("second unit");
        p.end_job();
        p.line("third unit, ended by the printer's end");
    }
    EXPECT_EQ(recorded(dir),
              (Jobs{"first unit\nits second line\n", "second unit\n", "third unit, ended by the printer's end\n"}));
    EXPECT_TRUE(reports.list.empty());
}

// The first job's command is slow to start reading; the second job's command
// starts only once the first has ended, so the jobs arrive in order.
TEST(PrinterCommand, JobsReachTheCommandInTheOrderPrinted) {
    TempDir dir;
    {
        con::Printer p("|if mkdir " + quote(dir.path() + "/.first") + " 2>/dev/null; then sleep 0.3; fi; " +
                       recorder(dir));
        p.line("sheet one");
        p.end_job();
        p.line("sheet two");
        p.end_job();
        p.line("sheet three");
    }
    EXPECT_EQ(recorded(dir), (Jobs{"sheet one\n", "sheet two\n", "sheet three\n"}));
}

// Each failing command is named in the report with the reason; the program
// (this test) is not killed by a command that stops reading.
TEST(PrinterCommand, FailuresAreReportedWithTheCommandAndTheReason) {
    const struct {
        const char* command;
        std::size_t bytes;  // printed in the unit
        const char* reason;
        bool whole;  // the reason is the whole rest of the report
    } cases[] = {
        {"echo 'lp: The printer or class does not exist.' >&2; exit 3", 10,
         "ended with exit status 3: lp: The printer or class does not exist.", true},
        {"kill -9 $$", 10, "was killed by signal 9 (Killed)", true},
        // Reads one byte and ends with status 0: the rest cannot be written.
        {"head -c 1 > /dev/null", 4 << 20, "stopped reading its input (Broken pipe)", true},
        // The shell's own message follows.
        {"no-such-print-command -d x", 10, "ended with exit status 127: ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Reports reports;
        con::Printer p(std::string("|") + c.command);
        reports.attach(p);
        p.write(std::string(c.bytes - 1, 'x'));
        p.line();
        p.end_job();
        p.finish();
        ASSERT_EQ(reports.list.size(), 1u);
        const std::string expected = std::string("printer command \"") + c.command + "\" " + c.reason;
        if (c.whole)
            EXPECT_EQ(reports.list[0], expected);
        else
            EXPECT_TRUE(reports.list[0].starts_with(expected) && reports.list[0].size() > expected.size())
                << reports.list[0];
        EXPECT_TRUE(p.failed());
    }
}

// Reported once, like a printer file; every later unit is still given to
// the command, since the spooler may take it.
TEST(PrinterCommand, FailureReportedOnceAndLaterUnitsStillPrinted) {
    TempDir dir;
    Reports reports;
    {
        con::Printer p("|" + recorder(dir) + "; exit 2");
        reports.attach(p);
        p.line("one");
        p.end_job();
        p.line("two");
        p.end_job();
    }
    EXPECT_EQ(recorded(dir), (Jobs{"one\n", "two\n"}));
    ASSERT_EQ(reports.list.size(), 1u);
    EXPECT_NE(reports.list[0].find("ended with exit status 2"), std::string::npos);
}

TEST(PrinterCommand, AShellThatCannotStartIsReported) {
    con::PrintJob job("true", nullptr, "/nonexistent/sh");
    job.send("lost\n");
    job.close_input();
    ASSERT_TRUE(job.wait_until(std::chrono::steady_clock::now() + std::chrono::hours(1)));
    EXPECT_EQ(job.failure(), "cannot be started: No such file or directory");
}

// A command that never reads its input and never ends: the writes and the
// end of the unit still return, the printer's end waits its bounded time,
// reports the command and leaves it running.
TEST(PrinterCommand, AHungCommandNeverBlocksAndIsLeftAtTheEnd) {
    TempDir dir;
    const std::string pid_file = dir.path() + "/pid";
    Reports reports;
    {
        con::Printer p("|echo $$ > " + quote(pid_file) + ".new; mv " + quote(pid_file) + ".new " + quote(pid_file) +
                       "; exec sleep 300");
        reports.attach(p);
        p.set_exit_wait(std::chrono::milliseconds(0));
        const std::string page(1 << 20, 'x');
        for (int i = 0; i < 8; ++i) p.write(page);  // far more than a pipe holds
        p.end_job();
        p.finish();
    }
    ASSERT_EQ(reports.list.size(), 1u);
    EXPECT_NE(reports.list[0].find("was still running at exit and was left to finish"), std::string::npos);
    // The command is still there; this test ends it.
    while (!fs::exists(pid_file)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int pid = std::atoi(read_file(pid_file).c_str());
    ASSERT_GT(pid, 0);
    EXPECT_EQ(kill(pid, 0), 0);
    EXPECT_EQ(kill(pid, SIGKILL), 0);
}

// ---------------------------------------------------------- the utilities

// A console on the scripted back end whose printer is the given command.
struct CommandConsole {
    struct Env {
        explicit Env(const std::string& value) { setenv("KVR3_PRINTER", value.c_str(), 1); }
        ~Env() { unsetenv("KVR3_PRINTER"); }
    } env;
    con::ScriptedBackend keys;
    con::Console console{keys};

    explicit CommandConsole(const std::string& command) : env("|" + command) { con::clear_pending_signal(); }
    void run(void (*fn)()) {
        try {
            fn();
        } catch (const con::InputClosed&) {}
        console.printer.finish();
    }
};

// Splits printed text before each occurrence of a unit's first line.
Jobs split_before(const std::string& text, const std::string& start) {
    Jobs units;
    std::size_t from = 0;
    for (;;) {
        std::size_t next = text.find(start, from + 1);
        if (next == std::string::npos) break;
        units.push_back(text.substr(from, next - from));
        from = next;
    }
    units.push_back(text.substr(from));
    return units;
}

TEST(PrinterCommandUnits, EverySheetTheTableAndTheTestLinesAreAJobOfTheirOwn) {
    // Addition sheet, the table on the screen (nothing printed), the table on
    // the printer, the test lines, exit.
    const std::string keys = "CIS0\n90\n30\n IP0\n90\n45\nTX";
    Harness reference;
    reference.keys.text(keys);
    kvr3problem::seed = 0;
    reference.run(kvr3problem::MENU);
    Jobs expected = split_before(reference.printed, "\nV O Z I D I V O III Problem solving(v2.0)\n");
    ASSERT_EQ(expected.size(), 2u);
    const std::string test_lines = "KOVRENTA III   KOVRENTA III   KOVRENTA III  KOVRENTA III KOVRENTA III\n";
    std::string tests;
    for (int i = 0; i < 6; ++i) tests += test_lines;
    ASSERT_TRUE(expected[1].ends_with(tests));
    expected[1].resize(expected[1].size() - tests.size());
    expected.push_back(tests);

    TempDir dir;
    CommandConsole c(recorder(dir));
    c.keys.text(keys);
    kvr3problem::seed = 0;
    c.run(kvr3problem::MENU);
    EXPECT_EQ(recorded(dir), expected);
    EXPECT_EQ(c.keys.notices, 0);
}

TEST(PrinterCommandUnits, EveryPrintedSolverRunIsAJobOfItsOwn) {
    TempDir data;
    const std::string quad = data.file("quad.dat", "1 0 -4");
    // A printed run of one problem, a printed run ended at the file-name
    // prompt, a run that is not printed, exit.
    const std::string keys = "Ay" + quad + "\n Ay\nBn\nX";
    Harness reference;
    reference.keys.text(keys);
    reference.run(kvr3data::MENU);
    Jobs expected = split_before(reference.printed, "\nKOVRENTA III v2.00\n");
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_NE(expected[0].find("The roots are    2.000\n"), std::string::npos) << expected[0];

    TempDir dir;
    CommandConsole c(recorder(dir));
    c.keys.text(keys);
    c.run(kvr3data::MENU);
    EXPECT_EQ(recorded(dir), expected);
    EXPECT_EQ(c.keys.notices, 0);
}

// A failing command reaches the user once, as a notice of the back end.
TEST(PrinterCommandUnits, AFailingCommandIsOneNotice) {
    CommandConsole c("cat > /dev/null; echo 'no such printer' >&2; exit 1");
    c.keys.text("TTX");
    c.run(kvr3problem::MENU);
    EXPECT_EQ(c.keys.notices, 1);
}

}  // namespace
