// The terminal back end on a pseudo-terminal: keys written by another
// thread while the program waits arrive whole and in order, a wait ends at
// its timeout, on a signal or a resize, and a hang-up closes the input.
#include "console/terminal.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "console/keys.h"
#include "console/screen.h"
#include "console/signals.h"

using namespace con;

namespace {

// A terminal back end on the slave side of a pseudo-terminal of 80 x 25;
// what it draws is read from the master side and dropped.
class PtyTerminal {
public:
    explicit PtyTerminal(const char* term = "xterm-256color") {
        struct winsize ws {};
        ws.ws_row = 25;
        ws.ws_col = 80;
        if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) return;
        setenv("TERM", term, 1);
        install_signal_handlers();
        in_ = fdopen(dup(slave_), "r");
        out_ = fdopen(dup(slave_), "w");
        std::string error;
        backend = TerminalBackend::open("terminal_test", &error, out_, in_);
        drain_ = std::thread([this] {
            char buf[4096];
            while (!stop_) {
                struct pollfd p {
                    master_, POLLIN, 0
                };
                if (::poll(&p, 1, 10) > 0 && ::read(master_, buf, sizeof buf) <= 0) break;
            }
        });
    }
    ~PtyTerminal() {
        if (backend) backend->finish(screen);
        backend.reset();
        if (in_) std::fclose(in_);
        if (out_) std::fclose(out_);
        if (slave_ >= 0) ::close(slave_);
        hang_up();
        clear_pending_signal();
    }
    // Keys typed at the terminal.
    void type(const std::string& bytes) const {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Closes the master side, as a terminal window that goes away does (the
    // reader of the master stops first: a read under way would keep it open).
    void hang_up() {
        stop_ = true;
        if (drain_.joinable()) drain_.join();
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

    Screen screen;
    std::unique_ptr<TerminalBackend> backend;

private:
    int master_ = -1, slave_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    std::thread drain_;
    std::atomic<bool> stop_{false};
};

TEST(TerminalBackend, KeysTypedDuringAWaitArriveWholeAndInOrder) {
    PtyTerminal t;
    ASSERT_TRUE(t.backend);
    // Typed in pieces while the program waits, a sequence cut in two among them.
    std::thread typist([&t] {
        const char* pieces[] = {"1", "\x1b[1;5C", "\x1bOM2\x1b[", "A", "\x1bOn", "\x1b"};
        for (const char* p : pieces) {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            t.type(p);
        }
    });
    std::vector<int> keys;
    for (int i = 0; i < 50 && keys.size() < 7; ++i) {
        int k = t.backend->read_key(t.screen, 2000);
        if (k != 0) keys.push_back(k);
    }
    typist.join();
    EXPECT_EQ(keys, (std::vector<int>{'1', 256 + 116, kEnter, '2', kUp, '.', kEsc}));
}

TEST(TerminalBackend, AWaitEndsAtItsTimeoutWithNoKey) {
    PtyTerminal t;
    ASSERT_TRUE(t.backend);
    EXPECT_EQ(t.backend->read_key(t.screen, 30), 0);
    t.type("\n");
    EXPECT_EQ(t.backend->read_key(t.screen, 2000), '\n');  // Ctrl-J, not Enter
}

TEST(TerminalBackend, ASignalEndsAWaitWithoutTimeout) {
    PtyTerminal t;
    ASSERT_TRUE(t.backend);
    std::thread later([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        raise_pending(SIGTERM);
    });
    EXPECT_EQ(t.backend->read_key(t.screen, -1), 0);
    later.join();
    EXPECT_EQ(pending_signal(), SIGTERM);
    clear_pending_signal();
}

TEST(TerminalBackend, AResizeEndsAWaitAndTheKeysAfterItStillCome) {
    PtyTerminal t;
    ASSERT_TRUE(t.backend);
    std::thread later([&t] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::raise(SIGWINCH);
        t.type("x");
    });
    EXPECT_EQ(t.backend->read_key(t.screen, -1), 0);
    later.join();
    EXPECT_EQ(t.backend->read_key(t.screen, 2000), 'x');
}

TEST(TerminalBackend, AHangUpGivesTheKeyHeldThenClosesTheInput) {
    PtyTerminal t;
    ASSERT_TRUE(t.backend);
    t.type("a\x1b");
    EXPECT_EQ(t.backend->read_key(t.screen, 2000), 'a');  // the Esc is read too, and held
    t.hang_up();
    std::vector<int> keys;
    bool closed = false;
    try {
        for (int i = 0; i < 10; ++i) {
            int k = t.backend->read_key(t.screen, 2000);
            if (k != 0) keys.push_back(k);
        }
    } catch (const InputClosed&) {
        closed = true;
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(keys, std::vector<int>{kEsc});
}

}  // namespace
