// Line through two points: slope, intercept, equation and distance.
#pragma once
#include "kvr3/form.h"

namespace kvr3 {

extern entry_field points_page[];
void initialize_points_form();
void draw_points_template();
void points_refresh_fields();
// The module's main function, the action of its menu entry: runs the form
// until X and returns 0.
int points();

}  // namespace kvr3
