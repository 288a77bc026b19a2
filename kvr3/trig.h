// Trigonometric table: y = A sin(B x^C), A cos(B x^C) and A tan(B x^C) for
// ten values of x in degrees.
#pragma once
#include "kvr3/form.h"

namespace kvr3 {

extern entry_field trig_page[];
void initialize_trig_form();
void draw_trig_template();
void trig_refresh_fields();
// The module's main function, the action of its menu entry: runs the form
// until X and returns 0.
int trig();

// True when B r^C, with r the radian value of x degrees, is an odd multiple
// of pi/2, so that tan(B r^C) has no value (x = 0 with C = 0 is the separate
// zero-power case).
bool trig_tangent_undefined(double b, double c, double x);

}  // namespace kvr3
