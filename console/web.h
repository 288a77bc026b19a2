// The back end for a web page (the Emscripten build only): the screen model
// is handed to the page's script, which draws it as rows of text; keys come
// from the page's keyboard events as PC codes; waits yield to the browser
// (Asyncify) until a key comes or the wait is over; the printer's text goes
// to the page's printer panel.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "console/backend.h"

namespace con {

class WebBackend : public Backend {
public:
    // With interrupt_key_ends, Ctrl-C ends the program (the utilities), as
    // it does in a terminal.
    explicit WebBackend(bool interrupt_key_ends = false) : interrupt_key_ends_(interrupt_key_ends) {}

    void present(const Screen& screen) override;
    int read_key(const Screen& screen, int wait_ms) override;
    void beep() override;
    void delay(const Screen& screen, int ms) override;
    TimeOfDay now() override;
    std::int64_t ticks_ms() override;
    bool interactive() const override { return true; }
    void finish(const Screen& screen) override;
    void notice(const char* text) override;

    // The printer writes here; what it wrote is sent to the page's panel
    // whenever the screen is shown.
    std::string* printer_sink() { return &printed_; }

private:
    void paint(const Screen& screen);
    void send_printed();
    int take_key(int wait_ms);

    bool interrupt_key_ends_;
    bool painted_ = false;
    std::uint64_t painted_generation_ = 0;
    std::int64_t last_yield_ms_ = 0;
    std::array<std::uint16_t, kColumns * kRows> glyphs_{};
    std::array<std::uint8_t, kColumns * kRows> attrs_{};
    std::string printed_;
};

}  // namespace con
