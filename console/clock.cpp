// The system clocks.
#include "console/clock.h"

#include <chrono>
#include <ctime>

namespace con {

TimeOfDay local_time_of_day() {
    struct timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    localtime_r(&ts.tv_sec, &tm);
    // The milliseconds are the nanoseconds into the current second divided down: 999999999 ns
    // gives 999.
    return TimeOfDay{tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ts.tv_nsec / 1000000)};
}

std::int64_t steady_ms() {
    using namespace std::chrono;
    // A steady clock, so changes to the wall clock do not disturb pacing.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace con
