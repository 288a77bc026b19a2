// The trigonometric table's rule for rows without a tangent, beside the
// standard module declarations in kvr3.h.
#pragma once

// True when B r^C, with r the radian value of x degrees, is an odd multiple
// of pi/2, so that tan(B r^C) has no value (x = 0 with C = 0 is the separate
// zero-power case).
bool trig_tangent_undefined(double b, double c, double x);
