// The real terminal: the screen model drawn at the terminal's top-left
// corner with only the changed cells sent, keys decoded into PC codes from
// the key table, a message while the terminal is smaller than 80 x 25, and
// the terminal restored with the final screen left visible at the end.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include "console/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

#include "console/cp437.h"
#include "console/keys.h"
#include "console/plain.h"
#include "console/signals.h"

namespace con {

struct TerminalBackend::State {
    SCREEN* term = nullptr;
    std::FILE* out = nullptr;
    std::FILE* in = nullptr;
    bool utf8 = false;
    bool too_small = false;
    bool ended = false;
    std::array<Cell, kColumns * kRows> shown{};
    bool shown_valid = false;
    std::uint64_t shown_generation = ~0ULL;
    int shown_cursor = -1;
    std::string notice;
    int quick_failures = 0;  // reads that failed at once, in a row
    struct termios saved{};
    bool have_saved = false;
};

namespace {

int scan_for_curses_key(int k) {
    if (k >= KEY_F(1) && k <= KEY_F(10)) return kScanF1 + (k - KEY_F(1));
    if (k == KEY_F(11)) return kScanF11;
    if (k == KEY_F(12)) return kScanF12;
    switch (k) {
        case KEY_UP: return kScanUp;
        case KEY_DOWN: return kScanDown;
        case KEY_LEFT: return kScanLeft;
        case KEY_RIGHT: return kScanRight;
        case KEY_HOME: return kScanHome;
        case KEY_END: return kScanEnd;
        case KEY_PPAGE: return kScanPgUp;
        case KEY_NPAGE: return kScanPgDn;
        case KEY_IC: return kScanIns;
        case KEY_DC: return kScanDel;
        case KEY_BTAB: return 15;
        default: return -1;
    }
}

// Codes given to the key table's sequences that this terminal's description lacks.
int curses_code_for_scan(int scan) {
    if (scan >= kScanF1 && scan <= kScanF10) return KEY_F(1) + (scan - kScanF1);
    switch (scan) {
        case kScanF11: return KEY_F(11);
        case kScanF12: return KEY_F(12);
        case kScanUp: return KEY_UP;
        case kScanDown: return KEY_DOWN;
        case kScanLeft: return KEY_LEFT;
        case kScanRight: return KEY_RIGHT;
        case kScanHome: return KEY_HOME;
        case kScanEnd: return KEY_END;
        case kScanPgUp: return KEY_PPAGE;
        case kScanPgDn: return KEY_NPAGE;
        case kScanIns: return KEY_IC;
        case kScanDel: return KEY_DC;
        default: return 0;
    }
}

attr_t curses_attr(std::uint8_t a) {
    attr_t r = A_NORMAL;
    if (a & 0x70) r |= A_REVERSE;
    if (a & kBright) r |= A_BOLD;
    return r;
}

chtype acs_for(std::uint8_t ch) {
    switch (ch) {
        case 0xC9: case 0xDA: case 0xD5: case 0xD6: return ACS_ULCORNER;
        case 0xBB: case 0xBF: case 0xB8: case 0xB7: return ACS_URCORNER;
        case 0xC8: case 0xC0: case 0xD4: case 0xD3: return ACS_LLCORNER;
        case 0xBC: case 0xD9: case 0xBE: case 0xBD: return ACS_LRCORNER;
        case 0xCD: case 0xC4: return ACS_HLINE;
        case 0xBA: case 0xB3: return ACS_VLINE;
        case 0xC7: case 0xC3: case 0xCC: case 0xC6: return ACS_LTEE;
        case 0xB6: case 0xB4: case 0xB9: case 0xB5: return ACS_RTEE;
        case 0xCB: case 0xC2: case 0xD2: return ACS_TTEE;
        case 0xD0: case 0xC1: case 0xCA: return ACS_BTEE;
        case 0xC5: case 0xCE: return ACS_PLUS;
        default: return 0;
    }
}

void draw_cell(const TerminalBackend::State& st, int row, int col, const Cell& c) {
    attr_t at = curses_attr(c.attr);
    if (st.utf8) {
        wchar_t wc[2] = {static_cast<wchar_t>(cp437_to_unicode(c.ch)), 0};
        cchar_t cc;
        setcchar(&cc, wc, at, 0, nullptr);
        mvwadd_wch(stdscr, row, col, &cc);
    } else {
        chtype ch = acs_for(c.ch);
        if (ch == 0) ch = static_cast<unsigned char>(cp437_to_ascii(c.ch));
        mvwaddch(stdscr, row, col, ch | at);
    }
}

// Shown instead of the screen, with the cursor hidden. Called again on every
// resize while the terminal stays too small, so the sizes are current; the
// lines are short and wrap at the terminal's edge, so even a narrow one shows
// the whole text.
void show_too_small(TerminalBackend::State& st) {
    werase(stdscr);
    char msg[160];
    std::snprintf(msg, sizeof msg,
                  "This program needs a terminal of at least 80 x 25;\nthis one is %d x %d.\nPlease enlarge the window.",
                  COLS, LINES);
    wmove(stdscr, 0, 0);
    waddstr(stdscr, msg);
    curs_set(0);
    wnoutrefresh(stdscr);
    doupdate();
    st.shown_valid = false;
    // The screen's cursor is shown again when the screen comes back.
    st.shown_cursor = -1;
}

}  // namespace

std::unique_ptr<TerminalBackend> TerminalBackend::open(const char* program, std::string* error, std::FILE* out,
                                                      std::FILE* in, bool interrupt_key_ends) {
    std::unique_ptr<TerminalBackend> b(new TerminalBackend());
    b->s_ = std::make_unique<State>();
    State& st = *b->s_;
    const char* term = std::getenv("TERM");
    if (!term || !*term) {
        *error = std::string(program) + ": the terminal type is not set (TERM is empty); try TERM=xterm-256color";
        return nullptr;
    }
    st.in = in;
    if (tcgetattr(fileno(in), &st.saved) == 0) st.have_saved = true;
    st.out = out;
    st.term = newterm(term, st.out, in);
    if (!st.term) {
        *error = std::string(program) + ": unknown terminal type \"" + term + "\"; try TERM=xterm-256color";
        return nullptr;
    }
    // A terminal that cannot put the cursor on a cell (TERM=dumb) would show
    // the screens garbled while the program went on blind.
    char* cup = tigetstr("cup");
    if (cup == nullptr || cup == reinterpret_cast<char*>(-1)) {
        *error = std::string(program) + ": the terminal type \"" + term +
                 "\" cannot move the cursor; try TERM=xterm-256color";
        return nullptr;
    }
    const char* cs = nl_langinfo(CODESET);
    st.utf8 = cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
    // Ctrl-C is a key of its own in the main program; in the utilities it
    // interrupts the program, as Ctrl-Break did.
    if (interrupt_key_ends) {
        cbreak();
    } else {
        raw();
    }
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    set_escdelay(25);
    curs_set(0);
    int count = 0;
    const KeyEntry* table = key_table(&count);
    for (int i = 0; i < count; ++i)
        for (std::string_view seq : table[i].sequences)
            if (!seq.empty() && key_defined(std::string(seq).c_str()) == 0)
                define_key(std::string(seq).c_str(), curses_code_for_scan(table[i].scan));
    // The sequences that leave full-screen mode, written by the fatal-signal handler.
    static char restore[200];
    auto cap = [](const char* name) {
        char* v = tigetstr(name);
        return (v == nullptr || v == reinterpret_cast<char*>(-1)) ? "" : static_cast<const char*>(v);
    };
    std::snprintf(restore, sizeof restore, "%s%s%s\r\n", cap("sgr0"), cap("rmcup"), cap("cnorm"));
    set_emergency_restore(restore, st.have_saved ? &st.saved : nullptr);
    install_fatal_handlers();
    return b;
}

TerminalBackend::~TerminalBackend() {
    if (s_ && !s_->ended) {
        Screen blank;
        finish(blank);
    }
}

void TerminalBackend::present(const Screen& screen) {
    State& st = *s_;
    if (st.ended) return;
    if (LINES < kRows || COLS < kColumns) {
        if (!st.too_small) show_too_small(st);
        st.too_small = true;
        return;
    }
    if (st.too_small) {
        st.too_small = false;
        werase(stdscr);
        st.shown_valid = false;
    }
    if (st.shown_valid && screen.generation() == st.shown_generation) return;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            const Cell& cell = screen.at(c, r);
            Cell& old = st.shown[(r - 1) * kColumns + (c - 1)];
            if (st.shown_valid && old == cell) continue;
            old = cell;
            draw_cell(st, r - 1, c - 1, cell);
        }
    st.shown_valid = true;
    st.shown_generation = screen.generation();
    int cursor = screen.cursor_visible() ? (screen.cursor_row() - 1) * kColumns + (screen.cursor_column() - 1) : -1;
    if (cursor >= 0) {
        wmove(stdscr, screen.cursor_row() - 1, screen.cursor_column() - 1);
        leaveok(stdscr, FALSE);
    } else {
        leaveok(stdscr, TRUE);
    }
    if ((cursor >= 0) != (st.shown_cursor >= 0)) curs_set(cursor >= 0 ? 1 : 0);
    st.shown_cursor = cursor;
    wnoutrefresh(stdscr);
    doupdate();
}

