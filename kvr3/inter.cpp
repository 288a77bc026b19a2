// Polynomial intersection: two polynomials of at most the third degree,
// f1(x) = A1x^3 + B1x^2 + C1x + D1 and f2(x) = A2x^3 + B2x^2 + C2x + D2, are
// compared at six equally spaced values of x. Every accepted key redraws the
// table of x, f1(x), f2(x) and a comment saying where the curves meet or
// which one is the greater.
#include "kvr3/inter.h"

#include <cstdio>

#include "kvr3/frame.h"
#include "kvr3/help.h"
#include "kvr3/help_texts.h"

namespace kvr3 {

entry_field inter_page[10];

namespace {

constexpr int kFields = 10;
constexpr int kMinimumField = 8;
constexpr int kIncrementField = 9;
constexpr int kTableRows = 6;
constexpr int kFirstTableRow = 15;

char inter_buffers[kFields][40];

// Page order is the order Enter and Down visit: the first polynomial's
// A to D on the left, the second's on the right, then Minimum and Increment.
const field_layout kInterFields[kFields] = {
    {"Enter The A Value", 5, 5, 25, 5, 4, ""},
    {"Enter The B Value", 5, 6, 25, 6, 4, ""},
    {"Enter The C Value", 5, 7, 25, 7, 4, ""},
    {"Enter The D Value", 5, 8, 25, 8, 4, ""},
    {"Enter The A Value", 45, 5, 65, 5, 4, ""},
    {"Enter The B Value", 45, 6, 65, 6, 4, ""},
    {"Enter The C Value", 45, 7, 65, 7, 4, ""},
    {"Enter The D Value", 45, 8, 65, 8, 4, ""},
    {"Minimum Value", 5, 11, 25, 11, 3, "1"},
    {"Increment Value", 45, 11, 65, 11, 2, "1"},
};

const fixed_text kInterTemplate[] = {
    {5, 1, "Given Two Equations In Ax^3 + Bx^2 + Cx + D form :"},
    {5, 3, "For The First Equation f1(x)"},
    {45, 3, "For The Second Equation f2(x)"},
    // 76 x horizontal line, between the coefficients and Minimum/Increment.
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
// A value is at least 16 and at most 17 characters ("%16.2lf"; the widest
// polynomial value the fields allow takes 17). Its stretch is always filled
// to 17 cells so that a narrower value leaves no digit of a wider one behind;
// the 17th cell is blank in the template and the column line follows it.
constexpr int kValueCells = 17;

void write_value(int column, int row, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%16.2lf", value);
    con::gotoxy(column, row);
    con::cprintf("%-*s", kValueCells, text);
}

// Horner's rule over coefficients indexed by the power of x.
double evaluate(const double (&coefficient)[4], double x) {
    return ((coefficient[3] * x + coefficient[2]) * x + coefficient[1]) * x + coefficient[0];
}

}  // namespace

void initialize_inter_form() {
    build_page(inter_page, kInterFields, kFields, inter_buffers);
}

void draw_inter_template() {
    con::clrscr();
    do_page(inter_page, kFields);
    write_texts(kInterTemplate);
    for (int row = kColumnLinesFirstRow; row <= kColumnLinesLastRow; ++row) write_at(2, row, kColumnLines);
}

void inter_refresh_fields() {
    float minimum = 0.0f, increment = 0.0f;
    double f1x = 0.0, f2x = 0.0;
    // By power of x: f1 = (D1, C1, B1, A1), f2 = (D2, C2, B2, A2).
    double f1[4] = {0.0, 0.0, 0.0, 0.0};
    double f2[4] = {0.0, 0.0, 0.0, 0.0};

    draw_field_texts(inter_page);

    // Minimum and increment are single precision; a text without a number
    // leaves its value at 0.
    if (std::sscanf(inter_page[kMinimumField].buffer, "%f", &minimum) != 1) minimum = 0.0f;
    if (std::sscanf(inter_page[kIncrementField].buffer, "%f", &increment) != 1) increment = 0.0f;
    for (int i = 0; i < 4; ++i) {
        if (std::sscanf(inter_page[i].buffer, "%lf", &f1[3 - i]) != 1) f1[3 - i] = 0.0;
        if (std::sscanf(inter_page[4 + i].buffer, "%lf", &f2[3 - i]) != 1) f2[3 - i] = 0.0;
    }

    for (int i = 0; i < kTableRows; ++i) {
        const int row = kFirstTableRow + i;
        const double x = i * static_cast<double>(increment) + static_cast<double>(minimum);
        f1x = evaluate(f1, x);
        f2x = evaluate(f2, x);

        con::gotoxy(kXColumn, row);
        con::cprintf("%7.2f", x);
        write_value(kF1Column, row, f1x);
        write_value(kF2Column, row, f2x);

        const char* comment = f1x == f2x ? "INTERSECTION  " : f1x < f2x ? "f1(x) < f2(x)" : "f1(x) > f2(x)";
        write_at(kCommentColumn, row, comment);
    }
}

int inter() {
    activate_main_window();
    help_text = inter_help;
    initialize_inter_form();
    draw_inter_template();
    inter_refresh_fields();
    return run_form(form_spec{inter_page, kFields, "-0123456789.", inter_refresh_fields, nullptr});
}

}  // namespace kvr3
