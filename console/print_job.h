// One print job sent to a command: the command runs through /bin/sh with the
// job's text on its standard input, and the job ends when that input is
// closed and the command has exited. The program never waits for the
// command: text is handed to a writer thread, which feeds the pipe at the
// command's pace and collects its exit status.
#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace con {

class PrintJob {
public:
    // Starts the command. On failure returns nullptr and sets *error to the
    // reason (the command was not started).
    static std::unique_ptr<PrintJob> start(const std::string& command, std::string* error,
                                           const char* shell = "/bin/sh");
    // A job whose command is still running is left to it: its input is
    // closed, and the writer goes on feeding it and collects it alone.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Queues text for the command's input; returns at once.
    void send(std::string_view text);
    // No more text: the command's input is closed once the queued text is
    // written (or the command has stopped reading).
    void close_input();
    // Waits until the command has exited, at most until the deadline.
    // True when it has.
    bool wait_until(std::chrono::steady_clock::time_point deadline);
    bool finished() const;
    // Why the job failed ("ended with exit status 1: <its message>", "was
    // killed by signal 9 (Killed)", "stopped reading its input: ..."), or
    // empty when the command took all of the text and exited with status 0.
    // Meaningful once finished.
    std::string failure() const;
    // The command's process id.
    int pid() const;

    struct Shared;

private:
    explicit PrintJob(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared_;
    std::thread writer_;
};

}  // namespace con