int TerminalBackend::read_key(const Screen& screen, int wait_ms) {
    State& st = *s_;
    present(screen);
    int slice = wait_ms < 0 ? 100 : wait_ms;
    auto start = std::chrono::steady_clock::now();
    wtimeout(stdscr, slice);
    wint_t wch = 0;
    int r = wget_wch(stdscr, &wch);
    if (r == ERR) {
        // A read that fails at once, again and again, means the terminal is gone.
        auto spent = std::chrono::steady_clock::now() - start;
        if (spent < std::chrono::milliseconds(slice / 4) && pending_signal() == 0) {
            if (++st.quick_failures > 50 || isatty(fileno(st.in)) == 0) throw InputClosed{};
            if (st.quick_failures > 3) std::this_thread::sleep_for(std::chrono::milliseconds(slice));
        } else {
            st.quick_failures = 0;
        }
        return 0;
    }
    if (r == KEY_CODE_YES) {
        if (wch == KEY_RESIZE) {
            st.shown_valid = false;
            st.too_small = false;  // a message still needed is drawn anew for the new size
            werase(stdscr);
            clearok(stdscr, TRUE);
            present(screen);
            return 0;
        }
        if (wch == KEY_BACKSPACE) return kBackspace;
        if (wch == KEY_ENTER) return kEnter;
        int scan = scan_for_curses_key(static_cast<int>(wch));
        return scan < 0 ? 0 : kExtended + scan;
    }
    if (wch == 0x1B) {
        // Esc followed at once by a letter or digit is Alt with that key.
        wtimeout(stdscr, 0);
        wint_t next = 0;
        int r2 = wget_wch(stdscr, &next);
        if (r2 == OK && next < 128 && alt_key(static_cast<int>(next)) != 0) return alt_key(static_cast<int>(next));
        // Whatever came after the Esc is the next key: a character goes back
        // as a character, a decoded key (an arrow, F1) as its key code.
        if (r2 == OK) unget_wch(static_cast<wchar_t>(next));
        if (r2 == KEY_CODE_YES) ungetch(static_cast<int>(next));
        return kEsc;
    }
    if (wch < 0x80) return byte_to_key(static_cast<unsigned char>(wch));
    int code = unicode_to_cp437(static_cast<char32_t>(wch));
    return code > 0 ? code : 0;
}

