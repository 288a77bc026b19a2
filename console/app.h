// Running a program on the console: picks the back end, handles --help and
// --version, installs the signal handlers, and on every way out restores the
// terminal and leaves the final screen visible.
#pragma once

namespace con {

struct ProgramInfo {
    const char* name;                 // the command's name
    const char* version;              // shown by --version
    const char* help;                 // shown by --help
    bool interrupt_key_ends = false;  // Ctrl-C ends the program (the utilities)
};

// Runs body on a fresh Console and returns the exit status: 0 when input
// closes, the status given to exit_program, or 128 + the signal number.
int run_program(int argc, char** argv, const ProgramInfo& info, void (*body)());

}  // namespace con
