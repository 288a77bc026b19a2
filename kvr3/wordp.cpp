// Word problems: one of two stored problems filled with drawn numbers, three
// answer fields, and after every change a line under each question telling
// whether the correct answer is lower than, higher than or equal to the
// number typed.
#include "kvr3/wordp.h"

#include <cstdio>
#include <iterator>

#include "kvr3/help_texts.h"

namespace kvr3 {

const char* const prob[2] = {
    "\r\n Word Problems\n\n\r"
    " John and Susan both had     cents apiece to spend. While on their way to\r\n"
    " a store, John found     cents. At the store, John purchased some fruit that\r\n"
    " cost     cents and Susan purchased     cents worth of candy.\r\n"
    "\r\n\r\n\r\n\r\n\r\n"
    " How much did they have (together) when they went into the store ?\r\n"
    "\r\n"
    " How much did John have when he left the store ?\r\n"
    "\r\n"
    " How much did Susan have when she left the store ?\r\n"
    "\r\n",
    "\r\n Word Problems\n\n\r"
    " Bill lives on a farm that has a large apple tree. Bill picked    apples\r\n"
    " from the tree and put them all in a basket. Fred, Bill's best friend\r\n"
    " came by and Bill gave Fred    apples and also had two to eat. Later,\r\n"
    " Stanley, a friend of Bill's family stopped by after work and saw the\r\n"
    " basket of delicious apples. He asked for some and Bill's mother gave\r\n"
    " Stanley    apples and put them in a bag for him.\r\n"
    "\r\n\r\n"
    " How many apples total did Bill give Fred (remember: he ate 2) ?\r\n"
    "\r\n"
    " If Stan never came by, how many apples would there be ?\r\n"
    "\r\n"
    " How many apples are left in the basket ?\r\n",
};

std::int16_t prob_num = 0;
std::int16_t p1v1 = 0, p1v2 = 0, p1v3 = 0, p1v4 = 0;
std::int16_t p2v1 = 0, p2v2 = 0, p2v3 = 0;
std::int16_t answers[3] = {0, 0, 0};

namespace {

// One answer box under each question; the boxes have no labels.
const field_layout kWordpFields[] = {
    {"", 5, 5, 5, 13, 6},
    {"", 5, 6, 5, 15, 6},
    {"", 5, 7, 5, 17, 6},
};
constexpr int kQuestions = static_cast<int>(std::size(kWordpFields));
static_assert(std::size(answers) == std::size(kWordpFields));

// Where a problem's numbers go and how wide they are written.
struct number_slot {
    const std::int16_t* value;
    int column, row;
};

const number_slot kProblem0Slots[] = {{&p1v1, 26, 4}, {&p1v2, 22, 5}, {&p1v3, 7, 6}, {&p1v4, 37, 6}};
const number_slot kProblem1Slots[] = {{&p2v1, 64, 4}, {&p2v2, 29, 6}, {&p2v3, 10, 9}};

std::int16_t draw_below(int limit) { return static_cast<std::int16_t>(con::random_next() % limit); }

// The number typed into a field; no number counts as 0. Up to six digits
// fit, so the whole number is kept and compared as typed (no 16-bit wrap:
// 65596 must not pass for 60).
int typed_number(const entry_field& f) {
    int v = 0;
    if (std::sscanf(f.buffer, "%d", &v) != 1) v = 0;
    return v;
}

// The module's part of the set-up: both problems' numbers are drawn on every
// start, in this order, so the generator moves by the same steps whichever
// problem is shown; then the answers to the one shown.
void draw_numbers() {
    p1v1 = static_cast<std::int16_t>(draw_below(998) + 1);
    p1v2 = static_cast<std::int16_t>(draw_below(998) + 1);
    p1v3 = draw_below(p1v1 + p1v2);
    p1v4 = draw_below(p1v1);
    p2v1 = static_cast<std::int16_t>(draw_below(90) + 8);
    p2v2 = draw_below(p2v1 - 4);
    p2v3 = draw_below(p2v1 - p2v2 - 2);
    set_wordp_answers();
}

// The module's part of the template: the problem shown, with its numbers.
void draw_problem() {
    con::textattr(0x07);
    con::gotoxy(1, 1);
    con::cputs(prob[prob_num]);
    if (prob_num == 0) {
        for (const number_slot& s : kProblem0Slots) {
            con::gotoxy(s.column, s.row);
            con::cprintf("%3d", *s.value);
        }
    } else {
        for (const number_slot& s : kProblem1Slots) {
            con::gotoxy(s.column, s.row);
            con::cprintf("%2d", *s.value);
        }
    }
}

}  // namespace

entry_field wordp_page[std::size(kWordpFields)];

namespace {

field_buffer wordp_buffers[std::size(kWordpFields)];

const form_spec kWordpForm{.page = wordp_page,
                           .buffers = wordp_buffers,
                           .layout = kWordpFields,
                           .allowed = "0123456789",
                           .refresh = wordp_refresh_fields,
                           .help = wordp_help,
                           .initialize_more = draw_numbers,
                           .draw_more = draw_problem};

}  // namespace

void set_wordp_answers() {
    if (prob_num == 0) {
        answers[0] = static_cast<std::int16_t>(2 * p1v1 + p1v2);
        answers[1] = static_cast<std::int16_t>(p1v1 + p1v2 - p1v3);
        answers[2] = static_cast<std::int16_t>(p1v1 - p1v4);
    } else {
        answers[0] = static_cast<std::int16_t>(p2v2 + 2);
        answers[1] = static_cast<std::int16_t>(p2v1 - p2v2 - 2);
        answers[2] = static_cast<std::int16_t>(p2v1 - p2v2 - 2 - p2v3);
    }
}

void initialize_wordp_form() { build_page(kWordpForm); }
void draw_wordp_template() { draw_template(kWordpForm); }

void wordp_refresh_fields() {
    int typed[kQuestions] = {};

    draw_field_texts(wordp_page);

    for (int k = 0; k < kQuestions; ++k) typed[k] = typed_number(wordp_page[k]);

    for (int k = 0; k < kQuestions; ++k) {
        con::gotoxy(20, 13 + 2 * k);
        con::cputs("The correct answer is");
        if (typed[k] > answers[k])
            con::cputs(" LOWER THAN ");
        else if (typed[k] < answers[k])
            con::cputs(" HIGHER THAN ");
        else
            con::cputs(" EXACTLY EQUAL TO ");
        con::cprintf("%d", typed[k]);
        con::clreol();
    }
}

int wordp() {
    prob_num = static_cast<std::int16_t>(con::random_next() % 2);
    return run_module(kWordpForm);
}

}  // namespace kvr3
