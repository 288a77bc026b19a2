// The printer: where the raw text stream of printed pages goes, set by
// $KVR3_PRINTER.
// - A path (or nothing: "LPT1" in the working directory) names a file that is
//   opened for appending on the first write and flushed line by line.
// - A value starting with '|' is a command run through /bin/sh, for example
//   "|lp -d classroom": every print job (a sheet, one solver's printed run)
//   starts the command at its first line (once the previous job's command
//   has exited, so that jobs reach the spooler in order) and closes the
//   command's input when the job ends, so the spooler prints it then. The
//   program never waits for the command, except for a bounded wait at exit.
#pragma once
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/print_job.h"

namespace con {

class Printer {
public:
    // Reads $KVR3_PRINTER.
    Printer();
    // A path, or '|' followed by a command.
    explicit Printer(const std::string& destination);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The file that receives the output (empty when a command does).
    const std::string& path() const { return path_; }
    // The command that receives each job (empty when a file does).
    const std::string& command() const { return command_; }

    // Sends text as it stands (control characters untouched).
    void write(std::string_view text);
    // Sends text and a line end (LF: the output is read on this system).
    void line(std::string_view text = {});
    // The printed unit is complete: a command's input is closed, so the job
    // goes to the spooler now. Nothing happens when nothing was printed.
    void end_job();
    // Ends the job and waits for the commands still running, at most the
    // exit wait in all, reporting how they ended; a command still running
    // then is reported and left to finish. Called when the program ends,
    // while a report can still be shown; the destructor calls it too.
    void finish();
    void set_exit_wait(std::chrono::milliseconds wait) { exit_wait_ = wait; }

    // Capturing, for tests: everything written is kept in memory instead.
    void capture_to(std::string* sink) { capture_ = sink; }

    // Called once, with a message naming the file or command and the reason,
    // for the first failure: a file that cannot be opened or written, a
    // command that cannot be started, ends with an exit status other than 0,
    // is killed, stops reading its input, or is still running at exit.
    void on_failure(std::function<void(const std::string&)> report) { report_ = std::move(report); }
    bool failed() const { return failed_; }

private:
    void report(const std::string& what);
    void file_failure(const char* what);
    void write_command(std::string_view text);
    // Reports and drops the ended jobs whose command has exited.
    void collect();

    std::string path_;
    std::string command_;
    std::FILE* file_ = nullptr;
    bool file_failed_ = false;
    std::unique_ptr<PrintJob> job_;                 // the job being printed
    std::vector<std::unique_ptr<PrintJob>> ended_;  // ended jobs, command maybe running
    std::chrono::milliseconds exit_wait_{5000};
    std::string* capture_ = nullptr;
    bool failed_ = false;
    std::function<void(const std::string&)> report_;
};

}  // namespace con
