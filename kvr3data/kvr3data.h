// The data-file solver (KVR3DATAFILES): title, opening, menu and help
// screens, the run frame of its three solvers (quadratic equations, linear
// equations, first and second derivatives of a fifth-degree polynomial),
// and the text-file viewer. Everything is drawn on the whole 80 x 25 screen
// in the normal attribute; a "line" is text followed by CR LF.
#pragma once
#include <string>
#include <string_view>

#include "numbers/token_reader.h"

namespace kvr3data {

// The main block: text mode, title, opening, menu, clear; returns for exit 0.
void kvr3data_main();

void FIRST();      // title screen
void OPENING();    // opening screen
void MENU();       // menu loop until X
void HELP();       // help page
void QUAD();       // quadratic equations
void LINEAR();     // linear equations ay + d = mx + b
void DERIV();      // first and second derivatives
void VIEWFILES();  // text-file viewer

// ---- shared by the units of the program ----

// Window output without and with a line end.
void write(std::string_view text);
void line(std::string_view text = {});
// Waits for one key and forgets it.
void wait_key();
// The utilities' upper-casing: a to z only.
int upcase(int ch);
// Reads keys until one upper-cases to Y or N; true for Y.
bool ask_yes_no();
// Reads one line of the viewer's file: up to a CR (with one LF directly
// after it), a Ctrl-Z or the end, keeping the first keep characters.
std::string read_text_line(numbers::Reader& in, std::size_t keep);

// Ends the program on a run-time error of the numbers: its report,
// "Runtime error N at 0000:0000.", and a line end at the cursor, then exit
// status N. The screen keeps its content; printer lines written so far stay
// written.
[[noreturn]] void end_with_runtime_error(const numbers::RuntimeError& e);

// What one solver brings to the run frame.
struct solver {
    const char* const* intro;  // introduction lines, the last one empty
    int intro_lines;
    const char* printer_title;
    int prompt_row;         // row of the file-name prompt
    bool blank_after_name;  // printer: an empty line after the file-name line
    const char* general_form;
    int values;  // numbers read per problem (at most 7)
    // Writes the result block from (1,5) and ends with its pause.
    void (*block)(const numbers::Real* v, bool print);
};

// The run frame: printer question, file-name prompt, one screen per problem.
// A malformed or too large number in the file, or a result out of the real
// type's range, ends the program with end_with_runtime_error.
void run_solver(const solver& s);

}  // namespace kvr3data
