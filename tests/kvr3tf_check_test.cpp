// The data-file checker: counts and illegal characters for small files, the
// screen of each outcome, large files across read blocks, and the screen
// as the terminal would see it at every moment it is drawn.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kvr3tf/kvr3tf.h"
#include "tests/harness.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder of files to check, removed afterwards.
class CheckFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Short, so that the names fit their screen rows.
        static int serial = 0;
        dir_ = fs::path("/tmp") / ("tf" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string make(const std::string& name, const std::string& content) {
        fs::path p = dir_ / name;
        std::ofstream out(p, std::ios::binary);
        out << content;
        return p.string();
    }

    // Types the name and runs the checker; returns the exit status.
    int check(Harness& h, const std::string& name) {
        h.keys.text(name + "\n");
        return h.run([] { kvr3tf::kvr3tf_main(); });
    }

    // The row that starts with the text, or 0.
    static int find_row(const Harness& h, const std::string& start) {
        for (int r = 1; r <= 25; ++r)
            if (h.row(r).rfind(start, 0) == 0) return r;
        return 0;
    }

    fs::path dir_;
};

const char* const kInstructionRows[] = {
    "KOVRENTA III file check utility",
    "",
    "Program will check ASCII text files for any non-numeric characters...",
    "Use full directory and path names(ie. C:\\kvr3\\quad.dat)",
    "Do not use wildcard characters such as \"*\" to test a group of files.",
    "THIS PROGRAM WILL NOT WRITE ANY DATA TO YOUR FILE(S), ONLY READ FROM THEM.",
};

void expect_instructions(const Harness& h) {
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(h.row(r), kInstructionRows[r - 1]) << "row " << r;
}

struct Case {
    const char* what;
    std::string content;
    long long characters;
    long long illegal;
    std::string row14;  // the last illegal-character line, as shown
};

const Case kCases[] = {
    {"digits, blanks, CR LF", "1 2 3\r\n", 7, 0, ""},
    {"form feed is legal", "1\f2", 3, 0, ""},
    {"doubled point", "1..5", 4, 1, ""},
    {"tripled point", "1...5", 5, 2, ""},
    {"points then minus", "...-", 4, 2, ""},
    {"doubled minus at the start counts once", "--5", 3, 1, ""},
    {"point and minus do not pair", ".-.-", 4, 0, ""},
    {"a letter", "12A3", 4, 1, "         Found illegal character A"},
    {"BEL is shown as B", "1\a2", 3, 1, "         Found illegal character B"},
    {"tab is shown as its glyph", "1\t2", 3, 1, "         Found illegal character \u25CB"},
    {"backspace acts on the line", "1\b2", 3, 1, "         Found illegal character"},
    {"the last of several is shown", "x1y2", 4, 2, "         Found illegal character y"},
    {"Ctrl-Z inside ends the data",
     "12\x1A"
     "A.b",
     2, 0, ""},
    {"Ctrl-Z at the start is read once",
     "\x1A"
     "12",
     1, 1, "         Found illegal character \u2192"},
    {"empty file reads as Ctrl-Z", "", 1, 1, "         Found illegal character \u2192"},
    {"code 0 and 255 are illegal", std::string("\0\xFF", 2), 2, 2, "         Found illegal character"},
};

TEST_F(CheckFile, CountsAndShowsIllegalCharacters) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Harness h;
        std::string path = make("case.dat", c.content);
        EXPECT_EQ(check(h, path), -1);
        expect_instructions(h);
        EXPECT_EQ(h.row(10), "    Enter the file to check:" + path);
        EXPECT_EQ(h.row(11), "Now checking file: " + path);
        EXPECT_EQ(h.row(13), "          " + std::to_string(c.characters));
        EXPECT_EQ(h.row(14), c.row14);
        int read_row = find_row(h, "Read ");
        ASSERT_GT(read_row, 14);
        EXPECT_EQ(h.row(read_row), "Read " + std::to_string(c.characters) + " characters from file: " + path);
        if (c.illegal > 0) {
            EXPECT_EQ(h.row(read_row + 1), "This file contains non-numeric values and KVR3DATA will not be");
            EXPECT_EQ(h.row(read_row + 2), "able to read this file. Total of " + std::to_string(c.illegal) +
                                               " illegal characters out of " + std::to_string(c.characters));
        } else {
            EXPECT_EQ(h.row(read_row + 1), path + " checks out to have no non-numeric data and");
            EXPECT_EQ(h.row(read_row + 2), "can be used with KVR3DATA.COM");
        }
        // One pause per illegal character shown; a BEL never sounds.
        int shown = 0;
        for (char ch : c.content) {
            if (ch == '\x1A') break;
            shown += kvr3tf::is_legal(static_cast<unsigned char>(ch)) ? 0 : 1;
        }
        if (c.content.empty() || c.content[0] == '\x1A') shown = 1;
        EXPECT_EQ(h.keys.delayed_ms, 75 * shown);
        EXPECT_EQ(h.keys.beeps, 0);
    }
}

