// The printer stream to a file or to a command per job, its first failure
// reported once.
#include "console/printer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace con {

namespace {

const char* destination_from_environment() {
    const char* env = std::getenv("KVR3_PRINTER");
    return (env && *env) ? env : "LPT1";
}

}  // namespace

Printer::Printer() : Printer(destination_from_environment()) {}

Printer::Printer(const std::string& destination) {
    if (!destination.empty() && destination[0] == '|')
        command_ = destination.substr(1);
    else
        path_ = destination.empty() ? "LPT1" : destination;
}

Printer::~Printer() {
    finish();
    if (file_) std::fclose(file_);
}

void Printer::report(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    if (report_) report_(what);
}

void Printer::file_failure(const char* what) {
    file_failed_ = true;
    report("printer output to \"" + path_ + "\" " + what + ": " + std::strerror(errno));
}

void Printer::write(std::string_view text) {
    if (capture_) {
        capture_->append(text);
        return;
    }
    if (text.empty()) return;
    if (!command_.empty()) {
        write_command(text);
        return;
    }
    if (file_failed_) return;
    if (!file_) {
        // Opened on first use, so that a run that prints nothing leaves no file behind.
        file_ = std::fopen(path_.c_str(), "ab");
        if (!file_) {
            file_failure("cannot be opened");
            return;
        }
    }
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
        file_failure("cannot be written");
        return;
    }
    if (text.find('\n') != std::string_view::npos && std::fflush(file_) != 0) file_failure("cannot be written");
}

void Printer::write_command(std::string_view text) {
    collect();
    // The job follows the last one still going, so that the spooler gets the
    // jobs in the order they were printed.
    if (!job_) job_ = std::make_unique<PrintJob>(command_, ended_.empty() ? nullptr : ended_.back().get());
    job_->send(text);
}

void Printer::line(std::string_view text) {
    if (capture_) {
        capture_->append(text);
        capture_->append("\n");
        return;
    }
    std::string s;
    s.reserve(text.size() + 1);
    s.append(text);
    s.append("\n");
    write(s);
}

void Printer::end_job() {
    if (job_) {
        job_->close_input();
        ended_.push_back(std::move(job_));
    }
    collect();
}

void Printer::collect() {
    for (auto it = ended_.begin(); it != ended_.end();) {
        if (!(*it)->finished()) {
            ++it;
            continue;
        }
        std::string why = (*it)->failure();
        if (!why.empty()) report("printer command \"" + command_ + "\" " + why);
        it = ended_.erase(it);
    }
}

void Printer::finish() {
    end_job();
    if (ended_.empty()) return;
    const auto deadline = std::chrono::steady_clock::now() + exit_wait_;
    bool left = false;
    for (auto& job : ended_) left |= !job->wait_until(deadline);
    collect();
    if (left) report("printer command \"" + command_ + "\" was still running at exit and was left to finish");
    // A job still running is left to its command: its writer goes on alone.
    ended_.clear();
}

}  // namespace con
