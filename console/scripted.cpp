// The scripted back end: an empty queue ends the program as closed input does.
#include "console/scripted.h"

#include "console/keys.h"

namespace con {

void ScriptedBackend::text(std::string_view s) {
    for (unsigned char c : s) queue_.push_back(c == '\n' ? kEnter : c);
}

int ScriptedBackend::read_key(const Screen& screen, int wait_ms) {
    present(screen);
    ++polls;
    if (on_poll) on_poll(screen);
    if (queue_.empty()) throw InputClosed{};
    int k = queue_.front();
    queue_.pop_front();
    if (k == kIdle) {
        clock_ms += wait_ms > 0 ? wait_ms : 20;
        return 0;
    }
    return k;
}

TimeOfDay ScriptedBackend::now() {
    std::int64_t s = (clock_ms / 1000) % 86400;
    return TimeOfDay{static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60)};
}

}  // namespace con