// The report starts three line ends below the count when the last character
// was legal, and four line ends below the illegal-character line otherwise.
TEST_F(CheckFile, ReportsStandWhereTheCursorLeftThem) {
    {
        Harness h;
        std::string path = make("clean.dat", "1 2 3\r\n");
        check(h, path);
        EXPECT_EQ(h.row(12), "");
        EXPECT_EQ(h.row(15), "");
        EXPECT_EQ(h.row(16), "Read 7 characters from file: " + path);
        EXPECT_EQ(h.row(17), path + " checks out to have no non-numeric data and");
        EXPECT_EQ(h.row(18), "can be used with KVR3DATA.COM");
        EXPECT_EQ(h.screen().cursor_row(), 19);
        EXPECT_EQ(h.screen().cursor_column(), 1);
    }
    {
        Harness h;
        std::string path = make("ends_illegal.dat", "12A");
        check(h, path);
        EXPECT_EQ(h.row(14), "         Found illegal character A");
        for (int r = 15; r <= 18; ++r) EXPECT_EQ(h.row(r), "") << r;
        EXPECT_EQ(h.row(19), "Read 3 characters from file: " + path);
        EXPECT_EQ(h.row(21), "able to read this file. Total of 1 illegal characters out of 3");
    }
    {
        Harness h;
        std::string path = make("ends_legal.dat", "1A2");
        check(h, path);
        EXPECT_EQ(h.row(17), "Read 3 characters from file: " + path);
        EXPECT_EQ(h.row(18), "This file contains non-numeric values and KVR3DATA will not be");
    }
}

TEST_F(CheckFile, MissingFileAndDirectoryAreNotFound) {
    for (std::string path : {(dir_ / "missing.dat").string(), dir_.string()}) {
        SCOPED_TRACE(path);
        Harness h;
        h.keys.text(path + "\n");
        h.keys.key('q');
        EXPECT_EQ(h.run([] { kvr3tf::kvr3tf_main(); }), -1);
        EXPECT_EQ(h.keys.pending(), 0u);
        EXPECT_EQ(h.row(11), "");
        EXPECT_EQ(h.row(12), "");
        EXPECT_EQ(h.row(13), "File " + path + " not found.");
        EXPECT_EQ(h.row(14), "");
        EXPECT_EQ(h.row(15), "Press any key to exit.");
        EXPECT_EQ(h.keys.delayed_ms, 0);
    }
    // The message waits for its key.
    Harness h;
    h.keys.text((dir_ / "missing.dat").string() + "\n");
    EXPECT_EQ(h.run([] { kvr3tf::kvr3tf_main(); }), -2);
}

// A named pipe with no writer does not hang the checker: it reads as empty.
TEST_F(CheckFile, NamedPipeWithoutWriterReadsAsEmpty) {
    std::string path = (dir_ / "pipe").string();
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    Harness h;
    EXPECT_EQ(check(h, path), -1);
    EXPECT_EQ(h.row(14), "         Found illegal character \u2192");
    EXPECT_EQ(h.row(19), "Read 1 characters from file: " + path);
}

TEST_F(CheckFile, EmptyNameEndsAtOnce) {
    Harness h;
    h.keys.text("\n");
    EXPECT_EQ(h.run([] { kvr3tf::kvr3tf_main(); }), 0);
    expect_instructions(h);
    EXPECT_EQ(h.row(10), "    Enter the file to check:");
    for (int r = 11; r <= 25; ++r) EXPECT_EQ(h.row(r), "") << r;
}

