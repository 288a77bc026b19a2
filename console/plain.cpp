// Plain standard input and output.
#include "console/plain.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/clock.h"
#include "console/cp437.h"
#include "console/keys.h"
#include "console/signals.h"

namespace con {

std::string screen_dump(const Screen& screen, bool ascii) {
    // Remembers the last row holding any text, so trailing blank rows are not printed; when every
    // row is blank, last stays 0 and the dump is empty.
    int last = 0;
    for (int r = 1; r <= kRows; ++r)
        if (!screen.row_trimmed(r).empty()) last = r;
    std::string out;
    for (int r = 1; r <= last; ++r) {
        std::string row = screen.row_trimmed(r);
        if (ascii) {
            std::string a;
            for (int c = 1; c <= kColumns && static_cast<int>(a.size()) < kColumns; ++c)
                a += cp437_to_ascii(screen.at(c, r).ch);
            while (!a.empty() && a.back() == ' ') a.pop_back();
            row = a;
        }
        out += row;
        out += '\n';
    }
    return out;
}

PlainBackend::PlainBackend(int input_fd, int output_fd)
    : in_(input_fd), out_(output_fd), decoder_(DecoderOptions{.utf8 = true, .line_feed_is_enter = true}) {
    decoder_.name_common_sequences();
}

bool PlainBackend::fill(int wait_ms) {
    struct pollfd p[2] = {{in_, POLLIN, 0}, {wakeup_fd(), POLLIN, 0}};
    int r = ::poll(p, p[1].fd >= 0 ? 2 : 1, wait_ms);
    if (r <= 0) return false;  // nothing yet, or interrupted by a signal
    // A wakeup is drained, and the call reports nothing unless input is ready as well.
    if (p[1].revents != 0) {
        drain_wakeup();
        if (p[0].revents == 0) return false;
    }
    char chunk[4096];
    ssize_t n = ::read(in_, chunk, sizeof chunk);
    // EINTR or EAGAIN means try again later; any other error, or a read of zero bytes, marks the
    // end of input.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (n <= 0) {
        eof_ = true;
        return false;
    }
    decoder_.feed(std::string_view(chunk, static_cast<std::size_t>(n)));
    return true;
}

int PlainBackend::read_key(const Screen&, int wait_ms) {
    for (;;) {
        // Keys already held come first; at end of input the leftovers are flushed before
        // InputClosed is thrown, so a final lone ESC still arrives as Esc (27).
        if (int k = decoder_.next()) return k;
        if (eof_) {
            if (int k = decoder_.flush()) return k;
            throw InputClosed{};
        }
        bool partial = decoder_.incomplete();
        // While a key is partial, the wait is only patience_ms; if nothing comes in that time, the
        // partial key is flushed as it stands.
        if (fill(partial ? decoder_.patience_ms() : wait_ms) || eof_) continue;
        if (!partial) return 0;  // the wait ended, or a signal came
        if (int k = decoder_.flush()) return k;
    }
}

TimeOfDay PlainBackend::now() { return local_time_of_day(); }

std::int64_t PlainBackend::ticks_ms() { return steady_ms(); }

void PlainBackend::finish(const Screen& screen) {
    std::string text = screen_dump(screen);
    std::size_t off = 0;
    while (off < text.size()) {
        // Repeats after partial writes; stops on an error or a zero-byte write.
        ssize_t n = ::write(out_, text.data() + off, text.size() - off);
        if (n <= 0) break;
        off += static_cast<std::size_t>(n);
    }
}

void PlainBackend::notice(const char* text) {
    std::string line = std::string(text) + "\n";
    // Notices go to standard error, apart from the screen dump on standard output; a failed write
    // is ignored.
    ssize_t ignored = ::write(2, line.data(), line.size());
    (void)ignored;
}

}  // namespace con
