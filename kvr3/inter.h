// Polynomial intersection: two polynomials of at most the third degree
// compared at six values of x.
#pragma once
#include "kvr3/form.h"

namespace kvr3 {

extern entry_field inter_page[];
void initialize_inter_form();
void draw_inter_template();
void inter_refresh_fields();
// The module's main function, the action of its menu entry: runs the form
// until X and returns 0.
int inter();

}  // namespace kvr3
