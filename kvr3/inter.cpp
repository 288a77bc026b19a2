// Polynomial intersection: two polynomials of at most the third degree,
// f1(x) = A1x^3 + B1x^2 + C1x + D1 and f2(x) = A2x^3 + B2x^2 + C2x + D2, are
// compared at six equally spaced values of x. Every accepted key redraws the
// table of x, f1(x), f2(x) and a comment saying where the curves meet or
// which one is the greater.
#include "kvr3/inter.h"

#include <array>
#include <iterator>

#include "kvr3/help_texts.h"
#include "kvr3/two_functions.h"

namespace kvr3 {
namespace {

// Each polynomial's coefficients A to D.
constexpr const char* kCoefficientLabels[] = {"Enter The A Value", "Enter The B Value", "Enter The C Value",
                                              "Enter The D Value"};
constexpr auto kInterFields = two_function_fields(kCoefficientLabels);

const fixed_text kInterTemplate[] = {
    {5, 1, "Given Two Equations In Ax^3 + Bx^2 + Cx + D form :"},
    {5, 3, "For The First Equation f1(x)"},
    {45, 3, "For The Second Equation f2(x)"},
};

// A polynomial's value at x by Horner's rule, from its coefficients A to D.
double evaluate(const std::array<double, kValuesPerFunction>& c, double x) {
    return ((c[0] * x + c[1]) * x + c[2]) * x + c[3];
}

field_buffer inter_buffers[std::size(kInterFields)];

}  // namespace

entry_field inter_page[std::size(kInterFields)];

namespace {

const form_spec kInterForm{.page = inter_page,
                           .buffers = inter_buffers,
                           .layout = kInterFields,
                           .texts = kInterTemplate,
                           .refresh = inter_refresh_fields,
                           .help = inter_help,
                           .draw_more = draw_two_function_table};

}  // namespace

void initialize_inter_form() { build_page(kInterForm); }
void draw_inter_template() { draw_template(kInterForm); }

void inter_refresh_fields() {
    draw_field_texts(inter_page);

    const auto f1 = function_values(inter_page, 0);
    const auto f2 = function_values(inter_page, 1);
    // Minimum and increment are single precision.
    const float minimum = field_float(inter_page[kTableMinimumField]);
    const float increment = field_float(inter_page[kTableIncrementField]);

    write_two_function_table(minimum, increment, [&](double x) {
        return std::pair{table_value{true, evaluate(f1, x)}, table_value{true, evaluate(f2, x)}};
    });
}

int inter() { return run_module(kInterForm); }

}  // namespace kvr3
