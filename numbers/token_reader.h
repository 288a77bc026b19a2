// The number token reader of the utilities: the numbers of a data file, and
// a number typed at a prompt.
//
// Separators are the codes 0 to 32 except 26; Ctrl-Z (26) ends the data as
// the end of the file does. A number is [+|-] digits [. digits] or
// [+|-] . digits, at least one digit in all ("5." and ".5" are numbers),
// then optionally e|E [+|-] digits. Anything else up to the next separator
// raises run-time error 106; a value too large for the real type raises 205
// (see numbers/real.h). A value asked for when only separators remain before
// the end of the data is 0. The reader streams: a file of any size is read
// through a fixed buffer.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "numbers/input_file.h"
#include "numbers/real.h"

namespace numbers {

// Checks a whole token against the number grammar; on success stores its
// value (rounded to the real type only by the caller) and returns true.
// Values too large for long double give +-infinity.
bool parse_number(std::string_view token, long double* value);

// A stream of bytes from a file or from memory, with the token reader's
// operations; one reader per open file, not copied. A typed number is read
// the same way:  numbers::Reader r; r.open_text(typed); numbers::Real v = r.read_value();
class Reader {
public:
    Reader() = default;
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Opens a file for reading by the utilities' rule (numbers/input_file.h)
    // for regular files only: a missing file, a directory, a device or pipe,
    // no permission or a bad path all give false. interrupted is called
    // when a signal interrupts the open, before it is tried again.
    bool open_file(const std::string& path, void (*interrupted)() = nullptr);
    // Reads from a copy of text instead (for typed input and tests).
    void open_text(std::string_view text);
    void close();
    bool is_open() const { return file_.is_open() || text_mode_; }

    // The next byte (0-255) without taking it, or -1 at the physical end.
    int peek() {
        if (pos_ < len_) return static_cast<unsigned char>(buf_[pos_]);
        return refill() ? static_cast<unsigned char>(buf_[pos_]) : -1;
    }
    // Takes the next byte (0-255), or returns -1 at the physical end.
    int get() {
        int c = peek();
        if (c >= 0) ++pos_;
        return c;
    }

    // True at the physical end or on a Ctrl-Z; separators are not skipped.
    bool at_end() {
        int c = peek();
        return c < 0 || c == 26;
    }

    // Skips separators, then reads one number token and returns its value
    // rounded to the real type; 0 when the data ends first. The position is
    // left on the byte that ended the token. A malformed token raises error
    // 106, a too large value error 205 (RuntimeError); the position is then
    // past the token.
    Real read_value();

private:
    bool refill();

    InputFile file_;
    bool text_mode_ = false;
    std::string text_;
    const char* buf_ = nullptr;  // the file buffer or the text
    std::size_t pos_ = 0, len_ = 0;
    std::unique_ptr<char[]> file_buf_;
};

// Separator test of the token reader (codes up to 32 except Ctrl-Z).
inline bool is_separator(int c) { return c >= 0 && c <= 32 && c != 26; }

}  // namespace numbers
