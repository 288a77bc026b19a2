// Plain standard input and output.
#include "console/plain.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>

#include "console/cp437.h"
#include "console/keys.h"

namespace con {

std::string screen_dump(const Screen& screen, bool ascii) {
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

bool PlainBackend::fill(int wait_ms) {
    if (eof_) return false;
    if (pos_ > 0 && pos_ == buf_.size()) {
        buf_.clear();
        pos_ = 0;
    }
    struct pollfd p{in_, POLLIN, 0};
    int r = ::poll(&p, 1, wait_ms);
    if (r <= 0) return true;  // nothing yet (or interrupted by a signal)
    char chunk[65536];
    ssize_t n = ::read(in_, chunk, sizeof chunk);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (n <= 0) {
        eof_ = true;
        return false;
    }
    buf_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

int PlainBackend::decode_one() {
    unsigned char b = static_cast<unsigned char>(buf_[pos_]);
    if (b == 0x1B) {
        for (;;) {
            int code = 0;
            std::size_t len = 0;
            std::string_view rest(buf_.data() + pos_, buf_.size() - pos_);
            SeqMatch m = match_escape(rest, &code, &len);
            if (m == SeqMatch::Full) {
                pos_ += len;
                return code;
            }
            if (m == SeqMatch::Prefix && !eof_) {
                std::size_t before = buf_.size();
                fill(30);
                if (buf_.size() > before) continue;
            }
            break;
        }
        ++pos_;
        return kEsc;
    }
    // A UTF-8 sequence becomes its code-page-437 character when there is one.
    if (b >= 0xC0) {
        std::size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        while (buf_.size() - pos_ < need && !eof_) {
            std::size_t before = buf_.size();
            fill(30);
            if (buf_.size() == before) break;
        }
        if (buf_.size() - pos_ >= need) {
            char32_t cp = b & (need == 2 ? 0x1F : need == 3 ? 0x0F : 0x07);
            bool ok = true;
            for (std::size_t i = 1; i < need; ++i) {
                unsigned char c = static_cast<unsigned char>(buf_[pos_ + i]);
                if ((c & 0xC0) != 0x80) { ok = false; break; }
                cp = (cp << 6) | (c & 0x3F);
            }
            if (ok) {
                pos_ += need;
                int code = unicode_to_cp437(cp);
                return code > 0 ? code : 0;
            }
        }
    }
    ++pos_;
    return byte_to_key(b);
}

int PlainBackend::read_key(const Screen&, int wait_ms) {
    for (;;) {
        if (pos_ < buf_.size()) {
            int k = decode_one();
            if (k != 0) return k;
            continue;
        }
        if (eof_) throw InputClosed{};
        bool open = fill(wait_ms < 0 ? 100 : wait_ms);
        if (!open && pos_ >= buf_.size()) throw InputClosed{};
        if (pos_ >= buf_.size() && wait_ms >= 0) return 0;
        if (pos_ >= buf_.size()) return 0;  // caller loops, so signals are seen
    }
}

TimeOfDay PlainBackend::now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return TimeOfDay{tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::int64_t PlainBackend::ticks_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void PlainBackend::finish(const Screen& screen) {
    std::string text = screen_dump(screen);
    std::size_t off = 0;
    while (off < text.size()) {
        ssize_t n = ::write(out_, text.data() + off, text.size() - off);
        if (n <= 0) break;
        off += static_cast<std::size_t>(n);
    }
}

void PlainBackend::notice(const char* text) {
    std::string line = std::string(text) + "\n";
    ssize_t ignored = ::write(2, line.data(), line.size());
    (void)ignored;
}

}  // namespace con
