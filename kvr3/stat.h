// Statistics: a list of up to 200 numbers built one Return at a time, with
// sum, mean, variance, standard deviation and the last ten values.
#pragma once
#include <cstdint>

#include "kvr3/form.h"

namespace kvr3 {

extern entry_field stat_page[];
void initialize_stat_form();
void draw_stat_template();
// Redraws the field's text and the number of the next value.
void stat_refresh_fields();
// The module's main function, the action of its menu entry: runs the form
// until X, which empties the list, and returns 0.
int stat();

constexpr int kStatCapacity = 200;

// The values in the order entered; only indexes 0 to stat_entries - 1 count.
extern double stat_entry_array[kStatCapacity];
// How many values the list holds, 0 to 200.
extern std::int16_t stat_entries;

// Recomputes and redraws sum, mean, variance, standard deviation and the
// ten-value history.
void stat_refresh_answers();

}  // namespace kvr3
