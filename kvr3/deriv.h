// Polynomial derivatives: a fifth-degree polynomial with its first and
// second derivatives at six values of x.
#pragma once
#include "kvr3/form.h"

namespace kvr3 {

extern entry_field deriv_page[];
void initialize_deriv_form();
void draw_deriv_template();
void deriv_refresh_fields();
// The module's main function, the action of its menu entry: runs the form
// until X and returns 0.
int deriv();

}  // namespace kvr3
