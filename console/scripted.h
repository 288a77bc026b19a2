// A back end for tests: keys from a queue, a virtual clock that only moves
// when the program waits or pauses, counted beeps and renders.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "console/backend.h"

namespace con {

class ScriptedBackend : public Backend {
public:
    // Marker in the key queue: one poll that finds no key.
    static constexpr int kIdle = -1;

    void keys(std::initializer_list<int> codes) { queue_.insert(queue_.end(), codes); }
    void key(int code) { queue_.push_back(code); }
    // Each byte of the text as a key (Enter for '\n').
    void text(std::string_view s);
    // n polls that find no key.
    void idle(int n) { queue_.insert(queue_.end(), static_cast<std::size_t>(n), kIdle); }
    std::size_t pending() const { return queue_.size(); }

    void present(const Screen&) override { ++presents; }
    int read_key(const Screen& screen, int wait_ms) override;
    void beep() override { ++beeps; }
    void delay(const Screen&, int ms) override {
        clock_ms += ms;
        delayed_ms += ms;
    }
    TimeOfDay now() override;
    std::int64_t ticks_ms() override { return clock_ms; }
    bool interactive() const override { return false; }
    void finish(const Screen&) override { finished = true; }
    void notice(const char*) override { ++notices; }

    // Called at every poll with the screen as it stands (for invariant checks).
    std::function<void(const Screen&)> on_poll;

    // Virtual time of day in milliseconds since midnight (starts at 10:00:00).
    std::int64_t clock_ms = 10LL * 3600 * 1000;
    std::int64_t delayed_ms = 0;
    int beeps = 0;
    int presents = 0;
    int polls = 0;
    int notices = 0;
    bool finished = false;

private:
    std::deque<int> queue_;
};

}  // namespace con