// The name is typed in the screen's character set; the file has the same
// name in UTF-8.
TEST_F(CheckFile, TypedNameIsConvertedBeforeOpening) {
    std::string path = make("caf\u00E9.dat", "42\r\n");
    std::string typed = path.substr(0, path.size() - std::string("\u00E9.dat").size());
    Harness h;
    h.keys.text(typed);
    h.keys.keys({0x82});
    h.keys.text(".dat\n");
    EXPECT_EQ(h.run([] { kvr3tf::kvr3tf_main(); }), -1);
    EXPECT_EQ(h.row(16), "Read 4 characters from file: " + path);
}

// Files far beyond the 16-bit counters and across several reads: the count
// is true, a doubled point split between two reads still counts, and a
// Ctrl-Z far into the file ends the data.
TEST_F(CheckFile, LargeFilesAcrossReadBlocks) {
    const std::size_t block = std::size_t{1} << 20;
    std::string content(3 * block + 123, '7');
    for (std::size_t i = 80; i < content.size(); i += 81) content[i] = '\n';
    content[block - 1] = '.';
    content[block] = '.';
    content[2 * block + 5] = 'Q';
    {
        Harness h;
        std::string path = make("big.dat", content);
        check(h, path);
        EXPECT_EQ(h.row(13), "          " + std::to_string(content.size()));
        EXPECT_EQ(h.row(14), "         Found illegal character Q");
        EXPECT_EQ(h.row(19),
                  "able to read this file. Total of 2 illegal characters out of " + std::to_string(content.size()));
    }
    content[2 * block + 5] = '7';
    content[2 * block + 10] = '\x1A';
    {
        Harness h;
        std::string path = make("bigz.dat", content);
        check(h, path);
        EXPECT_EQ(h.row(17), "Read " + std::to_string(2 * block + 10) + " characters from file: " + path);
        EXPECT_EQ(h.row(19),
                  "able to read this file. Total of 1 illegal characters out of " + std::to_string(2 * block + 10));
    }
    {
        Harness h;
        std::string path = make("forty.dat", std::string(40000, '1'));
        check(h, path);
        EXPECT_EQ(h.row(16), "Read 40000 characters from file: " + path);
    }
}

// A back end that records what the terminal would draw each time it draws.
struct Snapshot {
    std::string row13, row14;
    int cursor_column, cursor_row;
};

class RecordingBackend : public con::ScriptedBackend {
public:
    void present(const con::Screen& s) override {
        ScriptedBackend::present(s);
        shots.push_back({s.row_trimmed(13), s.row_trimmed(14), s.cursor_column(), s.cursor_row()});
    }
    void delay(const con::Screen& s, int ms) override {
        present(s);
        ScriptedBackend::delay(s, ms);
    }
    std::vector<Snapshot> shots;
};

// Whenever the screen is drawn during the scan, it shows exactly what
// writing the count and the illegal line for every character would show.
TEST_F(CheckFile, ScreenIsRightWheneverItIsDrawn) {
    std::string content(200000, '5');
    for (std::size_t i = 3; i < content.size(); i += 7919) content[i] = static_cast<char>('a' + i % 26);
    std::string path = make("sparse.dat", content);

    RecordingBackend backend;
    con::Console console(backend);
    backend.text(path + "\n");
    try {
        kvr3tf::kvr3tf_main();
    } catch (const con::InputClosed&) {
        FAIL() << "the checker waited for a key";
    }
    int during_scan = 0;
    for (const Snapshot& s : backend.shots) {
        if (s.row13.empty()) continue;  // before the scan began
        ++during_scan;
        long long count = std::stoll(s.row13);
        ASSERT_EQ(s.row13, "          " + std::to_string(count));
        ASSERT_LE(count, static_cast<long long>(content.size()));
        std::string expect14;
        for (long long i = count - 1; i >= 0; --i)
            if (!kvr3tf::is_legal(static_cast<unsigned char>(content[i]))) {
                expect14 = std::string("         Found illegal character ") + content[i];
                break;
            }
        ASSERT_EQ(s.row14, expect14) << "at count " << count;
        bool last_illegal = !kvr3tf::is_legal(static_cast<unsigned char>(content[count - 1]));
        if (last_illegal) {
            ASSERT_EQ(s.cursor_row, 15);
            ASSERT_EQ(s.cursor_column, 1);
        } else {
            ASSERT_EQ(s.cursor_row, 13);
            ASSERT_EQ(s.cursor_column, 11 + static_cast<int>(std::to_string(count).size()));
        }
    }
    // Every pause and several rendering points between them were drawn.
    EXPECT_GT(during_scan, 2 * static_cast<int>(content.size() / 7919));
}

}  // namespace
