// Two-variable linear systems: a1x + b1y = c1 and a2x + b2y = c2 in six
// fields, solved by Cramer's rule. The first page shows DET, DETx, DETy and
// x, y after every accepted key; PgDn shows the determinants as matrices on a
// second page, and PgUp brings the first page back exactly as it was.
#include "kvr3/cramer2.h"

#include <cstdio>
#include <iterator>

#include "kvr3/cramer.h"
#include "kvr3/help_texts.h"

namespace kvr3 {

std::uint8_t cramer2_video_buf[4000];

namespace {

const field_layout kCramer2Fields[] = {
    {"Enter The a1 Value", 5, 6, 25, 6, 4},  {"Enter The b1 Value", 5, 7, 25, 7, 4},
    {"Enter The c1 Value", 5, 8, 25, 8, 4},  {"Enter The a2 Value", 45, 6, 65, 6, 4},
    {"Enter The b2 Value", 45, 7, 65, 7, 4}, {"Enter The c2 Value", 45, 8, 65, 8, 4},
};

const fixed_text kCramer2Template[] = {
    {5, 2, "Given Two Equations In a1x + b1y = c1 AND  a2x + b2y = c2 :"},
    {5, 4, "For The First Equation"},
    {45, 4, "For The Second Equation"},
};

}  // namespace

entry_field cramer2_page[std::size(kCramer2Fields)];

namespace {

field_buffer cramer2_buffers[std::size(kCramer2Fields)];

void draw_cramer2_labels() { draw_result_labels("xy"); }

// The coefficients as read from the fields and the three determinants.
struct cramer2_values {
    double a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
    double det = 0, detx = 0, dety = 0;
};

// Reads the six fields and works out the determinants, each product and
// difference in extended precision.
cramer2_values compute_cramer2() {
    cramer2_values v;
    v.a1 = field_double(cramer2_page[0]);
    v.b1 = field_double(cramer2_page[1]);
    v.c1 = field_double(cramer2_page[2]);
    v.a2 = field_double(cramer2_page[3]);
    v.b2 = field_double(cramer2_page[4]);
    v.c2 = field_double(cramer2_page[5]);
    using ld = long double;
    v.det = static_cast<double>(ld(v.a1) * v.b2 - ld(v.b1) * v.a2);
    v.detx = static_cast<double>(ld(v.c1) * v.b2 - ld(v.b1) * v.c2);
    v.dety = static_cast<double>(ld(v.a1) * v.c2 - ld(v.c1) * v.a2);
    // The fields hold short decimals, which binary fractions only approach:
    // a determinant that is exactly 0 in decimal (.001 x 3 - .1 x .03) can come
    // out as a tiny remainder and make x and y huge instead of UNDEFINED. The
    // exact decimal determinants decide which ones are 0.
    __int128 e[std::size(kCramer2Fields)];
    if (fields_in_millionths(cramer2_page, e)) {
        if (e[0] * e[4] - e[1] * e[3] == 0) v.det = 0;
        if (e[2] * e[4] - e[1] * e[5] == 0) v.detx = 0;
        if (e[0] * e[5] - e[2] * e[3] == 0) v.dety = 0;
    }
    return v;
}

// One line of a 2 x 2 matrix: the opening and closing marks around two values.
void write_matrix_line(int row, const char* open, double left, double right, const char* close) {
    con::gotoxy(5, row);
    con::cprintf("       %s %7.2lf %7.2lf %s", open, left, right, close);
}

// A matrix on three rows with its name on the middle one.
void write_matrix(int top, const char* name, double a, double b, double c, double d) {
    write_matrix_line(top, "\xDA", a, b, "\xBF");
    con::gotoxy(5, top + 1);
    con::cprintf("%s = \xB3                 \xB3", name);
    write_matrix_line(top + 2, "\xC0", c, d, "\xD9");
}

const form_spec kCramer2Form{.page = cramer2_page,
                             .buffers = cramer2_buffers,
                             .layout = kCramer2Fields,
                             .texts = kCramer2Template,
                             .refresh = cramer2_refresh_fields,
                             .own_keys = determinant_page_key<cramer2_det_form>,
                             .help = cramer2_help,
                             .draw_more = draw_cramer2_labels};

}  // namespace

void initialize_cramer2_form() { build_page(kCramer2Form); }
void draw_cramer2_template() { draw_template(kCramer2Form); }

void cramer2_refresh_fields() {
    draw_field_texts(cramer2_page);

    const cramer2_values v = compute_cramer2();

    write_cleared(12, 12, 16, v.det);
    write_cleared(12, 14, 16, v.detx);
    write_cleared(12, 16, 17, v.dety);

    write_cleared_quotient(50, 12, 17, v.detx, v.det);
    write_cleared_quotient(50, 14, 17, v.dety, v.det);
}

void cramer2_det_form() {
    const cramer2_values v = compute_cramer2();
    open_determinant_page(cramer2_video_buf);
    write_matrix(3, "DET ", v.a1, v.b1, v.a2, v.b2);
    write_matrix(7, "DETx", v.c1, v.b1, v.c2, v.b2);
    write_matrix(11, "DETy", v.a1, v.c1, v.a2, v.c2);
    const double numerators[] = {v.detx, v.dety};
    write_page_quotients("xy", numerators, v.det);
    run_determinant_page(cramer2_video_buf);
}

int cramer2() { return run_module(kCramer2Form); }

}  // namespace kvr3
