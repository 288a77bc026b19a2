// What shows the screen model and reads the keyboard: a real terminal, plain
// standard input and output, or a script for the tests.
#pragma once
#include <cstdint>

#include "console/screen.h"

namespace con {

struct TimeOfDay {
    int hours = 0, minutes = 0, seconds = 0;
    int milliseconds = 0;  // into the current second, for waiting until the next
};

// Thrown by a back end when its input has ended (hang-up, end of a pipe, end
// of a test script); the program then ends cleanly.
struct InputClosed {};

class Backend {
public:
    virtual ~Backend() = default;
    // Shows what changed on the screen since the last call.
    virtual void present(const Screen& screen) = 0;
    // Shows the screen, then waits up to wait_ms for a key (a negative wait:
    // until one comes). Returns its PC code (character, or 256 + scan code),
    // or 0 when none came. Throws InputClosed when no key can come any more.
    virtual int read_key(const Screen& screen, int wait_ms) = 0;
    // The warning sound.
    virtual void beep() = 0;
    // Shows the screen, then pauses.
    virtual void delay(const Screen& screen, int ms) = 0;
    virtual TimeOfDay now() = 0;
    // Milliseconds on a steady clock, for pacing.
    virtual std::int64_t ticks_ms() = 0;
    // True when a person watches the screen as it changes.
    virtual bool interactive() const = 0;
    // Leaves the back end: the terminal restored, the final screen left visible.
    virtual void finish(const Screen& screen) = 0;
    // A line for the user that does not belong on the emulated screen (for
    // example a printer that cannot be written); shown as the back end can.
    virtual void notice(const char* text) = 0;
};

}  // namespace con
