// The data-file checker: asks for one file name, reads the file as a text
// file (up to its end or its first Ctrl-Z) and reports whether it holds only
// what the data-file solver can read.
#pragma once
#include <cstdint>

namespace kvr3tf {

// The whole program: instructions, prompt, scan and report.
void kvr3tf_main();

// True for the characters the data-file solver accepts: the digits, the
// point, the minus sign, the space, CR, LF and FF.
bool is_legal(unsigned char ch);

// Counts of one scan. Wide, so that files of any size report true counts.
struct scan_counts {
    std::int64_t characters = 0;
    std::int64_t illegal = 0;
};

}  // namespace kvr3tf
