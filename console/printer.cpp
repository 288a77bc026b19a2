// The printer stream as a file, reported once when it cannot be written.
#include "console/printer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace con {

Printer::Printer() {
    const char* env = std::getenv("KVR3_PRINTER");
    path_ = (env && *env) ? env : "LPT1";
}

Printer::~Printer() {
    if (file_) std::fclose(file_);
}

void Printer::fail(const char* what) {
    if (failed_) return;
    failed_ = true;
    std::string msg = "printer output to \"" + path_ + "\" " + what + ": " + std::strerror(errno);
    if (report_) report_(msg);
}

void Printer::write(std::string_view text) {
    if (capture_) {
        capture_->append(text);
        return;
    }
    if (failed_ || text.empty()) return;
    if (!file_) {
        // Opened on first use, so that a run that prints nothing leaves no file behind.
        file_ = std::fopen(path_.c_str(), "ab");
        if (!file_) {
            fail("cannot be opened");
            return;
        }
    }
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
        fail("cannot be written");
        return;
    }
    if (text.find('\n') != std::string_view::npos && std::fflush(file_) != 0) fail("cannot be written");
}

void Printer::line(std::string_view text) {
    if (capture_) {
        capture_->append(text);
        capture_->append("\n");
        return;
    }
    std::string s;
    s.reserve(text.size() + 2);
    s.append(text);
    s.append("\n");
    write(s);
}

}  // namespace con
