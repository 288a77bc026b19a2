// Trigonometric table: y = A sin(B x^C), A cos(B x^C) and A tan(B x^C) side
// by side for ten equally spaced x in degrees. A, B, C, the first x and the
// increment sit in five fields that start with "1", "1", "1", "15" and "15";
// the whole table is redrawn after every accepted key. Cells that have no
// value read "UNDEFINED".
#include "kvr3/trig.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "kvr3/help_texts.h"

namespace kvr3 {
namespace {

const field_layout kTrigFields[] = {
    {"Enter The A Value", 5, 4, 25, 4, 4, "1"},     {"Enter The B Value", 5, 5, 25, 5, 4, "1"},
    {"Enter The C Value", 5, 6, 25, 6, 1, "1"},     {"Enter The x Value", 45, 4, 65, 4, 3, "15"},
    {"Enter The Increment", 45, 5, 65, 5, 3, "15"},
};

// The table's frame: a rule with three tees, the heading, eleven rows of
// blank cells with their bars (row 10 stays blank above the ten data rows),
// and a short blank stretch on row 21.
#define TRIG_DASH6 "\xC4\xC4\xC4\xC4\xC4\xC4"
#define TRIG_RULE                                                                                         \
    TRIG_DASH6 TRIG_DASH6 "\xC2" TRIG_DASH6 TRIG_DASH6 TRIG_DASH6 "\xC2" TRIG_DASH6 TRIG_DASH6 TRIG_DASH6 \
                          "\xC2" TRIG_DASH6 TRIG_DASH6 TRIG_DASH6 TRIG_DASH6 "\xC4"
#define TRIG_BLANK_ROW "            \xB3                  \xB3                  \xB3                         "

const fixed_text kTrigTemplate[] = {
    {5, 2, "To Solve y = A [sin|cos|tan] (Bx^C) :"},
    {2, 8, TRIG_RULE},
    {2, 9, "          x \xB3              SIN \xB3              COS \xB3               TAN "},
    {2, 10, TRIG_BLANK_ROW},
    {2, 11, TRIG_BLANK_ROW},
    {2, 12, TRIG_BLANK_ROW},
    {2, 13, TRIG_BLANK_ROW},
    {2, 14, TRIG_BLANK_ROW},
    {2, 15, TRIG_BLANK_ROW},
    {2, 16, TRIG_BLANK_ROW},
    {2, 17, TRIG_BLANK_ROW},
    {2, 18, TRIG_BLANK_ROW},
    {2, 19, TRIG_BLANK_ROW},
    {2, 20, TRIG_BLANK_ROW},
    {2, 21, "           "},
};

#undef TRIG_DASH6
#undef TRIG_RULE
#undef TRIG_BLANK_ROW

constexpr double kPi = 3.141592653589793;

field_buffer trig_buffers[std::size(kTrigFields)];

}  // namespace

entry_field trig_page[std::size(kTrigFields)];

namespace {

const form_spec kTrigForm{.page = trig_page,
                          .buffers = trig_buffers,
                          .layout = kTrigFields,
                          .texts = kTrigTemplate,
                          .refresh = trig_refresh_fields,
                          .help = trig_help};

}  // namespace

// B r^C with r = x pi / 180 is an odd multiple of pi/2 only when C = 1 and
// B x / 90 is an odd whole number: for C = 0 the argument is B itself, and
// for C of 2 or more it is a rational multiple of a power of pi above the
// first, and neither can be an odd multiple of pi/2 for the decimal B and x
// the fields hold. B holds at most three decimals and x (first x plus a
// whole number of increments) at most two, so B x / 90 is a multiple of
// 1/9000000; reading the decimals into binary fractions moves it by less
// than 1e-9. A distance below 1e-8 from an odd whole number therefore means
// the exact value is that odd number.
bool trig_tangent_undefined(double b, double c, double x) {
    if (c != 1) return false;
    long double q = static_cast<long double>(b) * static_cast<long double>(x) / 90.0L;
    long double n = std::nearbyint(q);
    if (std::fabs(q - n) > 1e-8L) return false;
    return std::fmod(n, 2.0L) != 0;
}

void initialize_trig_form() { build_page(kTrigForm); }
void draw_trig_template() { draw_template(kTrigForm); }

void trig_refresh_fields() {
    double a = 0, b = 0, c = 0, first_x = 0, increment = 0, x = 0, r = 0;

    a = field_double(trig_page[0]);
    b = field_double(trig_page[1]);
    c = field_double(trig_page[2]);
    first_x = field_double(trig_page[3]);
    increment = field_double(trig_page[4]);

    draw_field_texts(trig_page);

    for (int i = 0; i < 10; ++i) {
        const int row = 11 + i;
        write_at(2, 21, "          ");
        x = i * increment + first_x;
        write_at(2, row, "            ");
        con::gotoxy(3, row);
        con::cprintf("%5.2lf", x);
        r = x * kPi / 180;
        // x^C has no value for x = 0 and C = 0.
        const bool zero_power = x == 0 && c == 0;
        const double argument = zero_power ? 0 : b * std::pow(r, c);

        write_at(21, row, "           ");
        con::gotoxy(23, row);
        if (zero_power)
            con::cputs("UNDEFINED");
        else
            con::cprintf("%9.3lf", a * std::sin(argument));

        write_at(40, row, "           ");
        con::gotoxy(42, row);
        if (zero_power)
            con::cputs("UNDEFINED");
        else
            con::cprintf("%9.3lf", a * std::cos(argument));

        // The 24 blanks run past the right edge onto columns 1 to 6 of the
        // next row, and a value wider than the 17 cells left of the edge
        // wraps there too.
        write_at(61, row, "                        ");
        con::gotoxy(62, row);
        if (zero_power || trig_tangent_undefined(b, c, x))
            con::cputs("UNDEFINED");
        else
            con::cprintf("%9.3lf", a * std::tan(argument));
    }
}

int trig() { return run_module(kTrigForm); }

}  // namespace kvr3
