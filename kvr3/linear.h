// Comparison of two lines Ay + D = Mx + B at six values of x.
#pragma once
#include "kvr3/form.h"

namespace kvr3 {

extern entry_field linear_page[];
void initialize_linear_form();
void draw_linear_template();
void linear_refresh_fields();
// The module's main function, the action of its menu entry: runs the form
// until X and returns 0.
int linear();

}  // namespace kvr3
