// The table of two functions as the polynomial-intersection and line-comparison
// tests read it: six rows of x, f1(x), f2(x) and a comment.
#pragma once
#include <array>
#include <string>

#include "tests/kvr3_harness.h"

namespace kvr3test {

inline const char* const kMeet = "INTERSECTION  ";
inline const char* const kLess = "f1(x) < f2(x)";
inline const char* const kGreater = "f1(x) > f2(x)";
// A value or comment with no value: a value shows it in 16 cells, as
// "UNDEFINED       ".
inline const char* const kUndefined = "UNDEFINED";

// A table row as the main window shows it, trailing blanks trimmed.
inline std::string table_row(const std::string& x, const std::string& f1, const std::string& f2, std::string comment) {
    auto value = [](const std::string& v) { return v == kUndefined ? v + std::string(7, ' ') : align_right(v, 16); };
    while (!comment.empty() && comment.back() == ' ') comment.pop_back();
    return " " + align_right(x, 7) + " \u2502 " + value(f1) + " \u2502 " + value(f2) + " \u2502 " + comment;
}

struct Row {
    const char *x, *f1, *f2, *comment;
};

// The six rows of the table, main-window rows 15 to 20.
inline void expect_table(const Harness& h, const std::array<Row, 6>& rows) {
    for (int i = 0; i < 6; ++i) {
        const Row& r = rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(h.main_row(15 + i), table_row(r.x, r.f1, r.f2, r.comment)) << "table row " << i;
    }
}

}  // namespace kvr3test
