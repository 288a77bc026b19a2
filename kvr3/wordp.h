// Word-problem module: the two stored problems, the numbers drawn for them
// and the correct answers, beside the declarations every module shares in
// kvr3.h.
#pragma once
#include <cstdint>

#include "kvr3/kvr3.h"

// The two problem texts, written from the main window's top-left corner.
extern const char* const prob[2];
// Which problem is shown, 0 or 1.
extern std::int16_t prob_num;
// The numbers of problem 0 (John and Susan) and problem 1 (Bill's apples).
extern std::int16_t p1v1, p1v2, p1v3, p1v4;
extern std::int16_t p2v1, p2v2, p2v3;
// The correct answers to the three questions of the problem shown.
extern std::int16_t answers[3];

// Works out answers from the numbers of problem prob_num.
void set_wordp_answers();
