// The x values of the modules that evaluate their functions at a series of
// x: the Minimum Value and Increment Value fields on main-window row 11, and
// the rule on row 10 that parts them from the constants above.
#pragma once
#include <array>

#include "kvr3/form.h"

namespace kvr3 {

// The first x and the step between x values, both starting at "1"; the
// increment is two cells wide.
constexpr std::array<field_layout, 2> x_range_fields(int minimum_width) {
    return {{{"Minimum Value", 5, 11, 25, 11, minimum_width, "1"}, {"Increment Value", 45, 11, 65, 11, 2, "1"}}};
}

// The rule across the main window above the two fields, from column 2.
inline constexpr const char* kXRangeRule = repeated_text<'\xC4', 76>.data();

}  // namespace kvr3
