// Termination signals, recorded by the handler and acted on by the program's
// loops; fatal signals restore the terminal before the default action.
#pragma once

namespace con {

// Installs the handlers for SIGTERM, SIGHUP, SIGINT and SIGQUIT (recorded) and
// ignores SIGPIPE.
void install_signal_handlers();
// Installs the handler for SIGWINCH (recorded, like the others).
void install_resize_handler();
// True once after the terminal's size changed.
bool take_resize();

// A descriptor that becomes readable when a recorded signal arrives, so that
// a wait on input (poll) ends at once instead of at its timeout. A waiter
// polls it beside its input and calls drain_wakeup() when it fires.
int wakeup_fd();
void drain_wakeup();
// The signal number recorded, or 0.
int pending_signal();
// Records a signal (also used by tests).
void raise_pending(int sig);
void clear_pending_signal();

// Bytes written and terminal modes restored on a fatal signal (SIGSEGV and the
// like) before the process dies; set by the terminal back end.
void set_emergency_restore(const char* sequence, const void* termios_state);
void install_fatal_handlers();

}  // namespace con
