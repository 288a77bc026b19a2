// A print job fed to a command through a pipe by a writer thread.
#include "console/print_job.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

extern char** environ;

namespace con {

// What the program and the writer thread share; the writer holds its own
// reference, so a command left running at exit keeps it alive.
struct PrintJob::Shared {
    std::mutex mutex;
    std::condition_variable wake;      // text queued, or the input closed
    std::condition_variable finished;  // the command has exited
    std::string queue;                 // text not yet handed to the pipe
    bool closing = false;
    bool ended = false;
    // Set by the writer before `ended`.
    int wait_status = 0;
    bool have_status = false;
    int write_error = 0;  // errno of the write that failed
    int start_error = 0;  // errno: why the command could not be started
    std::string message;  // first line of the command's standard error

    pid_t pid = -1;
    int fd = -1;                    // write end of the command's input
    std::FILE* messages = nullptr;  // the command's standard error

    ~Shared() {
        if (fd >= 0) ::close(fd);
        if (messages) std::fclose(messages);
    }
};

namespace {

// Writes all of text; false (errno set) when the pipe fails, for example
// because the command has stopped reading.
bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The first non-empty line the command wrote to its standard error.
std::string first_message(std::FILE* f) {
    if (!f) return {};
    std::rewind(f);
    char buf[256];
    while (std::fgets(buf, sizeof buf, f)) {
        std::string line = buf;
        while (!line.empty() &&
               (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        std::size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos) return line.substr(start);
    }
    return {};
}

std::string reason(int error) { return std::generic_category().message(error); }

// Starts the command with its input on a new pipe; 0, or the errno of why
// it could not be started.
int spawn(PrintJob::Shared& s, const std::string& command, const char* shell) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return errno;
    // The command's messages are kept for the failure report; on the screen
    // they would only garble it. A spooler's job number on its standard
    // output is of no use to the user here.
    s.messages = std::tmpfile();
    if (s.messages) ::fcntl(fileno(s.messages), F_SETFD, FD_CLOEXEC);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (s.messages)
        posix_spawn_file_actions_adddup2(&actions, fileno(s.messages), 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    // The command gets the usual SIGPIPE (this program ignores it), no
    // blocked signals, and a session of its own: it never reads the
    // program's terminal, and a hang-up of that terminal does not cut a job
    // short.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);

    std::string arg0 = "sh", arg1 = "-c", arg2 = command;
    char* argv[] = {arg0.data(), arg1.data(), arg2.data(), nullptr};
    pid_t pid = -1;
    int rc = posix_spawn(&pid, shell, &actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (rc != 0) {
        ::close(fds[1]);
        return rc;
    }
    s.pid = pid;
    s.fd = fds[1];
    return 0;
}

// The writer thread: waits for the previous job, starts the command, hands
// it the queued text until the input is closed, then collects it.
void feed(std::shared_ptr<PrintJob::Shared> s, std::shared_ptr<PrintJob::Shared> previous, std::string command,
          const char* shell) {
    // A command that has stopped reading makes the write fail with EPIPE; the
    // signal that comes with it stays blocked (and is dropped) in this thread.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);

    if (previous) {
        std::unique_lock lock(previous->mutex);
        previous->finished.wait(lock, [&] { return previous->ended; });
    }
    previous.reset();

    if (int error = spawn(*s, command, shell); error != 0) {
        {
            std::lock_guard lock(s->mutex);
            s->start_error = error;
            s->queue.clear();
            s->ended = true;
        }
        s->finished.notify_all();
        return;
    }

    int write_error = 0;
    for (;;) {
        std::string chunk;
        {
            std::unique_lock lock(s->mutex);
            s->wake.wait(lock, [&] { return !s->queue.empty() || s->closing; });
            if (s->queue.empty()) break;
            chunk.swap(s->queue);
        }
        // After a failed write the rest is dropped, not kept.
        if (write_error == 0 && !write_all(s->fd, chunk)) write_error = errno;
    }
    ::close(s->fd);
    s->fd = -1;

    int status = 0;
    pid_t got;
    do {
        got = ::waitpid(s->pid, &status, 0);
    } while (got < 0 && errno == EINTR);
    std::string message = first_message(s->messages);
    {
        std::lock_guard lock(s->mutex);
        s->have_status = got == s->pid;
        s->wait_status = status;
        s->write_error = write_error;
        s->message = std::move(message);
        s->ended = true;
    }
    s->finished.notify_all();
}

}  // namespace

PrintJob::PrintJob(const std::string& command, const PrintJob* previous, const char* shell)
    : shared_(std::make_shared<Shared>()) {
    try {
        writer_ = std::thread(feed, shared_, previous ? previous->shared_ : nullptr, command, shell);
    } catch (const std::system_error& e) {
        shared_->start_error = e.code().value();
        shared_->ended = true;
    }
}

PrintJob::~PrintJob() {
    close_input();
    if (!writer_.joinable()) return;
    if (finished())
        writer_.join();
    else
        writer_.detach();
}

void PrintJob::send(std::string_view text) {
    if (text.empty()) return;
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->closing || shared_->ended) return;
        shared_->queue.append(text);
    }
    shared_->wake.notify_one();
}

void PrintJob::close_input() {
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->closing) return;
        shared_->closing = true;
    }
    shared_->wake.notify_one();
}

bool PrintJob::wait_until(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(shared_->mutex);
    return shared_->finished.wait_until(lock, deadline, [&] { return shared_->ended; });
}

bool PrintJob::finished() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->ended;
}

std::string PrintJob::failure() const {
    std::lock_guard lock(shared_->mutex);
    const Shared& s = *shared_;
    if (!s.ended) return {};
    if (s.start_error != 0) return "cannot be started: " + reason(s.start_error);
    std::string why;
    if (s.have_status && WIFSIGNALED(s.wait_status)) {
        int sig = WTERMSIG(s.wait_status);
        why = "was killed by signal " + std::to_string(sig) + " (" + strsignal(sig) + ")";
    } else if (s.have_status && WIFEXITED(s.wait_status) && WEXITSTATUS(s.wait_status) != 0) {
        why = "ended with exit status " + std::to_string(WEXITSTATUS(s.wait_status));
    } else if (s.write_error != 0) {
        why = "stopped reading its input (" + reason(s.write_error) + ")";
    }
    if (!why.empty() && !s.message.empty()) why += ": " + s.message;
    return why;
}

}  // namespace con
