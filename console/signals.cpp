// Signal handling: only flags and async-signal-safe calls in the handlers.
#include "console/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace con {
namespace {

// Holds one signal number; a later signal overwrites an earlier one not yet acted on.
std::atomic<int> g_pending{0};
std::atomic<bool> g_resized{false};
int g_wakeup[2] = {-1, -1};  // the self-pipe: handlers write, waits poll
// Fixed storage, so the fatal handler only reads memory and never allocates.
char g_restore_seq[256];
std::size_t g_restore_len = 0;
struct termios g_termios;
bool g_have_termios = false;

// Called from signal handlers, so errno is saved and restored for the interrupted code.
void wake() {
    if (g_wakeup[1] >= 0) {
        int saved = errno;
        char b = 1;
        ssize_t ignored = ::write(g_wakeup[1], &b, 1);  // full pipe: a wakeup is already pending
        (void)ignored;
        errno = saved;
    }
}

// Idempotent. If pipe fails, both ends stay -1, wake does nothing and waiters poll only their
// input.
void open_wakeup_pipe() {
    if (g_wakeup[0] >= 0) return;
    if (::pipe(g_wakeup) != 0) {
        g_wakeup[0] = g_wakeup[1] = -1;
        return;
    }
    // Non-blocking, so a handler's write never blocks on a full pipe and drain_wakeup's read loop
    // ends once the pipe is empty. Close-on-exec keeps the descriptors out of executed programs.
    for (int fd : g_wakeup) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
}

extern "C" void on_termination(int sig) {
    g_pending.store(sig);
    wake();
}

extern "C" void on_resize(int) {
    g_resized.store(true);
    wake();
}

// Restores the terminal modes and writes the restore bytes, then re-raises with the default action
// so the process dies by the original signal.
extern "C" void on_fatal(int sig) {
    if (g_have_termios) tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_termios);
    if (g_restore_len > 0) {
        ssize_t ignored = ::write(STDOUT_FILENO, g_restore_seq, g_restore_len);
        (void)ignored;
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

}  // namespace

void install_signal_handlers() {
    open_wakeup_pipe();
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_termination;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a blocked read returns and the loop looks
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaction(sig, &sa, nullptr);
    // Writing to a closed pipe then fails with an error instead of killing the process.
    signal(SIGPIPE, SIG_IGN);
}

void install_resize_handler() {
    open_wakeup_pipe();
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_resize;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    sigaction(SIGWINCH, &sa, nullptr);
}

bool take_resize() { return g_resized.exchange(false); }

int wakeup_fd() {
    open_wakeup_pipe();
    return g_wakeup[0];
}

void drain_wakeup() {
    char buf[64];
    while (g_wakeup[0] >= 0 && ::read(g_wakeup[0], buf, sizeof buf) > 0) {}
}

int pending_signal() { return g_pending.load(std::memory_order_relaxed); }
void raise_pending(int sig) {
    g_pending.store(sig);
    wake();
}
// Draining too keeps the next poll from waking for a signal already dealt with.
void clear_pending_signal() {
    g_pending.store(0);
    drain_wakeup();
}

void set_emergency_restore(const char* sequence, const void* termios_state) {
    g_restore_len = 0;
    if (sequence) {
        std::size_t n = std::strlen(sequence);
        // A longer sequence is cut to 255 bytes.
        if (n >= sizeof g_restore_seq) n = sizeof g_restore_seq - 1;
        std::memcpy(g_restore_seq, sequence, n);
        g_restore_len = n;
    }
    if (termios_state) {
        std::memcpy(&g_termios, termios_state, sizeof g_termios);
        g_have_termios = true;
    }
}

void install_fatal_handlers() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_fatal;
    sigemptyset(&sa.sa_mask);
    // The handler runs once; a second fault inside it takes the default action.
    sa.sa_flags = SA_RESETHAND;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(sig, &sa, nullptr);
}

}  // namespace con
