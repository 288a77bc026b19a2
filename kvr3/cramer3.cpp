// Three-variable linear systems: a1x + b1y + c1z = d1 and its two siblings in
// twelve fields, solved by Cramer's rule. The first page shows DET, DETx,
// DETy, DETz and x, y, z after every accepted key; PgDn shows the
// determinants as matrices on a second page, and PgUp brings the first page
// back exactly as it was. A solution too wide for the determinant page's row
// is written there in exponent form.
#include "kvr3/cramer3.h"

#include <cstdio>
#include <iterator>

#include "kvr3/cramer.h"
#include "kvr3/help_texts.h"

namespace kvr3 {

std::uint8_t cramer3_video_buf[4000];

namespace {

// The four values of each equation, one column of fields per equation.
const field_layout kCramer3Fields[] = {
    {"The a1 Value", 5, 6, 18, 6, 4},  {"The b1 Value", 5, 7, 18, 7, 4},  {"The c1 Value", 5, 8, 18, 8, 4},
    {"The d1 Value", 5, 9, 18, 9, 4},  {"The a2 Value", 28, 6, 41, 6, 4}, {"The b2 Value", 28, 7, 41, 7, 4},
    {"The c2 Value", 28, 8, 41, 8, 4}, {"The d2 Value", 28, 9, 41, 9, 4}, {"The a3 Value", 51, 6, 64, 6, 4},
    {"The b3 Value", 51, 7, 64, 7, 4}, {"The c3 Value", 51, 8, 64, 8, 4}, {"The d3 Value", 51, 9, 64, 9, 4},
};

const fixed_text kCramer3Template[] = {
    {5, 2, "Given Three Equations fn(x) In anx + bny + bnz = d :"},
    {5, 4, "First Equation f1(x)"},
    {28, 4, "Second Equation f2(x)"},
    {51, 4, "Third Equation f3(x)"},
};

}  // namespace

entry_field cramer3_page[std::size(kCramer3Fields)];

namespace {

field_buffer cramer3_buffers[std::size(kCramer3Fields)];

void draw_cramer3_labels() { draw_result_labels("xyz"); }

// The coefficients as read from the fields and the four determinants.
struct cramer3_values {
    double a1 = 0, b1 = 0, c1 = 0, d1 = 0;
    double a2 = 0, b2 = 0, c2 = 0, d2 = 0;
    double a3 = 0, b3 = 0, c3 = 0, d3 = 0;
    double det = 0, detx = 0, dety = 0, detz = 0;
};

// The determinant of the rows (x1, y1, z1), (x2, y2, z2), (x3, y3, z3): each
// product formed left to right and the six terms taken in this order, in
// extended precision.
double det3(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3) {
    using ld = long double;
    ld d =
        ld(x1) * y2 * z3 + ld(x2) * y3 * z1 + ld(x3) * y1 * z2 - ld(x1) * y3 * z2 - ld(x2) * y1 * z3 - ld(x3) * y2 * z1;
    return static_cast<double>(d);
}

// Reads the twelve fields and works out the determinants.
cramer3_values compute_cramer3() {
    cramer3_values v;
    double* const slots[] = {&v.a1, &v.b1, &v.c1, &v.d1, &v.a2, &v.b2, &v.c2, &v.d2, &v.a3, &v.b3, &v.c3, &v.d3};
    static_assert(std::size(slots) == std::size(kCramer3Fields));
    for (std::size_t i = 0; i < std::size(slots); ++i) *slots[i] = field_double(cramer3_page[i]);
    v.det = det3(v.a1, v.b1, v.c1, v.a2, v.b2, v.c2, v.a3, v.b3, v.c3);
    v.detx = det3(v.d1, v.b1, v.c1, v.d2, v.b2, v.c2, v.d3, v.b3, v.c3);
    v.dety = det3(v.a1, v.d1, v.c1, v.a2, v.d2, v.c2, v.a3, v.d3, v.c3);
    v.detz = det3(v.a1, v.b1, v.d1, v.a2, v.b2, v.d2, v.a3, v.b3, v.d3);
    // The fields hold short decimals, which binary fractions only approach:
    // a determinant that is exactly 0 in decimal can come out as a tiny
    // remainder and make x, y and z huge instead of UNDEFINED. The exact
    // decimal determinants decide which ones are 0.
    __int128 e[std::size(kCramer3Fields)];
    if (fields_in_millionths(cramer3_page, e)) {
        auto det3_exact = [](__int128 x1, __int128 y1, __int128 z1, __int128 x2, __int128 y2, __int128 z2, __int128 x3,
                             __int128 y3, __int128 z3) {
            return x1 * y2 * z3 + x2 * y3 * z1 + x3 * y1 * z2 - x1 * y3 * z2 - x2 * y1 * z3 - x3 * y2 * z1;
        };
        // Field order: a1 b1 c1 d1, a2 b2 c2 d2, a3 b3 c3 d3.
        if (det3_exact(e[0], e[1], e[2], e[4], e[5], e[6], e[8], e[9], e[10]) == 0) v.det = 0;
        if (det3_exact(e[3], e[1], e[2], e[7], e[5], e[6], e[11], e[9], e[10]) == 0) v.detx = 0;
        if (det3_exact(e[0], e[3], e[2], e[4], e[7], e[6], e[8], e[11], e[10]) == 0) v.dety = 0;
        if (det3_exact(e[0], e[1], e[3], e[4], e[5], e[7], e[8], e[9], e[11]) == 0) v.detz = 0;
    }
    return v;
}

// A 3 x 3 matrix on three rows, one row of values per line, with its name on
// the middle one.
void write_matrix(int top, const char* name, const double (&m)[3][3]) {
    con::gotoxy(5, top);
    con::cprintf("       \xDA %7.2lf %7.2lf %7.2lf \xBF", m[0][0], m[0][1], m[0][2]);
    con::gotoxy(5, top + 1);
    con::cprintf("%s = \xB3 %7.2lf %7.2lf %7.2lf \xB3", name, m[1][0], m[1][1], m[1][2]);
    con::gotoxy(5, top + 2);
    con::cprintf("       \xC0 %7.2lf %7.2lf %7.2lf \xD9", m[2][0], m[2][1], m[2][2]);
}

const form_spec kCramer3Form{.page = cramer3_page,
                             .buffers = cramer3_buffers,
                             .layout = kCramer3Fields,
                             .texts = kCramer3Template,
                             .refresh = cramer3_refresh_fields,
                             .own_keys = determinant_page_key<cramer3_det_form>,
                             .help = cramer3_help,
                             .draw_more = draw_cramer3_labels};

}  // namespace

void initialize_cramer3_form() { build_page(kCramer3Form); }
void draw_cramer3_template() { draw_template(kCramer3Form); }

void cramer3_refresh_fields() {
    draw_field_texts(cramer3_page);

    const cramer3_values v = compute_cramer3();

    write_cleared(12, 12, 17, v.det);
    write_cleared(12, 14, 17, v.detx);
    write_cleared(12, 16, 18, v.dety);
    write_cleared(12, 18, 19, v.detz);

    write_cleared_quotient(50, 12, 19, v.detx, v.det);
    write_cleared_quotient(50, 14, 20, v.dety, v.det);
    write_cleared_quotient(50, 16, 20, v.detz, v.det);
}

void cramer3_det_form() {
    const cramer3_values v = compute_cramer3();
    open_determinant_page(cramer3_video_buf);
    const double det[3][3] = {{v.a1, v.b1, v.c1}, {v.a2, v.b2, v.c2}, {v.a3, v.b3, v.c3}};
    const double detx[3][3] = {{v.d1, v.b1, v.c1}, {v.d2, v.b2, v.c2}, {v.d3, v.b3, v.c3}};
    const double dety[3][3] = {{v.a1, v.d1, v.c1}, {v.a2, v.d2, v.c2}, {v.a3, v.d3, v.c3}};
    const double detz[3][3] = {{v.a1, v.b1, v.d1}, {v.a2, v.b2, v.d2}, {v.a3, v.b3, v.d3}};
    write_matrix(3, "DET ", det);
    write_matrix(7, "DETx", detx);
    write_matrix(11, "DETy", dety);
    write_matrix(15, "DETz", detz);
    const double numerators[] = {v.detx, v.dety, v.detz};
    write_page_quotients("xyz", numerators, v.det);
    run_determinant_page(cramer3_video_buf);
}

int cramer3() { return run_module(kCramer3Form); }

}  // namespace kvr3
