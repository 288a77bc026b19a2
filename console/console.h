// The console services that program code calls: windows, cursor, output,
// attributes, save/restore, cursor shape, keyboard, time, delays, the
// warning beep, random numbers and the printer. Every call acts on the
// current Console, which owns the screen model and a back end.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/keys.h"
#include "console/printer.h"
#include "console/screen.h"

namespace con {

// Ends the program: thrown by exit_program, caught by run_program, which
// restores the terminal and returns the status.
struct ProgramExit {
    int status;
};

class Console {
public:
    explicit Console(Backend& backend);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    Screen screen;
    Printer printer;
    Backend& backend;
    std::uint32_t random_state = 0;   // the main program's generator
    int pending_scan = -1;            // second byte of an extended key (utilities)
    std::int64_t last_render_ms = 0;  // pacing of renders during long work

private:
    Console* previous_;
};

// The Console that the calls below act on (the innermost one alive).
Console& current();

// ---- windows and cursor (1-based, relative to the active window) ----
void window(int left, int top, int right, int bottom);
void window(const Rect& r);
Rect active_window();
void gotoxy(int x, int y);
int wherex();
int wherey();

// ---- output ----
void cputs(std::string_view text);  // window output
void cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void vcprintf(const char* format, std::va_list args);
void stream_write(std::string_view text);  // stream output (standard output)
void stream_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void textattr(std::uint8_t attr);
std::uint8_t getattr();
void highvideo();
void lowvideo();
void clrscr();
void clreol();
void insline();
void delline();
bool gettext(int left, int top, int right, int bottom, std::uint8_t* buffer);
bool puttext(int left, int top, int right, int bottom, const std::uint8_t* buffer);
void cursor_on();
void cursor_off();

// ---- keyboard ----
// The main program's poll: the character 1-255, or 256 + scan code; 0 for no
// key when the clock's second turns (or a signal or resize comes) first, so
// an idle loop wakes only when there is something to show.
int rawio();
// The utilities' key wait: one character; an extended key comes as 0, then
// its scan code on the next call.
int read_key();
// The utilities' line input: echoed at the cursor, Backspace edits, Enter
// ends and moves the cursor to the start of the next row.
std::string read_line(std::size_t max_length);

// ---- time, sound, pacing ----
TimeOfDay time_of_day();
void delay(int ms);
void warning_beep();
// Long work calls this often: at the rendering pace it shows the screen and
// acts on a pending signal.
void idle_point();
// True when a person watches the screen (a terminal, not a pipe or a test).
bool interactive();

// ---- random numbers (main program) ----
void random_seed(std::uint32_t seed);
int random_next();  // 0 to 32767

// ---- printer ----
void printer_write(std::string_view text);
void printer_line(std::string_view text = {});
// The printed unit (a sheet, one solver's printed run) is complete: a
// printer command's job goes to the spooler now.
void printer_end_job();

// ---- ending ----
[[noreturn]] void exit_program(int status);
// Ends the program at once if a termination signal arrived.
void check_signals();

}  // namespace con
