// Statistics module: the list of values and the redraw of its results, beside
// the declarations every module shares in kvr3.h.
#pragma once
#include <cstdint>

#include "kvr3/kvr3.h"

constexpr int kStatCapacity = 200;

// The values in the order entered; only indexes 0 to stat_entries - 1 count.
extern double stat_entry_array[kStatCapacity];
// How many values the list holds, 0 to 200.
extern std::int16_t stat_entries;

// Recomputes and redraws sum, mean, variance, standard deviation and the
// ten-value history.
void stat_refresh_answers();
