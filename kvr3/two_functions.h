// The table of two functions that the polynomial-intersection and
// line-comparison modules share: four values of each function side by side
// and the x range below them, the table's frame, and six rows of x, f1(x),
// f2(x) and a comment on where the two meet or which is the greater.
#pragma once
#include <array>
#include <span>
#include <utility>

#include "kvr3/form.h"
#include "kvr3/x_range.h"

namespace kvr3 {

// How many values give each function.
constexpr int kValuesPerFunction = 4;
// The fields after the two functions' values.
constexpr int kTableMinimumField = 2 * kValuesPerFunction;
constexpr int kTableIncrementField = kTableMinimumField + 1;

// The page: the first function's values on the left (labels in their order),
// the second's on the right, each four cells wide, then Minimum (three
// cells) and Increment.
constexpr auto two_function_fields(const char* const (&labels)[kValuesPerFunction]) {
    field_layout values[2 * kValuesPerFunction] = {};
    for (int i = 0; i < kValuesPerFunction; ++i) {
        values[i] = {labels[i], 5, 5 + i, 25, 5 + i, 4, ""};
        values[kValuesPerFunction + i] = {labels[i], 45, 5 + i, 65, 5 + i, 4, ""};
    }
    return join(values, x_range_fields(3));
}

// The template's part after the module's own texts: the rule above Minimum
// and Increment, and the table's frame (the rule with the column tees, the
// heading and the column lines of the six rows).
void draw_two_function_table();

// The four values of function 0 or 1 in page order, as "%lf" reads them.
std::array<double, kValuesPerFunction> function_values(std::span<const entry_field> page, int function);

// A function's value at one x, or none.
struct table_value {
    bool defined;
    double value;
};

// Writes row i of the table (0 to 5): x, the two values and the comment that
// compares them ("UNDEFINED" when either has none).
void write_two_function_row(int i, double x, table_value f1, table_value f2);
constexpr int kTableRows = 6;

// Writes the six rows for x = minimum, minimum + increment, ..., with the two
// values that values(x) gives as a pair.
template <class Values>
void write_two_function_table(double minimum, double increment, Values values) {
    for (int i = 0; i < kTableRows; ++i) {
        const double x = i * increment + minimum;
        const std::pair<table_value, table_value> f = values(x);
        write_two_function_row(i, x, f.first, f.second);
    }
}

}  // namespace kvr3
