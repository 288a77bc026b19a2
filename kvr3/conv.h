// Base conversion: one non-negative whole number shown in decimal,
// hexadecimal, octal and binary, the four fields kept in step.
#pragma once
#include "kvr3/form.h"

namespace kvr3 {

extern entry_field conversion_page[];
void initialize_conversion_form();
// The template with the prompt line of the given field.
void draw_conversion_template(int field);
// Writes the prompt line of a field, and makes its characters and radix the
// current ones; the cursor stays where it was.
void set_entry_title(int field);
// Writes value into all four fields, buffers and boxes.
void refresh_fields(long value);
// The module's main function, the action of its menu entry: runs the form
// until X and returns 0.
int conv();

}  // namespace kvr3
