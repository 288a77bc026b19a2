// Comparison of two lines: each line is given as Ay + D = Mx + B and solved
// for y, f(x) = (Mx + B - D)/A, at six equally spaced values of x. Every
// accepted key redraws the table of x, f1(x), f2(x) and a comment saying
// where the lines meet or which one is the greater. A line whose A is 0 has
// no value as a function of x and reads "UNDEFINED".
#include "kvr3/linear.h"

#include <cstdio>

#include "kvr3/frame.h"
#include "kvr3/help.h"
#include "kvr3/help_texts.h"

namespace kvr3 {

entry_field linear_page[10];

namespace {

constexpr int kFields = 10;
constexpr int kMinimumField = 8;
constexpr int kIncrementField = 9;
constexpr int kTableRows = 6;
constexpr int kFirstTableRow = 15;

char linear_buffers[kFields][40];

// Page order is the order Enter and Down visit: the first line's A, D, M
// and B on the left, the second's on the right, then Minimum and Increment.
const field_layout kLinearFields[kFields] = {
    {"Enter The A Value", 5, 5, 25, 5, 4, ""},
    {"Enter The D Value", 5, 6, 25, 6, 4, ""},
    {"Enter The M Value", 5, 7, 25, 7, 4, ""},
    {"Enter The B Value", 5, 8, 25, 8, 4, ""},
    {"Enter The A Value", 45, 5, 65, 5, 4, ""},
    {"Enter The D Value", 45, 6, 65, 6, 4, ""},
    {"Enter The M Value", 45, 7, 65, 7, 4, ""},
    {"Enter The B Value", 45, 8, 65, 8, 4, ""},
    {"Minimum Value", 5, 11, 25, 11, 3, "1"},
    {"Increment Value", 45, 11, 65, 11, 2, "1"},
};

const fixed_text kLinearTemplate[] = {
    {5, 1, "Given Two Lines In Ay + D = Mx + B Form (simplies to y = (Mx + B - D)/A):"},
    {5, 3, "For The First Line, f1(x)"},
    {45, 3, "For The Second Line f2(x)"},
    // 76 x horizontal line, between the line values and Minimum/Increment.
    {2, 10,
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"},
    // 8, tee, 18, tee, 18, tee, 29: the tees stand on columns 10, 29 and 48.
    {2, 12,
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC2"
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC2"
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC2"
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"},
    {2, 13, "      x \xB3            f1(x) \xB3            f2(x) \xB3       Comments"},
};

// The column lines under the heading, on rows 14 to 20.
const char* const kColumnLines = "        \xB3                  \xB3                  \xB3";
constexpr int kColumnLinesFirstRow = 14;
constexpr int kColumnLinesLastRow = 20;

// Where each table row's texts go.
constexpr int kXColumn = 2;
constexpr int kF1Column = 12;
constexpr int kF2Column = 31;
constexpr int kCommentColumn = 50;

// As wide as a value ("%16.2lf"), so it covers whatever number stood there.
const char* const kUndefinedValue = "UNDEFINED       ";
// The comment of a row where a line has no value: there is nothing to
// compare, and the word is as wide as the widest comment so that no part of
// an earlier comment stays behind.
const char* const kUndefinedComment = "UNDEFINED     ";

void write_line_value(int column, int row, bool undefined, double value) {
    con::gotoxy(column, row);
    if (undefined)
        con::cputs(kUndefinedValue);
    else
        con::cprintf("%16.2lf", value);
}

}  // namespace

void initialize_linear_form() {
    build_page(linear_page, kLinearFields, kFields, linear_buffers);
}

void draw_linear_template() {
    con::clrscr();
    do_page(linear_page, kFields);
    write_texts(kLinearTemplate);
    for (int row = kColumnLinesFirstRow; row <= kColumnLinesLastRow; ++row) write_at(2, row, kColumnLines);
}

void linear_refresh_fields() {
    double f1x = 0.0, f2x = 0.0;
    bool line1_undefined = false, line2_undefined = false;

    draw_field_texts(linear_page);

    const double minimum = field_double(linear_page[kMinimumField]);
    const double increment = field_double(linear_page[kIncrementField]);
    const double a1 = field_double(linear_page[0]);
    if (a1 == 0) line1_undefined = true;
    const double d1 = field_double(linear_page[1]);
    const double m1 = field_double(linear_page[2]);
    const double b1 = field_double(linear_page[3]);
    const double a2 = field_double(linear_page[4]);
    if (a2 == 0) line2_undefined = true;
    const double d2 = field_double(linear_page[5]);
    const double m2 = field_double(linear_page[6]);
    const double b2 = field_double(linear_page[7]);

    for (int i = 0; i < kTableRows; ++i) {
        const int row = kFirstTableRow + i;
        const double x = i * increment + minimum;
        // A line is divided by its A only when A is not 0.
        if (!line1_undefined) f1x = (m1 * x + b1 - d1) / a1;
        if (!line2_undefined) f2x = (m2 * x + b2 - d2) / a2;

        con::gotoxy(kXColumn, row);
        con::cprintf("%7.2lf", x);
        write_line_value(kF1Column, row, line1_undefined, f1x);
        write_line_value(kF2Column, row, line2_undefined, f2x);

        const char* comment = line1_undefined || line2_undefined ? kUndefinedComment
                              : f1x == f2x                       ? "INTERSECTION  "
                              : f1x < f2x                        ? "f1(x) < f2(x)"
                                                                 : "f1(x) > f2(x)";
        write_at(kCommentColumn, row, comment);
    }
}

int linear() {
    activate_main_window();
    help_text = linear_help;
    initialize_linear_form();
    draw_linear_template();
    linear_refresh_fields();
    return run_form(form_spec{linear_page, kFields, "-0123456789.", linear_refresh_fields, nullptr});
}

}  // namespace kvr3
