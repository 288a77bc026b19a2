// The back end for a real terminal, through ncursesw. Nothing else in the
// project includes curses.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "console/backend.h"

namespace con {

class TerminalBackend : public Backend {
public:
    // Starts full-screen mode on the given terminal streams; on failure
    // returns null and sets *error.
    // With interrupt_key_ends, Ctrl-C sends SIGINT instead of being a key.
    static std::unique_ptr<TerminalBackend> open(const char* program, std::string* error, std::FILE* out = stdout,
                                                 std::FILE* in = stdin, bool interrupt_key_ends = false);
    ~TerminalBackend() override;

    void present(const Screen& screen) override;
    int read_key(const Screen& screen, int wait_ms) override;
    void beep() override;
    void delay(const Screen& screen, int ms) override;
    TimeOfDay now() override;
    std::int64_t ticks_ms() override;
    bool interactive() const override { return true; }
    void finish(const Screen& screen) override;
    void notice(const char* text) override;

    struct State;

private:
    TerminalBackend() = default;
    std::unique_ptr<State> s_;
};

}  // namespace con
