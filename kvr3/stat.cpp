// Statistics: a list of up to 200 numbers built one Return at a time, with
// their sum, mean, population variance and standard deviation and the last
// ten values entered. Backspace drops the most recent value.
#include "kvr3/stat.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "kvr3/frame.h"
#include "kvr3/help.h"
#include "kvr3/help_texts.h"

namespace kvr3 {

entry_field stat_page[1];
double stat_entry_array[kStatCapacity];
std::int16_t stat_entries = 0;

namespace {

char stat_buffers[1][40];

constexpr const char* kAllowed = "-0123456789.";
constexpr int kEntryColumn = 25;
constexpr int kEntryRow = 4;
constexpr int kEntryWidth = 6;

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

// After Return and Backspace the field shows "0" and is edited as a field
// just entered.
void restart_field(const form_spec& form, form_state& s) {
    stat_refresh_answers();
    std::strcpy(stat_page[0].buffer, "0");
    stat_refresh_fields();
    form_field_reset(form, s);
}

}  // namespace

void initialize_stat_form() {
    for (double& v : stat_entry_array) v = 0.0;
    stat_page[0] = entry_field{at(5, 4), at(kEntryColumn, kEntryRow), kEntryWidth, nullptr, "Enter Value #"};
    give_buffers(stat_page, 1, stat_buffers);
}

void draw_stat_template() {
    con::clrscr();
    do_page(stat_page, 1);
    write_texts(kStatTemplate);
}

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
    activate_main_window();
    help_text = stat_help;
    initialize_stat_form();
    draw_stat_template();
    stat_refresh_fields();
    stat_refresh_answers();

    const form_spec form{stat_page, 1, kAllowed, stat_refresh_fields, nullptr};
    form_state s;
    form_place_cursor(form, s);
    double last_value = 0.0;

    cursor_on();
    for (;;) {
        int k = rawio();
        switch (k) {
            case 0: break;
            case 'X':
                cursor_off();
                stat_entries = 0;
                return 0;
            case con::kF1: help(); break;
            case con::kEnter: {
                // A text without a number ("", "-", ".", "-.") keeps the
                // value read last.
                double v;
                if (std::sscanf(stat_page[0].buffer, "%lf", &v) == 1) last_value = v;
                // A full list takes no more values; the entry is dropped.
                if (stat_entries < kStatCapacity) {
                    stat_entry_array[stat_entries] = last_value;
                    stat_entries += 1;
                }
                restart_field(form, s);
                break;
            }
            case con::kBackspace:
                if (stat_entries > 0)
                    stat_entries -= 1;
                else
                    warning_beep();
                restart_field(form, s);
                break;
            default: form_character(form, s, k); break;
        }
        form_clock_tick(s);
    }
}

}  // namespace kvr3