void TerminalBackend::beep() {
    if (s_->ended) return;
    ::beep();
}

void TerminalBackend::delay(const Screen& screen, int ms) {
    present(screen);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (pending_signal() == 0) {
        auto left = until - std::chrono::steady_clock::now();
        if (left <= std::chrono::milliseconds(0)) break;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(50)));
    }
}

TimeOfDay TerminalBackend::now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return TimeOfDay{tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::int64_t TerminalBackend::ticks_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Kept for the end, and shown at once below the 80 x 25 screen when the
// terminal has a row to spare.
void TerminalBackend::notice(const char* text) {
    s_->notice += text;
    s_->notice += '\n';
    if (!s_->ended && LINES > kRows) {
        mvwaddnstr(stdscr, kRows, 0, text, COLS);
        wclrtoeol(stdscr);
        wnoutrefresh(stdscr);
        doupdate();
    }
}

void TerminalBackend::finish(const Screen& screen) {
    State& st = *s_;
    if (st.ended) return;
    st.ended = true;
    curs_set(1);
    endwin();
    std::fflush(st.out);
    if (st.have_saved) tcsetattr(fileno(st.in), TCSADRAIN, &st.saved);
    // The final screen stays visible on the normal screen, the prompt below it.
    std::string text = screen_dump(screen, !st.utf8);
    std::fwrite(text.data(), 1, text.size(), st.out);
    std::fflush(st.out);
    delscreen(st.term);
    st.term = nullptr;
    if (!st.notice.empty()) {
        ssize_t ignored = ::write(STDERR_FILENO, st.notice.data(), st.notice.size());
        (void)ignored;
    }
    set_emergency_restore(nullptr, nullptr);
}

}  // namespace con
