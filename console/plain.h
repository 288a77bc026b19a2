// The back end used when standard input or output is not a terminal: keys
// are bytes read from standard input (decoded as a terminal's are, except
// that a line end is Enter), nothing is drawn while the program
// runs, and the final screen is printed as UTF-8 text when it ends.
#pragma once
#include <string>

#include "console/backend.h"
#include "console/keydecoder.h"

namespace con {

class PlainBackend : public Backend {
public:
    explicit PlainBackend(int input_fd = 0, int output_fd = 1);

    void present(const Screen&) override {}
    int read_key(const Screen& screen, int wait_ms) override;
    void beep() override {}
    // Nobody watches the screen change, so pauses are skipped.
    void delay(const Screen&, int) override {}
    TimeOfDay now() override;
    std::int64_t ticks_ms() override;
    bool interactive() const override { return false; }
    void finish(const Screen& screen) override;
    void notice(const char* text) override;

private:
    // Reads what is available within wait_ms (negative: until something
    // comes or a signal arrives) into the decoder; false when nothing came.
    bool fill(int wait_ms);

    int in_, out_;
    KeyDecoder decoder_;
    bool eof_ = false;
};

// The final screen as text: rows up to the last one that holds anything,
// trailing blanks trimmed, in UTF-8 (or ASCII stand-ins when ascii is set).
std::string screen_dump(const Screen& screen, bool ascii = false);

}  // namespace con
