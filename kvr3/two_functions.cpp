// The table of two functions: its frame and its rows.
#include "kvr3/two_functions.h"

#include <cstdio>

#include "console/console.h"

namespace kvr3 {
namespace {

// The column lines under the heading, on rows 14 to 20.
constexpr const char* kColumnLines = "        \xB3                  \xB3                  \xB3";

// Where each table row's texts go: rows 15 to 20.
constexpr int kFirstTableRow = 15;
constexpr int kXColumn = 2;
constexpr int kF1Column = 12;
constexpr int kF2Column = 31;
constexpr int kCommentColumn = 50;
// A value is at least 16 and at most 17 characters ("%16.2lf"; the widest
// polynomial value the fields allow takes 17). Its stretch is always filled
// to 17 cells so that a narrower value leaves no digit of a wider one behind;
// the 17th cell is blank in the template and the column line follows it.
constexpr int kValueCells = 17;

// The comment of a row where a function has no value: there is nothing to
// compare, and the word is as wide as the widest comment so that no part of
// an earlier comment stays behind.
constexpr const char* kUndefinedComment = "UNDEFINED     ";

void write_value(int column, int row, table_value v) {
    char text[64];
    if (v.defined)
        std::snprintf(text, sizeof text, "%16.2lf", v.value);
    else
        std::snprintf(text, sizeof text, "UNDEFINED");
    con::gotoxy(column, row);
    con::cprintf("%-*s", kValueCells, text);
}

const fixed_text kTwoFunctionTable[] = {
    {2, 10, kXRangeRule},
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
    {2, 14, kColumnLines},
    {2, 15, kColumnLines},
    {2, 16, kColumnLines},
    {2, 17, kColumnLines},
    {2, 18, kColumnLines},
    {2, 19, kColumnLines},
    {2, 20, kColumnLines},
};

}  // namespace

void draw_two_function_table() { write_texts(kTwoFunctionTable); }

std::array<double, kValuesPerFunction> function_values(std::span<const entry_field> page, int function) {
    std::array<double, kValuesPerFunction> values{};
    for (int i = 0; i < kValuesPerFunction; ++i)
        values[static_cast<std::size_t>(i)] =
            field_double(page[static_cast<std::size_t>(function * kValuesPerFunction + i)]);
    return values;
}

void write_two_function_row(int i, double x, table_value f1, table_value f2) {
    const int row = kFirstTableRow + i;
    con::gotoxy(kXColumn, row);
    con::cprintf("%7.2f", x);
    write_value(kF1Column, row, f1);
    write_value(kF2Column, row, f2);
    const char* comment = !f1.defined || !f2.defined ? kUndefinedComment
                          : f1.value == f2.value     ? "INTERSECTION  "
                          : f1.value < f2.value      ? "f1(x) < f2(x)"
                                                     : "f1(x) > f2(x)";
    con::gotoxy(kCommentColumn, row);
    con::cputs(comment);
}

}  // namespace kvr3
