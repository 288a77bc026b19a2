// The cell-screen model: windows, wrap and scroll, control characters,
// stream output, clearing, line insertion and save/restore.
#include <gtest/gtest.h>

#include "console/screen.h"

namespace {

// Compares rows as text with trailing blanks dropped, so a blank row reads as "" while inner
// spaces still count.
std::string row(const con::Screen& s, int r) { return s.row_trimmed(r); }

TEST(Screen, StartsBlankWithCursorTopLeft) {
    con::Screen s;
    EXPECT_EQ(row(s, 1), "");
    EXPECT_EQ(s.wherex(), 1);
    EXPECT_EQ(s.wherey(), 1);
    // The far corner (80, 25) already holds attribute 0x07, so the whole 80 x 25 screen starts
    // filled with it.
    EXPECT_EQ(s.at(80, 25).attr, 0x07);
}

TEST(Screen, SettingWindowMovesCursorToItsTopLeftAndRefusesBadRectangles) {
    con::Screen s;
    // cursor_column/cursor_row give screen positions, while wherex/wherey count from the window's
    // top-left.
    s.set_window({2, 4, 79, 24});
    EXPECT_EQ(s.cursor_column(), 2);
    EXPECT_EQ(s.cursor_row(), 4);
    s.gotoxy(5, 5);
    // Each rectangle breaks one rule: a left edge of 0, a right edge past 80, a right edge left of
    // the left one, or a bottom past 25. Each is refused, and the window and cursor are kept.
    for (con::Rect bad :
         {con::Rect{0, 1, 80, 25}, con::Rect{1, 1, 81, 25}, con::Rect{5, 5, 4, 5}, con::Rect{1, 1, 80, 26}}) {
        s.set_window(bad);
        EXPECT_EQ(s.window(), (con::Rect{2, 4, 79, 24}));
        EXPECT_EQ(s.wherex(), 5);
    }
}

TEST(Screen, MovesOutsideTheWindowAreIgnored) {
    con::Screen s;
    s.set_window({10, 10, 19, 12});
    s.gotoxy(3, 2);
    struct {
        int x, y;
    } bad[] = {{0, 1}, {1, 0}, {11, 1}, {1, 4}, {-5, -5}};
    for (auto b : bad) {
        s.gotoxy(b.x, b.y);
        EXPECT_EQ(s.wherex(), 3);
        EXPECT_EQ(s.wherey(), 2);
    }
    // (10, 3) is the window's last cell: screen column 10 + 10 - 1 = 19, row 10 + 3 - 1 = 12.
    s.gotoxy(10, 3);
    EXPECT_EQ(s.cursor_column(), 19);
    EXPECT_EQ(s.cursor_row(), 12);
}

TEST(Screen, WindowOutputWrapsAtTheRightEdge) {
    con::Screen s;
    s.set_window({10, 2, 14, 4});
    // The window is 5 columns wide, so "abcde" fills row 2 and "fg" wraps to row 3, leaving the
    // cursor at window x 3, y 2.
    s.put_window("abcdefg");
    EXPECT_EQ(row(s, 2), "         abcde");
    EXPECT_EQ(row(s, 3), "         fg");
    EXPECT_EQ(s.wherex(), 3);
    EXPECT_EQ(s.wherey(), 2);
}

TEST(Screen, WritingTheLastCellOfAWindowScrollsIt) {
    con::Screen s;
    s.set_window({1, 1, 3, 2});
    s.put_window("abcdef");
    // "abc" scrolled out; "def" moved up; the bottom row is blank again.
    EXPECT_EQ(row(s, 1), "def");
    EXPECT_EQ(row(s, 2), "");
    EXPECT_EQ(s.wherex(), 1);
    EXPECT_EQ(s.wherey(), 2);
    // Outside the window nothing moved.
    EXPECT_EQ(row(s, 3), "");
}

TEST(Screen, WritingTheLastCellOfTheScreenScrollsTheScreen) {
    con::Screen s;
    s.gotoxy(1, 1);
    s.put_window("top");
    s.gotoxy(80, 25);
    // Filling cell (80, 25) scrolls the screen, so "top" is lost and "Z" moves up to row 24.
    s.put_window("Z");
    EXPECT_EQ(row(s, 24), std::string(79, ' ') + "Z");
    EXPECT_EQ(row(s, 25), "");
    EXPECT_EQ(row(s, 1), "");
}

TEST(Screen, ControlCharactersInWindowOutput) {
    struct Case {
        const char* text;
        int x, y, bells;
        const char* row1;
        const char* row2;
    } cases[] = {
        {"ab\rX", 2, 1, 0, "Xb", ""},
        {"ab\nX", 4, 2, 0, "ab", "  X"},
        {"ab\r\ncd", 3, 2, 0, "ab", "cd"},
        {"ab\bX", 3, 1, 0, "aX", ""},
        {"\b\bX", 2, 1, 0, "X", ""},
        {"a\a\ab", 3, 1, 2, "ab", ""},
        {"a\tb", 4, 1, 0,
         "a\xE2\x97\x8B"
         "b",
         ""},
    };
    for (const Case& c : cases) {
        con::Screen s;
        s.set_window({1, 1, 10, 3});
        // put_window returns how many bells it met.
        int bells = s.put_window(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(bells, c.bells);
        EXPECT_EQ(row(s, 1), c.row1);
        EXPECT_EQ(row(s, 2), c.row2);
        EXPECT_EQ(s.wherex(), c.x);
        EXPECT_EQ(s.wherey(), c.y);
    }
}

TEST(Screen, LineFeedOnTheBottomRowScrollsTheWindowOnly) {
    con::Screen s;
    s.gotoxy(1, 5);
    s.put_window("outside");
    s.set_window({1, 1, 10, 2});
    // The second CR LF is on the window's bottom row, so it scrolls rows 1 and 2 only; row 5 is
    // outside the window and is not touched.
    s.put_window("one\r\ntwo\r\nthree");
    EXPECT_EQ(row(s, 1), "two");
    EXPECT_EQ(row(s, 2), "three");
    EXPECT_EQ(row(s, 5), "outside");
}

TEST(Screen, ScrolledLineTakesTheCurrentAttribute) {
    con::Screen s;
    s.set_window({1, 1, 4, 1});
    s.set_attr(0x70);
    // Writing "d" fills the only row and scrolls it; the blank row that comes in takes the current
    // attribute 0x70.
    s.put_window("abcd");
    EXPECT_EQ(row(s, 1), "");
    EXPECT_EQ(s.at(1, 1).attr, 0x70);
}

TEST(Screen, StreamOutputIgnoresTheWindowAndExpandsTabs) {
    con::Screen s;
    s.set_window({5, 5, 10, 6});
    s.gotoxy(1, 1);
    // From screen (5, 5), LF goes to (1, 6), the tab stops at column 9, and the last LF ends at
    // (1, 7).
    s.put_stream("\n\tX\n");
    // The cursor started at screen (5, 5); LF is CR LF on the whole screen.
    EXPECT_EQ(row(s, 6), "        X");
    EXPECT_EQ(s.cursor_column(), 1);
    EXPECT_EQ(s.cursor_row(), 7);
    con::Screen t;
    // A row of the opening box: the right side lands on column 63.
    t.put_stream(std::string(18, ' ') + "|" + std::string(17, ' ') + "\t\t\t      |");
    EXPECT_EQ(row(t, 1), std::string(18, ' ') + "|" + std::string(43, ' ') + "|");
}

TEST(Screen, StreamOutputScrollsTheWholeScreen) {
    con::Screen s;
    s.put_stream("first\n");
    // The 24th "x\n" is written on row 25, so its LF scrolls "first" away and leaves the cursor on
    // row 25.
    for (int i = 0; i < 24; ++i) s.put_stream("x\n");
    EXPECT_EQ(row(s, 1), "x");
    EXPECT_EQ(s.cursor_row(), 25);
    con::Screen t;
    t.gotoxy(1, 25);
    t.put_stream(std::string(80, 'a'));
    EXPECT_EQ(row(t, 24), std::string(80, 'a'));
    EXPECT_EQ(t.cursor_row(), 25);
}

TEST(Screen, ClearWindowAndClearToEndOfLineStayInsideTheWindow) {
    con::Screen s;
    for (int r = 1; r <= 3; ++r) {
        s.gotoxy(1, r);
        s.put_window("0123456789");
    }
    s.set_window({3, 1, 6, 2});
    s.gotoxy(2, 2);
    // The cursor is at screen (4, 2), so only columns 4 to 6, up to the window's right edge, are
    // blanked.
    s.clear_to_eol();
    EXPECT_EQ(row(s, 2), "012   6789");
    EXPECT_EQ(s.wherex(), 2);
    s.set_attr(0x70);
    s.clear_window();
    EXPECT_EQ(row(s, 1), "01    6789");
    EXPECT_EQ(s.at(3, 1).attr, 0x70);
    EXPECT_EQ(s.at(7, 1).attr, 0x07);
    EXPECT_EQ(row(s, 3), "0123456789");
    EXPECT_EQ(s.wherex(), 1);
    EXPECT_EQ(s.wherey(), 1);
}

TEST(Screen, InsertAndDeleteLineMoveRowsInsideTheWindow) {
    con::Screen s;
    for (int r = 1; r <= 4; ++r) {
        s.gotoxy(1, r);
        s.put_window(std::string(6, static_cast<char>('a' + r - 1)));
    }
    s.set_window({2, 1, 4, 3});
    s.gotoxy(1, 2);
    // Window rows 2 and 3 shift down in columns 2 to 4 only, and row 2 there is blanked.
    s.insert_line();
    EXPECT_EQ(row(s, 1), "aaaaaa");
    EXPECT_EQ(row(s, 2), "b   bb");
    EXPECT_EQ(row(s, 3), "cbbbcc");  // the window's bottom row "ccc" is lost
    EXPECT_EQ(row(s, 4), "dddddd");
    // Row 3's window part moves up to row 2, and the bottom window row is blanked.
    s.delete_line();
    EXPECT_EQ(row(s, 2), "bbbbbb");
    EXPECT_EQ(row(s, 3), "c   cc");
}

TEST(Screen, SaveAndRestoreARectangle) {
    con::Screen s;
    s.gotoxy(2, 4);
    s.set_attr(0x70);
    s.put_window("AB");
    std::uint8_t buf[4000] = {};
    // Rectangles are in screen coordinates and stored row by row, two bytes per cell (character,
    // then attribute), so the 2 x 2 area uses bytes 0 to 7.
    ASSERT_TRUE(s.save({2, 4, 3, 5}, buf));
    EXPECT_EQ(buf[0], 'A');
    EXPECT_EQ(buf[1], 0x70);
    EXPECT_EQ(buf[2], 'B');
    EXPECT_EQ(buf[4], ' ');
    EXPECT_EQ(buf[5], 0x07);
    s.set_attr(0x07);
    s.clear_window();
    ASSERT_TRUE(s.restore({2, 4, 3, 5}, buf));
    EXPECT_EQ(row(s, 4), " AB");
    EXPECT_EQ(s.at(3, 4).attr, 0x70);
    EXPECT_FALSE(s.save({0, 1, 3, 3}, buf));
    EXPECT_FALSE(s.restore({70, 1, 81, 1}, buf));
    std::uint8_t whole[4000];
    // The whole screen needs 80 * 25 * 2 = 4000 bytes.
    EXPECT_TRUE(s.save({1, 1, 80, 25}, whole));
}

TEST(Screen, AttributesHighAndLowIntensity) {
    con::Screen s;
    s.set_attr(0x07);
    // high_video sets bit 0x08 and low_video clears it, so 0x70 becomes 0x78.
    s.high_video();
    EXPECT_EQ(s.attr(), 0x0F);
    s.low_video();
    EXPECT_EQ(s.attr(), 0x07);
    s.set_attr(0x70);
    s.high_video();
    EXPECT_EQ(s.attr(), 0x78);
}

TEST(Screen, GenerationChangesWithEveryChange) {
    con::Screen s;
    auto g = s.generation();
    s.put_window("a");
    // Compared only for inequality; the value itself is not checked.
    EXPECT_NE(s.generation(), g);
}

}  // namespace
