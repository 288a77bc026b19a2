// The console services over the current Console's screen model and back end.
#include "console/console.h"

#include <atomic>
#include <cstdio>
#include <vector>

#include "console/signals.h"

namespace con {
namespace {

// The innermost live Console; each constructor saves the one before it and each destructor puts it
// back, so Consoles must end in the reverse order they began.
Console* g_current = nullptr;

// Plays any BEL characters that output met.
void ring(int bells) {
    // bells is the BEL count that put_window or put_stream returned; each one rings the back end
    // once.
    for (int i = 0; i < bells; ++i) current().backend.beep();
}

}  // namespace

Console::Console(Backend& b) : backend(b), previous_(g_current) {
    g_current = this;
    // A printer failure is shown as a notice outside the emulated screen, with a beep.
    printer.on_failure([this](const std::string& msg) {
        backend.notice(msg.c_str());
        backend.beep();
    });
}

Console::~Console() { g_current = previous_; }

// Dereferences g_current, so every service needs a Console alive.
Console& current() { return *g_current; }

void window(int left, int top, int right, int bottom) { current().screen.set_window(Rect{left, top, right, bottom}); }
void window(const Rect& r) { current().screen.set_window(r); }
Rect active_window() { return current().screen.window(); }
void gotoxy(int x, int y) { current().screen.gotoxy(x, y); }
int wherex() { return current().screen.wherex(); }
int wherey() { return current().screen.wherey(); }

void cputs(std::string_view text) { ring(current().screen.put_window(text)); }

// A copy of args formats into the stack buffer first, since vsnprintf consumes a va_list; a longer
// result, such as 600 characters, gets a 601-byte vector and is formatted again from the untouched
// args.
void vcprintf(const char* format, std::va_list args) {
    char small[512];
    std::va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    // An encoding error writes nothing.
    if (n < 0) return;
    if (static_cast<std::size_t>(n) < sizeof small) {
        cputs(std::string_view(small, static_cast<std::size_t>(n)));
        return;
    }
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, args);
    cputs(std::string_view(big.data(), static_cast<std::size_t>(n)));
}

void cprintf(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    vcprintf(format, args);
    va_end(args);
}

void stream_write(std::string_view text) { ring(current().screen.put_stream(text)); }

void stream_printf(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    char small[512];
    std::va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    // As in vcprintf; a negative result writes nothing, and args is still ended.
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof small) {
        stream_write(std::string_view(small, static_cast<std::size_t>(n)));
    } else if (n >= 0) {
        std::vector<char> big(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, args);
        stream_write(std::string_view(big.data(), static_cast<std::size_t>(n)));
    }
    va_end(args);
}

void textattr(std::uint8_t attr) { current().screen.set_attr(attr); }
std::uint8_t getattr() { return current().screen.attr(); }
void highvideo() { current().screen.high_video(); }
void lowvideo() { current().screen.low_video(); }
void clrscr() { current().screen.clear_window(); }
void clreol() { current().screen.clear_to_eol(); }
void insline() { current().screen.insert_line(); }
void delline() { current().screen.delete_line(); }

bool gettext(int left, int top, int right, int bottom, std::uint8_t* buffer) {
    return current().screen.save(Rect{left, top, right, bottom}, buffer);
}
bool puttext(int left, int top, int right, int bottom, const std::uint8_t* buffer) {
    return current().screen.restore(Rect{left, top, right, bottom}, buffer);
}

void cursor_on() { current().screen.set_cursor_visible(true); }
void cursor_off() { current().screen.set_cursor_visible(false); }

void check_signals() {
    int sig = pending_signal();
    // A signal's exit status is 128 plus its number: SIGTERM, 15, gives 143.
    if (sig != 0) throw ProgramExit{128 + sig};
}

int rawio() {
    check_signals();
    Console& c = current();
    // Nothing on the screen changes by itself before the clock's next second,
    // so the wait lasts until then (a millisecond past it, so the second has
    // surely turned), unless a key, a signal or a resize comes first.
    int key = c.backend.read_key(c.screen, 1001 - c.backend.now().milliseconds);
    check_signals();
    return key;
}

int read_key() {
    Console& c = current();
    // pending_scan is -1 when empty; otherwise it holds the scan code left by the last extended
    // key.
    if (c.pending_scan >= 0) {
        int scan = c.pending_scan;
        c.pending_scan = -1;
        return scan;
    }
    for (;;) {
        check_signals();
        int key = c.backend.read_key(c.screen, -1);
        check_signals();
        // A 0 (no key) means nothing to the caller, so the wait starts over.
        if (key == 0) continue;
        // An extended key kExtended + s answers 0 now and s on the next call.
        if (key >= kExtended) {
            c.pending_scan = key - kExtended;
            return 0;
        }
        return key;
    }
}

std::string read_line(std::size_t max_length) {
    Console& c = current();
    // The scan code of an extended key that answered a key wait belongs to
    // that wait; it must not answer the next one after the line.
    c.pending_scan = -1;
    std::string line;
    for (;;) {
        check_signals();
        int key = c.backend.read_key(c.screen, -1);
        // Line input drops extended keys and, below, control characters and any character past
        // max_length.
        if (key == 0 || key >= kExtended) continue;
        if (key == kEnter) break;
        if (key == kBackspace) {
            if (!line.empty()) {
                line.pop_back();
                // Back, blank, back: erases the last echoed character on the screen.
                cputs("\b \b");
            }
            continue;
        }
        if (key < 32 || line.size() >= max_length) continue;
        line += static_cast<char>(key);
        cputs(std::string_view(&line.back(), 1));
    }
    cputs("\r\n");
    return line;
}

TimeOfDay time_of_day() { return current().backend.now(); }

void delay(int ms) {
    check_signals();
    Console& c = current();
    c.backend.delay(c.screen, ms);
    // Checking again after the pause ends the program as soon as a signal that arrived during it
    // is seen.
    check_signals();
}

void warning_beep() { current().backend.beep(); }

void idle_point() {
    Console& c = current();
    std::int64_t now = c.backend.ticks_ms();
    // At most one render per 40 ms, about 25 a second, however often long work calls this.
    if (now - c.last_render_ms >= 40) {
        c.last_render_ms = now;
        c.backend.present(c.screen);
        check_signals();
    }
}

bool interactive() { return current().backend.interactive(); }

void random_seed(std::uint32_t seed) { current().random_state = seed; }

int random_next() {
    std::uint32_t& s = current().random_state;
    // A linear congruential step that wraps modulo 2^32 through unsigned arithmetic; bits 16 to 30
    // are returned. From seed 0 the first two results are 0 and 346.
    s = s * 22695477u + 1u;
    return static_cast<int>((s >> 16) & 0x7FFFu);
}

void printer_write(std::string_view text) { current().printer.write(text); }
void printer_line(std::string_view text) { current().printer.line(text); }
void printer_end_job() { current().printer.end_job(); }

// run_program catches ProgramExit and returns its status after finishing the printer and the back
// end.
void exit_program(int status) { throw ProgramExit{status}; }

}  // namespace con
