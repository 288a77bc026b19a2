// kvr3data's text-file viewer: the name prompt and "Cannot find file ",
// pages of 21 lines under the file-name line, the 78-character cut, the line
// ends (CR, CR LF, a lone LF is a character), Ctrl-Z, binary files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvr3data/kvr3data.h"
#include "tests/harness.h"
#include "tests/kvr3data_testfiles.h"

namespace {

// n lines "line 1" ... "line n", each ended by CR LF.
std::string numbered(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += "line " + std::to_string(i) + "\r\n";
    return s;
}

int view(Harness& h, const std::string& keys) {
    h.keys.text(keys);
    return h.run(kvr3data::VIEWFILES);
}

TEST(Kvr3dataViewer, PromptAndCannotFindFile) {
    Harness h;
    EXPECT_EQ(view(h, ""), -2);
    EXPECT_EQ(h.row(1), " Enter the name of the file to view :");
    EXPECT_EQ(h.screen().cursor_column(), 39);
    TempDir dir;
    const std::string missing = dir.path() + "/missing.txt";
    Harness m;
    EXPECT_EQ(view(m, missing + "\n"), -2);
    EXPECT_EQ(m.row(1), " Enter the name of the file to view : " + missing);
    EXPECT_EQ(m.row(2), "");
    EXPECT_EQ(m.row(3), "Cannot find file " + missing);
    EXPECT_EQ(m.row(4), "");
    EXPECT_EQ(m.row(5), "Press any key to continue");
    EXPECT_EQ(m.screen().cursor_column(), 26);
    // A key shows the prompt again on a clear screen; Enter leaves.
    Harness k;
    EXPECT_EQ(view(k, missing + "\n "), -2);
    EXPECT_EQ(k.row(1), " Enter the name of the file to view :");
    for (int r = 2; r <= 25; ++r) EXPECT_EQ(k.row(r), "");
    Harness e;
    EXPECT_EQ(view(e, missing + "\n \n"), -1);
    Harness d;
    EXPECT_EQ(view(d, dir.path() + "\n"), -2);  // a directory
    EXPECT_EQ(d.row(3), "Cannot find file " + dir.path());
}

TEST(Kvr3dataViewer, EmptyFile) {
    TempDir dir;
    for (const char* content : {"", "\x1a",
                                "\x1a"
                                "abc\r\n"}) {
        std::string path = dir.file("e.txt", content);
        Harness h;
        EXPECT_EQ(view(h, path + "\n"), -2);
        EXPECT_EQ(h.row(1), "From the data file: " + path);
        EXPECT_EQ(h.row(2), "");
        EXPECT_EQ(h.row(3), "");
        EXPECT_EQ(h.row(4), "Press any key to return to the main menu");
        EXPECT_EQ(h.screen().cursor_column(), 41);
        Harness k;
        EXPECT_EQ(view(k, path + "\n "), -1);
        EXPECT_TRUE(k.printed.empty());
    }
}

TEST(Kvr3dataViewer, ShortFileAndTheClosingPrompt) {
    TempDir dir;
    std::string path = dir.file("s.txt", "first\r\nsecond\r\n\r\nfourth");
    Harness h;
    EXPECT_EQ(view(h, path + "\n"), -2);
    EXPECT_EQ(h.row(1), "From the data file: " + path);
    EXPECT_EQ(h.row(2), "first");
    EXPECT_EQ(h.row(3), "second");
    EXPECT_EQ(h.row(4), "");
    EXPECT_EQ(h.row(5), "fourth");
    EXPECT_EQ(h.row(6), "");
    EXPECT_EQ(h.row(7), "Press any key to return to the main menu");
}

TEST(Kvr3dataViewer, PagesOfTwentyOneLines) {
    TempDir dir;
    std::string path = dir.file("p.txt", numbered(45));
    Harness h;
    EXPECT_EQ(view(h, path + "\n"), -2);
    EXPECT_EQ(h.row(1), "From the data file: " + path);
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(h.row(i + 1), "line " + std::to_string(i));
    EXPECT_EQ(h.row(23), "Press any key to continue");
    EXPECT_EQ(h.row(24), "");
    // Second page: the name line stays, the page starts on row 2 again.
    Harness k;
    EXPECT_EQ(view(k, path + "\n "), -2);
    EXPECT_EQ(k.row(1), "From the data file: " + path);
    for (int i = 22; i <= 42; ++i) EXPECT_EQ(k.row(i - 20), "line " + std::to_string(i));
    EXPECT_EQ(k.row(23), "Press any key to continue");
    // Third page: three lines, then the closing prompt; the old lines are gone.
    Harness l;
    EXPECT_EQ(view(l, path + "\n  "), -2);
    EXPECT_EQ(l.row(2), "line 43");
    EXPECT_EQ(l.row(4), "line 45");
    EXPECT_EQ(l.row(5), "");
    EXPECT_EQ(l.row(6), "Press any key to return to the main menu");
    for (int r = 7; r <= 25; ++r) EXPECT_EQ(l.row(r), "") << r;
    Harness e;
    EXPECT_EQ(view(e, path + "\n   "), -1);
}

TEST(Kvr3dataViewer, ExactlyTwentyOneLinesPauseOnceThenClose) {
    TempDir dir;
    std::string path = dir.file("p.txt", numbered(21));
    Harness h;
    EXPECT_EQ(view(h, path + "\n"), -2);
    EXPECT_EQ(h.row(22), "line 21");
    EXPECT_EQ(h.row(23), "Press any key to continue");
    Harness k;
    EXPECT_EQ(view(k, path + "\n "), -2);
    EXPECT_EQ(k.row(1), "From the data file: " + path);
    for (int r = 2; r <= 23; ++r) EXPECT_EQ(k.row(r), "") << r;
    // The cursor stood on row 23 after the clearing: a line end, the prompt.
    EXPECT_EQ(k.row(24), "Press any key to return to the main menu");
}

TEST(Kvr3dataViewer, LongLinesAreCutAt78) {
    TempDir dir;
    std::string longline(200, 'x');
    longline[77] = 'E';  // the 78th character
    longline[78] = 'N';  // the first not shown
    std::string path = dir.file("l.txt", longline + "\r\nnext\r\n" + std::string(78, 'y') + "\r\n");
    Harness h;
    EXPECT_EQ(view(h, path + "\n"), -2);
    EXPECT_EQ(h.row(2), std::string(77, 'x') + "E");
    EXPECT_EQ(h.row(3), "next");
    EXPECT_EQ(h.row(4), std::string(78, 'y'));
    EXPECT_EQ(h.row(5), "");
    EXPECT_EQ(h.row(6), "Press any key to return to the main menu");
}

TEST(Kvr3dataViewer, LineEndRules) {
    TempDir dir;
    // CR alone ends a line; CR LF too; LF LF after CR: the second LF is a character.
    std::string path = dir.file("r.txt", "one\rtwo\r\nthree\r\n\nfour");
    Harness h;
    EXPECT_EQ(view(h, path + "\n"), -2);
    EXPECT_EQ(h.row(2), "one");
    EXPECT_EQ(h.row(3), "two");
    EXPECT_EQ(h.row(4), "three");
    // Row 5: a line of LF and "four": the LF moves the cursor down one row
    // (column kept), so "four" lands on row 6.
    EXPECT_EQ(h.row(5), "");
    EXPECT_EQ(h.row(6), "four");
    // Unix text has no CR: the whole file is one line, LFs act as line feeds.
    std::string unix_path = dir.file("u.txt", "ab\ncd\n");
    Harness u;
    EXPECT_EQ(view(u, unix_path + "\n"), -2);
    EXPECT_EQ(u.row(2), "ab");
    EXPECT_EQ(u.row(3), "  cd");
    EXPECT_EQ(u.row(4), "");
    EXPECT_EQ(u.row(5), "");
    EXPECT_EQ(u.row(6), "Press any key to return to the main menu");
}

TEST(Kvr3dataViewer, CtrlZEndsTheText) {
    TempDir dir;
    std::string path = dir.file("z.txt",
                                "abc\r\nde\x1a"
                                "fgh\r\nmore\r\n");
    Harness h;
    EXPECT_EQ(view(h, path + "\n"), -2);
    EXPECT_EQ(h.row(2), "abc");
    EXPECT_EQ(h.row(3), "de");
    EXPECT_EQ(h.row(4), "");
    EXPECT_EQ(h.row(5), "Press any key to return to the main menu");
}

TEST(Kvr3dataViewer, BinaryFilesShowAsBytes) {
    TempDir dir;
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        if (b != 13 && b != 26 && b != 10 && b != 7 && b != 8) bytes += static_cast<char>(b);
    std::string path = dir.file("b.bin", bytes);
    Harness h;
    EXPECT_EQ(view(h, path + "\n"), -2);
    // The first 78 bytes, each one cell, control codes as glyphs.
    EXPECT_EQ(h.screen().at(1, 2).ch, 0);
    EXPECT_EQ(h.screen().at(2, 2).ch, 1);
    EXPECT_EQ(h.screen().at(7, 2).ch, 6);
    EXPECT_EQ(h.screen().at(8, 2).ch, 9);  // 7 and 8 left out
    EXPECT_EQ(h.row(4), "Press any key to return to the main menu");
    // Any bytes at all, BEL, BS and LF included: the viewer ends normally.
    std::string all;
    for (int rep = 0; rep < 40; ++rep)
        for (int b = 0; b < 256; ++b) all += static_cast<char>((b * 7 + rep) & 0xFF);
    std::string p2 = dir.file("all.bin", all);
    Harness a;
    a.keys.text(p2 + "\n");
    for (int i = 0; i < 200; ++i) a.keys.key(' ');
    EXPECT_EQ(a.run(kvr3data::VIEWFILES), -1);
}

TEST(Kvr3dataViewer, ReadTextLineKeepsAndSkips) {
    numbers::Reader r;
    r.open_text(
        "abcdef\r\n\rxy\n\rz\x1a"
        "after");
    EXPECT_EQ(kvr3data::read_text_line(r, 3), "abc");
    EXPECT_EQ(kvr3data::read_text_line(r, 3), "");
    EXPECT_EQ(kvr3data::read_text_line(r, 3), "xy\n");
    EXPECT_EQ(kvr3data::read_text_line(r, 3), "z");
    EXPECT_TRUE(r.at_end());
    EXPECT_EQ(kvr3data::read_text_line(r, 3), "");
}

TEST(Kvr3dataViewer, ManyFilesOneAfterTheOther) {
    TempDir dir;
    std::string path = dir.file("m.txt", "x\r\n");
    Harness h;
    std::string keys;
    for (int i = 0; i < 300; ++i) keys += "V" + path + "\n ";
    keys += "X";
    h.keys.text(keys);
    EXPECT_EQ(h.run(kvr3data::MENU), -1);
}

}  // namespace
