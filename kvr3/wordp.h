// Word problems: one of two stored problems filled with drawn numbers, and
// three answer fields compared with the correct answers.
#pragma once
#include <cstdint>

#include "kvr3/form.h"

namespace kvr3 {

extern entry_field wordp_page[];
// Builds the page and draws both problems' numbers.
void initialize_wordp_form();
// The template: the answer boxes, then problem prob_num with its numbers.
void draw_wordp_template();
void wordp_refresh_fields();
// The module's main function, the action of its menu entry: picks a problem,
// runs the form until X and returns 0.
int wordp();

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

}  // namespace kvr3
