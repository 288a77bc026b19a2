// Chain rule: f(x) = A (Bx^C + Dx^E + F)^G and its derivative
// f'(x) = A G (Bx^C + Dx^E + F)^(G-1) (B C x^(C-1) + D E x^(E-1)), evaluated at
// the minimum and at the minimum plus the increment, redrawn after every
// accepted key. The constants are double precision; the minimum, the
// increment, x, the inner sum u and its derivative u' are single precision;
// every other intermediate value is extended precision.
#include "kvr3/chain.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

#include "kvr3/help_texts.h"
#include "kvr3/x_range.h"

namespace kvr3 {

const char* const chain_lst = kNumberKeys;

namespace {

// The constants A to G; Minimum and Increment follow them on the page.
constexpr field_layout kChainConstantFields[] = {
    {"Enter A", 5, 4, 20, 4, 2, ""},  {"Enter B", 5, 5, 20, 5, 2, ""},  {"Enter C", 5, 6, 20, 6, 1, ""},
    {"Enter D", 40, 4, 55, 4, 2, ""}, {"Enter E", 40, 5, 55, 5, 1, ""}, {"Enter F", 40, 6, 55, 6, 2, ""},
    {"Enter G", 40, 7, 55, 7, 1, ""},
};
constexpr auto kChainFields = join(kChainConstantFields, x_range_fields(2));
constexpr int kMinimumField = static_cast<int>(std::size(kChainConstantFields));
constexpr int kIncrementField = kMinimumField + 1;

const fixed_text kChainTemplate[] = {
    {5, 2, "For an Equation of the Form: f(x) = A ( Bx^C + Dx^E + F )^G"},
    {2, 10, kXRangeRule},
    {2, 12,
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC4"},
    {2, 13, "      x \xB3"},
    {2, 14, "   f(x) \xB3"},
    {2, 15, "  f'(x) \xB3"},
    {2, 16, "        \xB3"},
    {2, 17, "      x \xB3"},
    {2, 18, "   f(x) \xB3"},
    {2, 19, "  f'(x) \xB3"},
    {2, 20, "        \xB3"},
};

// The constants A to G of f(x) = A (Bx^C + Dx^E + F)^G.
struct chain_constants {
    double a, b, c, d, e, f, g;
};

// Cells a result may take on its row: columns 12 to 77 of the main window.
// Text reaching column 78 would carry the cursor to the next row, and the
// clearing after it, or a longer text, would wipe that row's label and bar.
constexpr int kResultCells = 66;

// One result at column 12, with what a longer earlier value left cleared. A
// value too long for its row in two-decimal form (huge powers reach 200
// digits) is written in exponent form instead, so it never runs over the rows
// below. A value without a finite double (which the field widths never
// produce) is shown as UNDEFINED.
void write_result(int row, long double value) {
    con::gotoxy(12, row);
    double v = static_cast<double>(value);
    char text[400];
    if (!std::isfinite(v))
        con::cputs("UNDEFINED");
    else if (std::snprintf(text, sizeof text, "%-.2lf", v) <= kResultCells)
        con::cputs(text);
    else
        con::cprintf("%-.2le", v);
    con::clreol();
}

// x, f(x) and f'(x) on three rows starting at row.
void write_block(int row, float x, const chain_constants& k) {
    con::gotoxy(12, row);
    con::cprintf("%-.2f", static_cast<double>(x));
    con::clreol();

    long double t = static_cast<long double>(power(x, k.c)) * k.b;
    float u = static_cast<float>(static_cast<long double>(power(x, k.e)) * k.d + t + k.f);
    long double fx = static_cast<long double>(power(u, k.g)) * k.a;
    write_result(row + 1, fx);

    long double dt = static_cast<long double>(power(x, k.c - 1)) * (static_cast<long double>(k.c) * k.b);
    float du =
        static_cast<float>(static_cast<long double>(power(x, k.e - 1)) * (static_cast<long double>(k.e) * k.d) + dt);
    long double dfx = static_cast<long double>(power(u, k.g - 1)) * (static_cast<long double>(k.a) * k.g) * du;
    write_result(row + 2, dfx);
}

field_buffer chain_buffers[std::size(kChainFields)];

}  // namespace

entry_field chain_page[std::size(kChainFields)];

namespace {

const form_spec kChainForm{.page = chain_page,
                           .buffers = chain_buffers,
                           .layout = kChainFields,
                           .texts = kChainTemplate,
                           .allowed = chain_lst,
                           .refresh = chain_refresh_fields,
                           .own_keys = space_clears_field,
                           .help = chain_help};

}  // namespace

double power(double base, double exponent) {
    if (base == 0 && exponent == 0) return 1;
    if (base == 0) return 0;
    // A negative base has a real power only for a whole exponent.
    if (base < 0 && std::isfinite(exponent) && std::trunc(exponent) != exponent)
        return std::numeric_limits<double>::quiet_NaN();
    if (exponent >= 0) return std::pow(base, exponent);
    double p = std::pow(base, -exponent);
    if (p != 0) return 1 / p;
    return std::pow(base, exponent);
}

void initialize_chain_form() { build_page(kChainForm); }
void draw_chain_template() { draw_template(kChainForm); }

void chain_refresh_fields() {
    draw_field_texts(chain_page);

    // The constants as "%lf" reads them, Minimum and Increment as "%f".
    chain_constants k{field_double(chain_page[0]), field_double(chain_page[1]), field_double(chain_page[2]),
                      field_double(chain_page[3]), field_double(chain_page[4]), field_double(chain_page[5]),
                      field_double(chain_page[6])};
    float minimum = field_float(chain_page[kMinimumField]);
    float increment = field_float(chain_page[kIncrementField]);

    write_block(13, minimum, k);
    float second = minimum + increment;
    write_block(17, second, k);
}

int chain() { return run_module(kChainForm); }

}  // namespace kvr3
