// The real terminal: the screen model drawn at the terminal's top-left
// corner with only the changed cells sent, keys read from the terminal and
// decoded into PC codes (the terminal description's key definitions and the
// common table name the sequences), waits that sleep until a key, a signal,
// a resize or their timeout, a message while the terminal is smaller than
// 80 x 25, and the terminal restored with the final screen left visible.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include "console/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/clock.h"
#include "console/cp437.h"
#include "console/keydecoder.h"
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
    KeyDecoder decoder;
    bool input_ended = false;      // the terminal hung up or its input closed
    bool own_keypad_mode = false;  // application keypad mode set here, not by the description
    struct termios saved {};
    bool have_saved = false;
};

namespace {

// The PC code of a key that the curses library knows by its code, or 0.
// Keypad keys are left to the decoder, which reads them as NumLock gives them.
int pc_code_for_curses_key(int k) {
    if (k >= KEY_F(1) && k <= KEY_F(10)) return kExtended + kScanF1 + (k - KEY_F(1));
    switch (k) {
        case KEY_F(11): return kExtended + kScanF11;
        case KEY_F(12): return kExtended + kScanF12;
        case KEY_UP:
        case KEY_SR: return kUp;
        case KEY_DOWN:
        case KEY_SF: return kDown;
        case KEY_LEFT:
        case KEY_SLEFT: return kLeft;
        case KEY_RIGHT:
        case KEY_SRIGHT: return kRight;
        case KEY_HOME:
        case KEY_SHOME: return kHome;
        case KEY_END:
        case KEY_SEND: return kEnd;
        case KEY_PPAGE:
        case KEY_SPREVIOUS: return kPgUp;
        case KEY_NPAGE:
        case KEY_SNEXT: return kPgDn;
        case KEY_IC:
        case KEY_SIC: return kExtended + kScanIns;
        case KEY_DC:
        case KEY_SDC: return kExtended + kScanDel;
        case KEY_BTAB: return kExtended + kScanShiftTab;
        case KEY_ENTER: return kEnter;
        default: return 0;
    }
}

// The PC code of an extended key name of the terminal description (kUP5 is
// Ctrl-Up: the digit is 1 + 1 Shift, 2 Alt, 4 Ctrl), or 0.
int pc_code_for_key_name(const char* name) {
    static const struct {
        const char* stem;
        int scan;
    } kStems[] = {{"kUP", kScanUp},    {"kDN", kScanDown}, {"kLFT", kScanLeft}, {"kRIT", kScanRight},
                  {"kHOM", kScanHome}, {"kEND", kScanEnd}, {"kPRV", kScanPgUp}, {"kNXT", kScanPgDn},
                  {"kIC", kScanIns},   {"kDC", kScanDel}};
    for (const auto& s : kStems) {
        std::size_t n = std::strlen(s.stem);
        if (std::strncmp(name, s.stem, n) != 0) continue;
        const char* rest = name + n;
        int modifier = 2;  // no digit: Shift
        if (*rest >= '2' && *rest <= '8' && rest[1] == '\0')
            modifier = *rest - '0';
        else if (*rest != '\0')
            return 0;
        int bits = modifier - 1;
        return with_modifiers(s.scan, (bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0);
    }
    return 0;
}

// Every sequence the curses library binds to a key (from the terminal
// description, and any that define_key added) that starts with ESC and
// names a PC key.
void name_terminal_sequences(KeyDecoder& decoder) {
    auto add_bound = [&decoder](int curses_code, int pc_code) {
        if (pc_code == 0) return;
        for (int i = 0;; ++i) {
            char* seq = keybound(curses_code, i);
            if (seq == nullptr) break;
            decoder.name_sequence(seq, pc_code);
            std::free(seq);
        }
    };
    for (int k = KEY_MIN; k <= KEY_MAX; ++k) add_bound(k, pc_code_for_curses_key(k));
    // Codes above KEY_MAX are the description's extended keys, named by keyname.
    for (int k = KEY_MAX + 1; k <= KEY_MAX + 1024; ++k) {
        const char* name = keyname(k);
        if (name != nullptr) add_bound(k, pc_code_for_key_name(name));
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
        case 0xC9:
        case 0xDA:
        case 0xD5:
        case 0xD6: return ACS_ULCORNER;
        case 0xBB:
        case 0xBF:
        case 0xB8:
        case 0xB7: return ACS_URCORNER;
        case 0xC8:
        case 0xC0:
        case 0xD4:
        case 0xD3: return ACS_LLCORNER;
        case 0xBC:
        case 0xD9:
        case 0xBE:
        case 0xBD: return ACS_LRCORNER;
        case 0xCD:
        case 0xC4: return ACS_HLINE;
        case 0xBA:
        case 0xB3: return ACS_VLINE;
        case 0xC7:
        case 0xC3:
        case 0xCC:
        case 0xC6: return ACS_LTEE;
        case 0xB6:
        case 0xB4:
        case 0xB9:
        case 0xB5: return ACS_RTEE;
        case 0xCB:
        case 0xC2:
        case 0xD2: return ACS_TTEE;
        case 0xD0:
        case 0xC1:
        case 0xCA: return ACS_BTEE;
        case 0xC5:
        case 0xCE: return ACS_PLUS;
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
    std::snprintf(
        msg, sizeof msg,
        "This program needs a terminal of at least 80 x 25;\nthis one is %d x %d.\nPlease enlarge the window.", COLS,
        LINES);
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
    // Keys are read and decoded here, not by the library, which only draws;
    // its check for typed-ahead keys would stop a screen half drawn.
    typeahead(-1);
    curs_set(0);
    st.decoder = KeyDecoder(DecoderOptions{.utf8 = st.utf8, .line_feed_is_enter = false});
    name_terminal_sequences(st.decoder);
    st.decoder.name_common_sequences();
    install_resize_handler();
    // The sequences that leave full-screen mode, written by the fatal-signal handler.
    static char restore[200];
    auto cap = [](const char* name) {
        char* v = tigetstr(name);
        return (v == nullptr || v == reinterpret_cast<char*>(-1)) ? "" : static_cast<const char*>(v);
    };
    // A description without a keypad mode (linux, vt220) leaves the keypad
    // sending plain characters, and some terminals then send its Enter as a
    // line feed, which is Ctrl-J here. Such ANSI terminals all know the
    // application keypad mode, in which every keypad key has a sequence of
    // its own: it is set here and reset at the end.
    const char* smkx = cap("smkx");
    if (*smkx == '\0' && std::strncmp(cup, "\x1b[", 2) == 0) {
        st.own_keypad_mode = true;
        std::fputs("\x1b=", st.out);
        std::fflush(st.out);
    }
    std::snprintf(restore, sizeof restore, "%s%s%s%s\r\n", cap("sgr0"), cap("rmcup"), cap("cnorm"),
                  st.own_keypad_mode ? "\x1b>" : "");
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

namespace {

// The terminal's new size taken into the library, and the screen drawn anew
// (or the message shown again while it stays too small).
void take_new_size(TerminalBackend& backend, TerminalBackend::State& st, const Screen& screen) {
    struct winsize ws {};
    if (::ioctl(fileno(st.out), TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resize_term(ws.ws_row, ws.ws_col);
    st.shown_valid = false;
    st.too_small = false;  // a message still needed is drawn anew for the new size
    werase(stdscr);
    clearok(stdscr, TRUE);
    backend.present(screen);
}

}  // namespace

int TerminalBackend::read_key(const Screen& screen, int wait_ms) {
    State& st = *s_;
    present(screen);
    const std::int64_t deadline = wait_ms < 0 ? -1 : steady_ms() + wait_ms;
    for (;;) {
        if (int k = st.decoder.next()) return k;
        if (st.input_ended) {
            if (int k = st.decoder.flush()) return k;
            throw InputClosed{};
        }
        // The rest of a sequence that has begun is waited for a short while;
        // otherwise the wait lasts until its deadline (or a key or signal).
        bool partial = st.decoder.incomplete();
        int timeout = -1;
        if (partial) {
            timeout = st.decoder.patience_ms();
        } else if (deadline >= 0) {
            std::int64_t left = deadline - steady_ms();
            timeout = left > 0 ? static_cast<int>(left) : 0;
        }
        struct pollfd fds[2] = {{fileno(st.in), POLLIN, 0}, {wakeup_fd(), POLLIN, 0}};
        int r = ::poll(fds, fds[1].fd >= 0 ? 2 : 1, timeout);
        if (r < 0 && errno != EINTR) {
            st.input_ended = true;
            continue;
        }
        if (r > 0 && fds[1].revents != 0) drain_wakeup();
        if (take_resize()) {
            take_new_size(*this, st, screen);
            return 0;
        }
        if (pending_signal() != 0) return 0;
        if (r > 0 && fds[0].revents != 0) {
            char bytes[256];
            ssize_t n = ::read(fileno(st.in), bytes, sizeof bytes);
            if (n > 0) {
                st.decoder.feed(std::string_view(bytes, static_cast<std::size_t>(n)));
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                st.input_ended = true;  // hang-up: no key can come any more
            }
            continue;
        }
        if (r == 0) {
            if (!partial) return 0;
            if (int k = st.decoder.flush()) return k;
        }
    }
}

void TerminalBackend::beep() {
    if (s_->ended) return;
    ::beep();
}

// One sleep for the whole pause; a signal ends it early, and a resize is
// drawn at once and the pause goes on.
void TerminalBackend::delay(const Screen& screen, int ms) {
    present(screen);
    const std::int64_t until = steady_ms() + ms;
    while (pending_signal() == 0) {
        std::int64_t left = until - steady_ms();
        if (left <= 0) break;
        struct pollfd p {
            wakeup_fd(), POLLIN, 0
        };
        if (::poll(&p, p.fd >= 0 ? 1 : 0, static_cast<int>(left)) > 0) drain_wakeup();
        if (take_resize()) take_new_size(*this, *s_, screen);
    }
}

TimeOfDay TerminalBackend::now() { return local_time_of_day(); }

std::int64_t TerminalBackend::ticks_ms() { return steady_ms(); }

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
    if (st.own_keypad_mode) std::fputs("\x1b>", st.out);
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
