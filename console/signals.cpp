// Signal handling: only flags and async-signal-safe calls in the handlers.
#include "console/signals.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace con {
namespace {

std::atomic<int> g_pending{0};
char g_restore_seq[256];
std::size_t g_restore_len = 0;
struct termios g_termios;
bool g_have_termios = false;

extern "C" void on_termination(int sig) { g_pending.store(sig); }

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
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_termination;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a blocked read returns and the loop looks
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaction(sig, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);
}

int pending_signal() { return g_pending.load(std::memory_order_relaxed); }
void raise_pending(int sig) { g_pending.store(sig); }
void clear_pending_signal() { g_pending.store(0); }

void set_emergency_restore(const char* sequence, const void* termios_state) {
    g_restore_len = 0;
    if (sequence) {
        std::size_t n = std::strlen(sequence);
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
    sa.sa_flags = SA_RESETHAND;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(sig, &sa, nullptr);
}

}  // namespace con
