// The trigonometric table: a range of angles in degrees with their sine,
// cosine and tangent in 12:4 fields, on the screen or on the printer. Every
// value is held in the real type; the angle advances by repeated addition.
#include <cmath>
#include <numbers>
#include <string>

#include "console/console.h"
#include "kvr3problem/kvr3problem.h"
#include "numbers/field.h"
#include "numbers/token_reader.h"

namespace kvr3problem {
namespace {

const char* const kIntroLines[] = {
    "This section of the program, will allow you to print out trigonometric",
    "tables for a range of degree values.",
    "The results will be in degrees.",
    "",
    "Please be sure minimum angle < maximum angle and increment > 0.",
};

const char kHeading[] =
    "       degree    "
    "         sine     "
    "      cosine "
    "         tangent ";
const char kBorder[] = "+----------------------------------------------------------------------+";
const char kRowStart[] = "| ";
const char kAfterDegree[] = "     ";
const char kAfterSineOrCosine[] = "    ";
const char kUndefined[] = " undefined ";
const char kEndAfterUndefined[] = "      |";
const char kEndAfterTangent[] = "        |";

// Longest line the keyboard input takes for a number.
constexpr std::size_t kTypedLength = 127;

// Degrees to radians, in extended precision.
constexpr long double kDegreesToRadians = std::numbers::pi_v<long double> / 180.0L;

// Where the table goes.
enum class destination { screen, printer };

// Window output of a text followed by a line end.
void line(const std::string& text) { con::cputs(text + "\r\n"); }

// A line of the table to its destination.
void table_line(destination to, const std::string& text) {
    if (to == destination::printer)
        con::printer_line(text);
    else
        line(text);
}

std::string f12(numbers::Real x) { return numbers::field(x, 12, 4); }

// Reads a real from typed lines: a line with nothing on it is passed over
// and the next one read; after the number the rest of the line is ignored.
// Anything else than a number raises run-time error 106.
numbers::Real read_real() {
    for (;;) {
        std::string typed = con::read_line(kTypedLength);
        numbers::Reader reader;
        reader.open_text(typed);
        while (numbers::is_separator(reader.peek())) reader.get();
        if (reader.at_end()) continue;
        return reader.read_value();
    }
}

// A prompt at (2, row), cleared to the end of the row, and its value.
numbers::Real ask(int row, const char* prompt) {
    con::gotoxy(2, row);
    con::clreol();
    con::cputs(prompt);
    return read_real();
}

// One row of the table for the angle.
std::string table_row(numbers::Real angle) {
    numbers::Real rad = angle * kDegreesToRadians;
    numbers::Real s = std::sin(static_cast<long double>(rad));
    numbers::Real c = std::cos(static_cast<long double>(rad));
    std::string row = kRowStart + f12(angle) + kAfterDegree + f12(s) + kAfterSineOrCosine + f12(c) + kAfterSineOrCosine;
    if (s == 1.0L && c == 0.0L) return row + kUndefined + kEndAfterUndefined;
    numbers::Real t = s / c;
    return row + f12(t) + kEndAfterTangent;
}

// The table's run: questions, then the rows.
void run_table() {
    con::clrscr();
    for (const char* text : kIntroLines) line(text);
    con::cputs("Do you want to print to the screen or to the printer(s/p) ?");
    destination to;
    for (;;) {
        int key = con::read_key();
        if (key == 'S' || key == 's') {
            to = destination::screen;
            break;
        }
        if (key == 'P' || key == 'p') {
            to = destination::printer;
            break;
        }
    }

    numbers::Real minimum, maximum, increment;
    do {
        minimum = ask(9, "Enter the minimum angle: ");
        maximum = ask(10, "Enter the maximum angle: ");
        increment = ask(11, "Enter an increment value(increment > 0): ");
    } while (!(increment > 0 && maximum > minimum));

    if (to == destination::printer) {
        HOLDON();
        con::printer_line();
        con::printer_line("V O Z I D I V O III Trig. Table Utility");
        con::printer_line();
        con::printer_line(kHeading);
        con::printer_line(kBorder);
    } else {
        con::clrscr();
        line("");
        line(kHeading);
        line(kBorder);
    }

    numbers::Real angle = minimum;
    while (maximum >= angle) {
        table_line(to, table_row(angle));
        con::idle_point();
        numbers::Real next = angle + increment;
        // An increment too small to change the angle would repeat this row
        // without end; the table ends with it instead.
        if (next == angle) break;
        angle = next;
    }

    table_line(to, kBorder);
    if (to == destination::screen) {
        line("");
        line("Press any key to return to main menu.");
        con::read_key();
    }
}

}  // namespace

// Only the table reads and computes numbers that can be malformed or out of
// the real type's range (the sheets draw small whole numbers): a run-time
// error ends the program with its report, "Runtime error N at 0000:0000."
// and a line end at the cursor, and exit status N.
void TABLE() {
    try {
        run_table();
    } catch (const numbers::RuntimeError& e) {
        con::cputs(std::string(e.what()) + "\r\n");
        con::exit_program(e.number());
    }
}

}  // namespace kvr3problem
