// One print job sent to a command: the command runs through /bin/sh with the
// job's text on its standard input, and the job ends when that input is
// closed and the command has exited. The program never waits for the
// command: a writer thread starts it, feeds it the text at its own pace and
// collects its exit status. Jobs of one printer follow each other: a job's
// command starts once the previous job's command has exited, so the spooler
// receives the jobs in the order they were printed.
#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace con {

class PrintJob {
public:
    // A job for the command, started after `previous` has ended (or at once).
    PrintJob(const std::string& command, const PrintJob* previous, const char* shell = "/bin/sh");
    // A job whose command is still running (or not yet started) is left to
    // its writer, which goes on alone; its input is closed.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Queues text for the command's input; returns at once.
    void send(std::string_view text);
    // No more text: the command's input is closed once the queued text is
    // written (or the command has stopped reading).
    void close_input();
    // Waits until the job has ended, at most until the deadline. True when it has.
    bool wait_until(std::chrono::steady_clock::time_point deadline);
    bool finished() const;
    // Why the job failed ("cannot be started: ...", "ended with exit status
    // 1: <its first message>", "was killed by signal 9 (Killed)", "stopped
    // reading its input (Broken pipe)"), or empty when the command took all
    // of the text and exited with status 0. Meaningful once finished.
    std::string failure() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::thread writer_;
};

}  // namespace con
