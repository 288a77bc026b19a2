// Statistics: a list of up to 200 numbers built one Return at a time, with
// their sum, mean, population variance and standard deviation and the last
// ten values entered. Backspace drops the most recent value.
#include "kvr3/stat.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "kvr3/frame.h"
#include "kvr3/help_texts.h"

namespace kvr3 {

double stat_entry_array[kStatCapacity];
std::int16_t stat_entries = 0;

namespace {

const field_layout kStatFields[] = {
    {"Enter Value #", 5, 4, 25, 4, 6},
};

const fixed_text kStatTemplate[] = {
    {5, 2, "Enter The List of Up to 200 Numbers :"},
    {40, 4, "Sum                :"},
    {40, 5, "Mean               :"},
    {40, 6, "Variance           :"},
    {40, 7, "Standard Deviation :"},
    {5, 6, "Return    = Go Forward one Entry"},
    {5, 7, "Backspace = Go Back one Entry"},
    {5, 10, "One Entry Back     :"},
    {5, 11, "Two Entries Back   :"},
    {5, 12, "Three Entries Back :"},
    {5, 13, "Four Entries Back  :"},
    {5, 14, "Five Entries Back  :"},
    {5, 15, "Six Entries Back   :"},
    {5, 16, "Seven Entries Back :"},
    {5, 17, "Eight Entries Back :"},
    {5, 18, "Nine Entries Back  :"},
    {5, 19, "Ten Entries Back   :"},
};

constexpr const char* kUndefined = " UNDEFINED";

// One statistic at column 61: the value, or " UNDEFINED" when there is none.
void write_statistic(int row, bool defined, double value) {
    con::gotoxy(61, row);
    con::clreol();
    if (defined)
        con::cprintf("%10.2lf", value);
    else
        con::cputs(kUndefined);
    con::clreol();
}

}  // namespace

entry_field stat_page[std::size(kStatFields)];

namespace {

field_buffer stat_buffers[std::size(kStatFields)];

// The value read by the last Return that found a number in the field.
double last_value_read = 0.0;

// The module's part of the set-up: an empty list of values and none read.
void clear_values() {
    for (double& v : stat_entry_array) v = 0.0;
    last_value_read = 0.0;
}

// After Return and Backspace the field shows "0" and is edited as a field
// just entered.
void restart_field(const form_spec& form, form_state& s) {
    stat_refresh_answers();
    std::strcpy(stat_page[0].buffer, "0");
    stat_refresh_fields();
    form_field_reset(form, s);
}

// Return appends the field's value to the list and Backspace drops the last
// one; there is no other field to move to, so Up and Down are refused.
bool stat_keys(int key, const form_spec& form, form_state& s) {
    switch (key) {
        case con::kEnter: {
            // A text without a number ("", "-", ".", "-.") keeps the value
            // read last.
            double v;
            if (std::sscanf(stat_page[0].buffer, "%lf", &v) == 1) last_value_read = v;
            // A full list takes no more values; the entry is dropped.
            if (stat_entries < kStatCapacity) {
                stat_entry_array[stat_entries] = last_value_read;
                stat_entries += 1;
            }
            restart_field(form, s);
            return true;
        }
        case con::kBackspace:
            if (stat_entries > 0)
                stat_entries -= 1;
            else
                warning_beep();
            restart_field(form, s);
            return true;
        case con::kUp:
        case con::kDown: warning_beep(); return true;
        default: return false;
    }
}

const form_spec kStatForm{.page = stat_page,
                          .buffers = stat_buffers,
                          .layout = kStatFields,
                          .texts = kStatTemplate,
                          .refresh = stat_refresh_fields,
                          .own_keys = stat_keys,
                          .help = stat_help,
                          .initialize_more = clear_values};

}  // namespace

void initialize_stat_form() { build_page(kStatForm); }
void draw_stat_template() { draw_template(kStatForm); }

void stat_refresh_fields() {
    const entry_field& f = stat_page[0];
    con::gotoxy(at_column(f.entry_at), at_row(f.entry_at));
    con::textattr(0x70);
    con::cprintf("%-*s", f.width, f.buffer);
    con::textattr(0x07);
    con::gotoxy(19, 4);
    con::cprintf("%-3d", stat_entries + 1);
}

void stat_refresh_answers() {
    const int n = stat_entries;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += stat_entry_array[i];

    double mean = 0.0, variance = 0.0, deviation = 0.0;
    if (n > 0) {
        mean = sum / n;
        double squares = 0.0;
        for (int i = 0; i < n; ++i) {
            double d = stat_entry_array[i] - mean;
            squares += d * d;
        }
        variance = squares / n;
        deviation = std::sqrt(variance);
    }

    con::textattr(0x07);
    con::gotoxy(61, 4);
    con::cprintf("%10.2lf", sum);
    con::clreol();
    write_statistic(5, n > 0, mean);
    write_statistic(6, n > 0, variance);
    write_statistic(7, n > 0, deviation);

    for (int i = 1; i <= 10; ++i) {
        con::gotoxy(26, 9 + i);
        if (n >= i)
            con::cprintf("%10.2lf", stat_entry_array[n - i]);
        else
            con::cputs(kUndefined);
        con::clreol();
    }
}

int stat() {
    start_form(kStatForm);
    stat_refresh_answers();
    const int result = run_form(kStatForm);
    // Leaving empties the list, so every visit starts afresh.
    stat_entries = 0;
    return result;
}

}  // namespace kvr3
