// Quadratic equations: A, B and C of Ax^2 + Bx + C = 0, the
// discriminant and both roots.
#pragma once
#include "kvr3/form.h"

namespace kvr3 {

extern entry_field quad_page[];
void initialize_quad_form();
void draw_quad_template();
void quad_refresh_fields();
// The module's main function, the action of its menu entry: runs the form
// until X and returns 0.
int quad();

}  // namespace kvr3
