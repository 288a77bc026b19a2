// Line through two points: x1, y1, x2 and y2 in four fields; the slope, the
// y-intercept, the slope-intercept equation and the distance between the
// points are redrawn after every accepted key. Everything is worked out in
// single precision. A vertical line (x1 = x2) has no slope, so its slope,
// intercept and equation read "UNDEFINED" and only the distance is shown.
// Every result stays on its own row: an equation too wide for its row is
// written in exponent form.
#include "kvr3/points.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "kvr3/help_texts.h"

namespace kvr3 {
namespace {

const field_layout kPointsFields[] = {
    {"Enter the x1 Value", 5, 5, 25, 5, 6},
    {"Enter The y1 Value", 5, 6, 25, 6, 6},
    {"Enter The x2 Value", 45, 5, 65, 5, 6},
    {"Enter The y2 Value", 45, 6, 65, 6, 6},
};

const fixed_text kPointsTemplate[] = {
    {5, 3, "For a Line Defined by (x1,y1) and (x2,y2), Enter : "},
    {10, 10, "The Slope Of The Line Is : "},
    {10, 11, "The Y-Intercept Is :"},
    {10, 12, "The Equation Of The Line Is :"},
    {10, 13, "The Distance Between The Two Points Is :"},
};

// Cells the equation may take on row 12: columns 40 to 77. Text reaching
// column 78 would carry the cursor to row 13, and the clearing after it
// would wipe that row's label, which is drawn only with the template.
constexpr int kEquationCells = 38;

// The equation in slope-intercept form. A steep line's equation can be too
// wide for its row in three-decimal form; it is then written with both
// numbers in exponent form, which always fits (28 characters at most).
void write_equation(float slope, float intercept) {
    char text[128];
    if (std::snprintf(text, sizeof text, "y = %.3fx + %.3f", static_cast<double>(slope),
                      static_cast<double>(intercept)) <= kEquationCells)
        con::cputs(text);
    else
        con::cprintf("y = %.3ex + %.3e", static_cast<double>(slope), static_cast<double>(intercept));
}

field_buffer points_buffers[std::size(kPointsFields)];

}  // namespace

entry_field points_page[std::size(kPointsFields)];

namespace {

const form_spec kPointsForm{.page = points_page,
                            .buffers = points_buffers,
                            .layout = kPointsFields,
                            .texts = kPointsTemplate,
                            .refresh = points_refresh_fields,
                            .help = points_help};

}  // namespace

void initialize_points_form() { build_page(kPointsForm); }
void draw_points_template() { draw_template(kPointsForm); }

void points_refresh_fields() {
    float slope = 0.0f, intercept = 0.0f, distance = 0.0f;
    bool slope_undefined = true;

    draw_field_texts(points_page);

    float x1 = field_float(points_page[0]);
    float y1 = field_float(points_page[1]);
    float x2 = field_float(points_page[2]);
    float y2 = field_float(points_page[3]);

    // Equal x values are never divided by.
    if (x2 - x1 != 0.0f) {
        slope_undefined = false;
        slope = (y2 - y1) / (x2 - x1);
    }
    float run = x2 - x1;
    float rise = y2 - y1;
    distance = std::sqrt(run * run + rise * rise);
    if (!slope_undefined) intercept = y1 - slope * x1;

    con::gotoxy(37, 10);
    if (slope_undefined)
        con::cputs("UNDEFINED");
    else
        con::cprintf("%.3f", slope);
    con::clreol();

    con::gotoxy(31, 11);
    if (slope_undefined)
        con::cputs("UNDEFINED");
    else
        con::cprintf("%.3f", intercept);
    con::clreol();

    con::gotoxy(40, 12);
    if (slope_undefined)
        con::cputs("UNDEFINED");
    else
        write_equation(slope, intercept);
    con::clreol();

    con::gotoxy(51, 13);
    con::cprintf("%.3f", distance);
    con::clreol();
}

int points() { return run_module(kPointsForm); }

}  // namespace kvr3
