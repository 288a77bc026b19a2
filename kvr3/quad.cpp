// Quadratic equations: A, B and C of Ax^2 + Bx + C = 0 in three fields; the
// discriminant, its sign and both roots, real or complex, are redrawn after
// every accepted key.
#include "kvr3/quad.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "kvr3/help_texts.h"

namespace kvr3 {
namespace {

const field_layout kQuadFields[] = {
    {"Enter The A Value", 5, 5, 25, 5, 6},
    {"Enter The B Value", 5, 6, 25, 6, 6},
    {"Enter The C Value", 5, 7, 25, 7, 6},
};

// Drawn once by draw_template; quad_refresh_fields writes its results into the gaps after these
// labels (columns 61, 49 and 55 on rows 5 to 7, roots on rows 14 and 15).
const fixed_text kQuadTemplate[] = {
    {5, 3, "Given An Equation In Ax\xFD+Bx+C form :"},
    {20, 11, "Using                     we arrive at:"},
    {26, 10, "    -B \xF1 \xFB(B\xFD-4AC)"},
    {26, 11, "x = \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4,"},
    {26, 12, "          2A"},
    {40, 5, "The discriminant is"},
    {40, 6, "Which is"},
    {40, 7, "Which yields 2"},
};

field_buffer quad_buffers[std::size(kQuadFields)];

}  // namespace

entry_field quad_page[std::size(kQuadFields)];

namespace {

const form_spec kQuadForm{.page = quad_page,
                          .buffers = quad_buffers,
                          .layout = kQuadFields,
                          .texts = kQuadTemplate,
                          .refresh = quad_refresh_fields,
                          .help = quad_help};

}  // namespace

void initialize_quad_form() { build_page(kQuadForm); }
void draw_quad_template() { draw_template(kQuadForm); }

void quad_refresh_fields() {
    draw_field_texts(quad_page);

    double a = field_double(quad_page[0]);
    double b = field_double(quad_page[1]);
    double c = field_double(quad_page[2]);
    // For A=1, B=-3, C=2: d = 9 - 8 = 1. The roots are (1 + 3)/2 = 2 and (3 - 1)/2 = 1.
    double d = b * b - 4 * a * c;

    con::gotoxy(61, 5);
    con::cprintf("%.2lf", d);
    con::clreol();

    // Both roots divide by 2A, so with A at 0 only the message is written and the root rows are
    // emptied.
    if (a == 0) {
        write_at(40, 8, "But A is 0 so x cannot be found.");
        con::gotoxy(1, 14);
        con::clreol();
        con::gotoxy(1, 15);
        con::clreol();
        return;
    }
    // Erases the A-is-0 message once A is nonzero again.
    con::gotoxy(40, 8);
    con::clreol();

    // d equal to 0 also takes this branch, giving two equal roots of -B/2A.
    if (d >= 0) {
        write_at(49, 6, "POSITIVE");
        con::clreol();
        write_at(55, 7, "REAL solutions.");
        con::clreol();
        con::gotoxy(26, 14);
        con::cprintf("x = %.4lf, and", (std::sqrt(d) - b) / (2 * a));
        con::clreol();
        con::gotoxy(26, 15);
        con::cprintf("x = %.4lf", (-b - std::sqrt(d)) / (2 * a));
        con::clreol();
    } else {
        // For A=1, B=2, C=5: d = -16, p = -1, q = 2, shown as "x = -1.0000 + 2.0000i". With A
        // negative, q is negative.
        double p = -b / (2 * a);
        double q = std::sqrt(-d) / (2 * a);
        write_at(49, 6, "NEGATIVE");
        con::clreol();
        write_at(55, 7, "IMAGINARY solutions.");
        con::clreol();
        con::gotoxy(26, 14);
        con::cprintf("x = %.4lf + %.4lfi, and", p, q);
        con::clreol();
        con::gotoxy(26, 15);
        con::cprintf("x = %.4lf - %.4lfi", p, q);
        con::clreol();
    }
}

int quad() { return run_module(kQuadForm); }

}  // namespace kvr3
