// Comparison of two lines: each line is given as Ay + D = Mx + B and solved
// for y, f(x) = (Mx + B - D)/A, at six equally spaced values of x. Every
// accepted key redraws the table of x, f1(x), f2(x) and a comment saying
// where the lines meet or which one is the greater. A line whose A is 0 has
// no value as a function of x and reads "UNDEFINED".
#include "kvr3/linear.h"

#include <array>
#include <iterator>

#include "kvr3/help_texts.h"
#include "kvr3/two_functions.h"

namespace kvr3 {
namespace {

// Each line's A, D, M and B.
constexpr const char* kLineLabels[] = {"Enter The A Value", "Enter The D Value", "Enter The M Value",
                                       "Enter The B Value"};
constexpr auto kLinearFields = two_function_fields(kLineLabels);

const fixed_text kLinearTemplate[] = {
    {5, 1, "Given Two Lines In Ay + D = Mx + B Form (simplies to y = (Mx + B - D)/A):"},
    {5, 3, "For The First Line, f1(x)"},
    {45, 3, "For The Second Line f2(x)"},
};

// A line's y at x from its A, D, M and B; a line whose A is 0 has none, and
// is never divided by.
table_value line_value(const std::array<double, kValuesPerFunction>& line, double x) {
    const double a = line[0], d = line[1], m = line[2], b = line[3];
    if (a == 0) return {false, 0.0};
    return {true, (m * x + b - d) / a};
}

field_buffer linear_buffers[std::size(kLinearFields)];

}  // namespace

entry_field linear_page[std::size(kLinearFields)];

namespace {

const form_spec kLinearForm{.page = linear_page,
                            .buffers = linear_buffers,
                            .layout = kLinearFields,
                            .texts = kLinearTemplate,
                            .refresh = linear_refresh_fields,
                            .help = linear_help,
                            .draw_more = draw_two_function_table};

}  // namespace

void initialize_linear_form() { build_page(kLinearForm); }
void draw_linear_template() { draw_template(kLinearForm); }

void linear_refresh_fields() {
    draw_field_texts(linear_page);

    const auto line1 = function_values(linear_page, 0);
    const auto line2 = function_values(linear_page, 1);
    const double minimum = field_double(linear_page[kTableMinimumField]);
    const double increment = field_double(linear_page[kTableIncrementField]);

    write_two_function_table(minimum, increment, [&](double x) {
        return std::pair{line_value(line1, x), line_value(line2, x)};
    });
}

int linear() { return run_module(kLinearForm); }

}  // namespace kvr3
