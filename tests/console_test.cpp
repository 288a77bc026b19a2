// The console services: key decoding, the plain back end on a pipe, the
// utilities' key wait and line input, the printer file, the code page.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "console/cp437.h"
#include "console/plain.h"
#include "tests/harness.h"

namespace {

using namespace con;

// Each code is checked against its glyph. The reverse lookup is skipped for 0x00, 0x20 and 0xFF,
// because 0x00 and 0xFF both show as a space and a space can map back to only one code.
TEST(Cp437, KnownGlyphs) {
    struct {
        int code;
        char32_t cp;
    } cases[] = {{0x00, U' '},      {0x01, U'\u263A'}, {0x07, U'\u2022'}, {0x0A, U'\u25D9'}, {0x1C, U'\u221F'},
                 {0x41, U'A'},      {0x7F, U'\u2302'}, {0xB3, U'\u2502'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'},
                 {0xE1, U'\u00DF'}, {0xF1, U'\u00B1'}, {0xFB, U'\u221A'}, {0xFD, U'\u00B2'}, {0xFF, U' '}};
    for (auto c : cases) {
        EXPECT_EQ(cp437_to_unicode(static_cast<std::uint8_t>(c.code)), c.cp) << c.code;
        if (c.code != 0 && c.code != 0xFF && c.code != 0x20) {
            EXPECT_EQ(unicode_to_cp437(c.cp), c.code);
        }
    }
    // A character with no glyph in the code page gives -1 rather than some other code.
    EXPECT_EQ(unicode_to_cp437(U'\u20AC'), -1);
    // Whole strings convert byte by byte: 0xC9 and 0xCD become the double-line corner and bar
    // listed in the table above.
    EXPECT_EQ(cp437_to_utf8("\xC9\xCD"), "\u2554\u2550");
}

// Runs the plain back end over bytes written into a pipe (then closed).
std::vector<int> decode_pipe(const std::string& bytes) {
    // All bytes go into the pipe before the back end reads, and the write end is closed, so the
    // read loop meets the end of input instead of blocking; the loop leaves only through
    // InputClosed.
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    EXPECT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fds[1]);
    PlainBackend b(fds[0], -1);
    Screen s;
    std::vector<int> keys;
    try {
        for (;;) {
            int k = b.read_key(s, 20);
            // A result of 0 is not recorded, so only decoded keys are compared.
            if (k != 0) keys.push_back(k);
        }
    } catch (const InputClosed&) {}
    close(fds[0]);
    return keys;
}

TEST(PlainBackend, DecodesBytesKeysAndUtf8) {
    EXPECT_EQ(decode_pipe("ab\n"), (std::vector<int>{'a', 'b', kEnter}));
    // Each multi-byte sequence decodes to one key: ESC O P to F1, ESC [ B to Down, ESC [ 6 ~ to
    // PgDn.
    EXPECT_EQ(decode_pipe("\x1bOP\x1b[B\x1b[6~"), (std::vector<int>{kF1, kDown, kPgDn}));
    // An Esc with nothing after it before the input ends is the Esc key itself.
    EXPECT_EQ(decode_pipe("\x1b"), (std::vector<int>{kEsc}));
    // An Esc directly followed by a complete sequence stays a key of its own and does not swallow
    // the arrow after it.
    EXPECT_EQ(decode_pipe("\x1b\x1b[A"), (std::vector<int>{kEsc, kUp}));
    EXPECT_EQ(decode_pipe("\x1bOp\x1b[1;5C"), (std::vector<int>{'0', 256 + 116}));  // keypad 0, Ctrl-Right
    EXPECT_EQ(decode_pipe("x\x7f"), (std::vector<int>{'x', kBackspace}));
    // Multi-byte UTF-8 input becomes the single code page byte of the same glyph.
    EXPECT_EQ(decode_pipe("\xc3\xa9"), (std::vector<int>{0x82}));  // é
    // An empty pipe yields no keys, and nothing escapes but the InputClosed the loop catches.
    EXPECT_EQ(decode_pipe(""), (std::vector<int>{}));
}

TEST(PlainBackend, FinalScreenDumpTrimsBlanksAndEmptyRows) {
    Screen s;
    // Row 2 gets trailing blanks and row 3 starts at column 5. So the dump shows row 1 as an empty
    // line, trims row 2 and keeps four leading spaces on row 3, and no rows follow the last
    // written one.
    s.gotoxy(1, 2);
    s.put_window("Goodbye   ");
    s.gotoxy(5, 3);
    s.put_window("\xC9\xCD");
    EXPECT_EQ(screen_dump(s), "\nGoodbye\n    \u2554\u2550\n");
    // With the second argument true, the box glyphs come out as the ASCII characters + and =.
    EXPECT_EQ(screen_dump(s, true), "\nGoodbye\n    +=\n");
    // A screen with nothing written dumps to the empty string, not to blank lines.
    EXPECT_EQ(screen_dump(Screen{}), "");
}

TEST(UtilityKeys, ExtendedKeyComesAsZeroThenScanCode) {
    Harness h;
    h.keys.keys({'a', kUp, kF1});
    EXPECT_EQ(read_key(), 'a');
    // Each extended key is delivered as two reads, 0 and then its scan code (72 for Up, 59 for
    // F1). Once the queued keys run out, the next read throws.
    EXPECT_EQ(read_key(), 0);
    EXPECT_EQ(read_key(), 72);
    EXPECT_EQ(read_key(), 0);
    EXPECT_EQ(read_key(), 59);
    EXPECT_THROW(read_key(), InputClosed);
}

TEST(UtilityKeys, ExtendedKeyBeforeALineDoesNotAnswerTheNextWait) {
    Harness h;
    h.keys.keys({kUp, 'a', kEnter, 'z'});
    EXPECT_EQ(read_key(), 0);  // the pause took the extended key's first byte
    // The line input drops the scan code still pending from Up, so the wait after it gets 'z' and
    // not 72.
    EXPECT_EQ(read_line(80), "a");
    EXPECT_EQ(read_key(), 'z');
}

TEST(UtilityKeys, LineInputEchoesEditsAndEndsOnTheNextRow) {
    struct {
        std::vector<int> keys;
        std::size_t max;
        const char* line;
        const char* echoed;
    } cases[] = {
        {{'a', 'b', 'c', kEnter}, 80, "abc", "> abc"},
        {{'a', 'b', kBackspace, 'c', kEnter}, 80, "ac", "> ac"},
        {{kBackspace, kBackspace, 'x', kEnter}, 80, "x", "> x"},
        {{'1', '2', '3', '4', kEnter}, 3, "123", "> 123"},
        {{kUp, kF1, 'q', kEsc, kEnter}, 80, "q", "> q"},
        {{kEnter}, 80, "", ">"},
    };
    // Each case starts a fresh harness. As the cases show, Backspace on an empty line does
    // nothing, keys past max are dropped, and extended keys and Esc insert nothing. Enter leaves
    // the cursor at column 1 of the row below the prompt.
    for (auto& c : cases) {
        Harness h;
        for (int k : c.keys) h.keys.key(k);
        gotoxy(1, 5);
        cputs("> ");
        EXPECT_EQ(read_line(c.max), c.line);
        EXPECT_EQ(h.row(5), c.echoed);
        EXPECT_EQ(wherex(), 1);
        EXPECT_EQ(wherey(), 6);
    }
}

TEST(Services, DelayAndBeepUseTheBackEnd) {
    Harness h;
    delay(5000);
    // Both warning_beep and the bell character written by cputs reach the back end's beep count,
    // giving 2.
    warning_beep();
    cputs("\a");
    EXPECT_EQ(h.keys.delayed_ms, 5000);
    EXPECT_EQ(h.keys.beeps, 2);
}

TEST(Services, PendingSignalEndsTheProgramAtTheNextPoll) {
    Harness h;
    h.keys.idle(5);
    // With signal 15 pending, the first poll inside rawio ends the program, and the harness
    // reports exit status 128 + 15.
    raise_pending(15);
    EXPECT_EQ(h.run([] { rawio(); }), 128 + 15);
    // The pending signal is cleared so it cannot end a later test.
    clear_pending_signal();
}

class PrinterFile : public ::testing::Test {
protected:
    // Each test gets its own temporary directory; TearDown removes it and unsets the printer
    // variable so no test sees another's path.
    void SetUp() override {
        char tmpl[] = "/tmp/kvr3printer.XXXXXX";
        dir_ = mkdtemp(tmpl);
    }
    void TearDown() override {
        unsetenv("KVR3_PRINTER");
        std::string cmd = "rm -rf " + dir_;
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
    std::string read(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    std::string dir_;
};

TEST_F(PrinterFile, AppendsLinesToThePathInTheEnvironment) {
    std::string path = dir_ + "/out.txt";
    { std::ofstream(path) << "before\n"; }
    setenv("KVR3_PRINTER", path.c_str(), 1);
    {
        Printer p;
        EXPECT_EQ(p.path(), path);
        p.line("one");
        p.write("two\x0c");
        // write adds no line end; line() without text ends the "two" line.
        p.line();
        // Flushed line by line: visible before the printer closes.
        EXPECT_EQ(read(path), "before\none\ntwo\x0c\n");
    }
}

TEST_F(PrinterFile, NoFileUntilSomethingIsPrinted) {
    std::string path = dir_ + "/never.txt";
    setenv("KVR3_PRINTER", path.c_str(), 1);
    { Printer p; }
    struct stat st;
    // Constructing and destroying a Printer without printing must not create the file.
    EXPECT_NE(stat(path.c_str(), &st), 0);
}

TEST_F(PrinterFile, FailureIsReportedOnceAndPrintingGoesOn) {
    setenv("KVR3_PRINTER", dir_.c_str(), 1);  // a directory cannot be opened for appending
    Printer p;
    std::vector<std::string> reports;
    p.on_failure([&](const std::string& m) { reports.push_back(m); });
    // Both lines fail but only one report is made, and it names the path and the system's error
    // text.
    p.line("a");
    p.line("b");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(dir_), std::string::npos);
    EXPECT_NE(reports[0].find("Is a directory"), std::string::npos);
    EXPECT_TRUE(p.failed());
}

TEST(PrinterDefault, IsLpt1InTheWorkingDirectory) {
    unsetenv("KVR3_PRINTER");
    Printer p;
    // Without the environment variable the path is the relative name LPT1, a file in the working
    // directory.
    EXPECT_EQ(p.path(), "LPT1");
}

}  // namespace
