// The system clocks as the back ends give them to the programs: the local
// time of day (with the milliseconds into the second, so a wait can end
// exactly when the shown second changes) and a steady clock for pacing.
#pragma once
#include <cstdint>

#include "console/backend.h"

namespace con {

TimeOfDay local_time_of_day();
std::int64_t steady_ms();

}  // namespace con
