// The printer: a plain file that receives the raw text stream of a printed
// page. Its path is $KVR3_PRINTER, else "LPT1" in the working directory; it
// is opened for appending on the first write and flushed line by line.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace con {

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Where the output goes; the environment is read once, at construction.
    const std::string& path() const { return path_; }
    // Sends text as it stands (control characters untouched).
    void write(std::string_view text);
    // Sends text and a line end (LF: the file is read on this system).
    void line(std::string_view text = {});

    // Capturing, for tests: everything written is kept in memory instead.
    void capture_to(std::string* sink) { capture_ = sink; }

    // Called once with a message when the printer cannot be opened or written.
    void on_failure(std::function<void(const std::string&)> report) { report_ = std::move(report); }
    bool failed() const { return failed_; }

private:
    void fail(const char* what);

    std::string path_;
    std::FILE* file_ = nullptr;
    std::string* capture_ = nullptr;
    bool failed_ = false;
    std::function<void(const std::string&)> report_;
};

}  // namespace con
