// The web page: the page's script (web/console.js) sets Module.page, an
// object whose methods draw the screen, hand over keys, sound the beep and
// fill the printer panel. Everything runs on the browser's main thread, so
// every wait is a yield to the browser through Asyncify: the program's stack
// is put aside until a key event or the timer wakes it.
#include "console/web.h"

#include <emscripten.h>

#include <csignal>

#include "console/cp437.h"
#include "console/keys.h"
#include "console/signals.h"

namespace {

// The code every screen refuses (a character that code page 437 lacks).
constexpr int kRefusedKey = con::kExtended + 255;

// How long long work may keep the browser from drawing and taking input.
constexpr std::int64_t kMaxBusyMs = 100;

// The page's side, in JavaScript, which the C++ formatter must not touch.
// clang-format off
EM_JS(void, kvr3_web_paint, (const std::uint16_t* glyphs, const std::uint8_t* attrs, int column, int row, int visible), {
    Module.page.paint(HEAPU16.subarray(glyphs >> 1, (glyphs >> 1) + 2000), HEAPU8.subarray(attrs, attrs + 2000),
                      column, row, visible !== 0);
});

// A key already typed, or 0: PC codes as they are, a character beyond ASCII
// as minus its Unicode code point.
EM_JS(int, kvr3_web_next_key, (), { return Module.page.nextKey(); });

// Waits up to wait_ms (negative: for ever) for a key; 0 when none came.
EM_ASYNC_JS(int, kvr3_web_wait_key, (int wait_ms), { return await Module.page.waitKey(wait_ms); });

EM_JS(void, kvr3_web_beep, (), { Module.page.beep(); });
EM_JS(void, kvr3_web_print, (const char* text, int length), { Module.page.print(UTF8ToString(text, length)); });
EM_JS(void, kvr3_web_notice, (const char* text), { Module.page.notice(UTF8ToString(text)); });
EM_JS(void, kvr3_web_ended, (), { Module.page.ended(); });

// Milliseconds since the local midnight.
EM_JS(double, kvr3_web_local_ms, (), {
    const d = new Date();
    return ((d.getHours() * 60 + d.getMinutes()) * 60 + d.getSeconds()) * 1000 + d.getMilliseconds();
});
// clang-format on

}  // namespace

namespace con {

void WebBackend::paint(const Screen& screen) {
    if (painted_ && screen.generation() == painted_generation_) return;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            const Cell& cell = screen.at(c, r);
            std::size_t i = static_cast<std::size_t>((r - 1) * kColumns + (c - 1));
            // Every glyph of the set lies in the Basic Multilingual Plane.
            glyphs_[i] = static_cast<std::uint16_t>(cp437_to_unicode(cell.ch));
            attrs_[i] = cell.attr;
        }
    kvr3_web_paint(glyphs_.data(), attrs_.data(), screen.cursor_column(), screen.cursor_row(),
                   screen.cursor_visible() ? 1 : 0);
    painted_ = true;
    painted_generation_ = screen.generation();
}

void WebBackend::send_printed() {
    if (printed_.empty()) return;
    // Plain text for the panel: line ends and other control bytes stay as
    // they are, the upper half of the set becomes its Unicode characters.
    std::string text;
    text.reserve(printed_.size());
    for (unsigned char b : printed_) {
        if (b < 0x80)
            text += static_cast<char>(b);
        else
            append_utf8(text, cp437_to_unicode(b));
    }
    printed_.clear();
    kvr3_web_print(text.data(), static_cast<int>(text.size()));
}

void WebBackend::present(const Screen& screen) {
    paint(screen);
    send_printed();
    // Long work calls this often: now and then it lets the browser draw the
    // page and take events.
    std::int64_t now = ticks_ms();
    if (now - last_yield_ms_ >= kMaxBusyMs) {
        emscripten_sleep(0);
        last_yield_ms_ = ticks_ms();
    }
}

int WebBackend::take_key(int wait_ms) {
    int key = kvr3_web_next_key();
    if (key == 0 && (wait_ms != 0 || ticks_ms() - last_yield_ms_ >= kMaxBusyMs)) {
        key = kvr3_web_wait_key(wait_ms);
        last_yield_ms_ = ticks_ms();
    }
    return key;
}

int WebBackend::read_key(const Screen& screen, int wait_ms) {
    paint(screen);
    send_printed();
    int key = take_key(wait_ms);
    if (key < 0) {
        int code = unicode_to_cp437(static_cast<char32_t>(-key));
        return code > 0 ? code : kRefusedKey;
    }
    if (key == 3 && interrupt_key_ends_) {
        // Ctrl-C in a utility: as the interrupt signal in a terminal.
        raise_pending(SIGINT);
        return 0;
    }
    return key;
}

void WebBackend::beep() { kvr3_web_beep(); }

void WebBackend::delay(const Screen& screen, int ms) {
    paint(screen);
    send_printed();
    // Keys typed meanwhile wait in the page's queue.
    emscripten_sleep(static_cast<unsigned>(ms > 0 ? ms : 0));
    last_yield_ms_ = ticks_ms();
}

TimeOfDay WebBackend::now() {
    auto ms = static_cast<std::int64_t>(kvr3_web_local_ms());
    std::int64_t s = ms / 1000;
    return TimeOfDay{static_cast<int>(s / 3600 % 24), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60),
                     static_cast<int>(ms % 1000)};
}

std::int64_t WebBackend::ticks_ms() { return static_cast<std::int64_t>(emscripten_get_now()); }

void WebBackend::finish(const Screen& screen) {
    paint(screen);
    send_printed();
    kvr3_web_ended();
}

void WebBackend::notice(const char* text) { kvr3_web_notice(text); }

}  // namespace con
