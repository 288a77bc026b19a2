// The problem-sheet utility: title, opening and menu screens, its own random
// source, and the printed sheets (arithmetic drills, fractions, equations,
// number bases, word problems) and the trigonometric table.
#pragma once
#include <cstdint>

namespace kvr3problem {

// The whole program: the screens, then the menu until X.
void kvr3problem_main();

// ---- shell (shell.cpp) ----
void FIRST();
void OPENING();
void MENU();
void HOLDON();
void TESTPRINT();

// The random source: one 32-bit seed for the whole run, 0 at every start.
extern std::uint32_t seed;
// A random integer from 0 to n - 1 (n from 1 to 65535).
int random_below(int n);

// ---- arithmetic sheets (arith.cpp) ----
void ADDPROB();
void SUBPROB();
void MULTPROB();

// ---- fraction, equation, base and word-problem sheets (sheets.cpp) ----
void FRACPROB();
void LINEPROB();
void QUADPROB();
void BASE_CONV();
void WORD_PROBLEMS();

// ---- trigonometric table (table.cpp) ----
void TABLE();

}  // namespace kvr3problem
