// The data-file checker. The file is read in large blocks; every character is
// counted and tested, while the screen (the running count on row 13, the last
// illegal character on row 14) is brought up to date whenever the terminal
// could show it: before each pause for an illegal character, at the
// rendering points every few thousand characters, and at the end. Between
// those points the count line would only be overwritten unseen, so it is
// written once per block instead of once per character.
#include "kvr3tf/kvr3tf.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"
#include "numbers/input_file.h"

namespace kvr3tf {
namespace {

const char* const kInstructions[] = {
    "KOVRENTA III file check utility",
    "",
    "Program will check ASCII text files for any non-numeric characters...",
    "Use full directory and path names(ie. C:\\kvr3\\quad.dat)",
    "Do not use wildcard characters such as \"*\" to test a group of files.",
    "THIS PROGRAM WILL NOT WRITE ANY DATA TO YOUR FILE(S), ONLY READ FROM THEM.",
};

constexpr unsigned char kCtrlZ = 26;
constexpr unsigned char kBel = 7;
constexpr int kIllegalPauseMs = 75;
constexpr std::size_t kReadSize = 1 << 20;  // bytes per read from the file
constexpr std::size_t kShowEvery = 4096;    // characters between rendering points

// What the scan does with each code: nothing more, the doubled-character
// test (point and minus), or the illegal-character report.
enum char_kind : unsigned char { kLegal, kLegalDoubling, kIllegal };

constexpr std::array<unsigned char, 256> make_kinds() {
    std::array<unsigned char, 256> k{};
    for (auto& v : k) v = kIllegal;
    for (int c = '0'; c <= '9'; ++c) k[c] = kLegal;
    k[' '] = kLegal;
    k['\r'] = kLegal;
    k['\n'] = kLegal;
    k['\f'] = kLegal;
    k['.'] = kLegalDoubling;
    k['-'] = kLegalDoubling;
    return k;
}
constexpr std::array<unsigned char, 256> kKinds = make_kinds();

// Window output of a text followed by a line end.
void line(const std::string& text) { con::cputs(text + "\r\n"); }

// Reads up to size bytes: the count, 0 at the end, -1 when the file cannot be read.
long read_block(const numbers::InputFile& file, unsigned char* buffer, std::size_t size) {
    for (;;) {
        ssize_t n = ::read(file.fd(), buffer, size);
        if (n >= 0) return static_cast<long>(n);
        if (errno != EINTR) return -1;
        con::check_signals();
    }
}

// Row 13: the running count from column 11. (Fixed buffers: a file of
// binary data comes here for nearly every character.)
void show_count(std::int64_t count) {
    char text[32] = " ";
    auto end = std::to_chars(text + 1, text + sizeof text, count).ptr;
    con::gotoxy(1, 13);
    con::clreol();
    con::gotoxy(10, 13);
    con::cputs(std::string_view(text, static_cast<std::size_t>(end - text)));
}

// Row 14: the last illegal character, then the pause that lets it be read.
void show_illegal(unsigned char shown) {
    static constexpr std::string_view kFound = "Found illegal character ";
    char text[kFound.size() + 3];
    kFound.copy(text, kFound.size());
    text[kFound.size()] = static_cast<char>(shown);
    text[kFound.size() + 1] = '\r';
    text[kFound.size() + 2] = '\n';
    con::gotoxy(1, 14);
    con::clreol();
    con::gotoxy(10, 14);
    con::cputs(std::string_view(text, sizeof text));
    con::delay(kIllegalPauseMs);
}

// The scan of one file, holding what carries from character to character.
struct scan_state {
    scan_counts counts;
    unsigned char previous = ' ';
    bool count_shown = true;  // row 13 holds the current count
};

// Counts and tests one character (the slow path: illegal or doubled).
void take_character(scan_state& s, unsigned char ch) {
    ++s.counts.characters;
    unsigned char kind = kKinds[ch];
    if (kind == kLegalDoubling && ch == s.previous) ++s.counts.illegal;
    if (kind == kIllegal) {
        ++s.counts.illegal;
        show_count(s.counts.characters);
        if (ch == kBel) ch = 'B';
        show_illegal(ch);
        s.count_shown = true;
    } else {
        s.count_shown = false;
    }
    s.previous = ch;
}

// Scans a stretch of the file that holds no Ctrl-Z.
void scan_stretch(scan_state& s, const unsigned char* p, std::size_t n) {
    while (n > 0) {
        std::size_t part = n < kShowEvery ? n : kShowEvery;
        for (std::size_t i = 0; i < part; ++i) {
            unsigned char ch = p[i];
            if (kKinds[ch] == kLegal) {
                ++s.counts.characters;
                s.previous = ch;
                s.count_shown = false;
            } else {
                take_character(s, ch);
            }
        }
        p += part;
        n -= part;
        if (!s.count_shown) {
            show_count(s.counts.characters);
            s.count_shown = true;
        }
        con::idle_point();
    }
}

// Reads the whole file as a text file: up to its physical end or its first
// Ctrl-Z. The first block has been read already (first_size bytes).
scan_counts scan_file(const numbers::InputFile& file, std::vector<unsigned char>& buffer, long first_size) {
    scan_state s;
    bool any = false;
    long n = first_size;
    while (n > 0) {
        const unsigned char* data = buffer.data();
        const void* stop = std::memchr(data, kCtrlZ, static_cast<std::size_t>(n));
        std::size_t usable = stop ? static_cast<std::size_t>(static_cast<const unsigned char*>(stop) - data)
                                  : static_cast<std::size_t>(n);
        if (usable > 0) {
            any = true;
            scan_stretch(s, data, usable);
        }
        if (stop) break;
        // A read error in the middle of the file ends the data like its end.
        n = read_block(file, buffer.data(), buffer.size());
    }
    // Reading at the end yields Ctrl-Z: an empty file, or one that starts
    // with Ctrl-Z, is read as that one character.
    if (!any) take_character(s, kCtrlZ);
    if (!s.count_shown) show_count(s.counts.characters);
    return s.counts;
}

void report(const std::string& name, const scan_counts& c) {
    std::string read = "Read " + std::to_string(c.characters) + " characters from file: " + name;
    if (c.illegal > 0) {
        con::cputs("\r\n\r\n\r\n\r\n");
        line(read);
        line("This file contains non-numeric values and KVR3DATA will not be ");
        line("able to read this file. Total of " + std::to_string(c.illegal) + " illegal characters out of " +
             std::to_string(c.characters));
    } else {
        con::cputs("\r\n\r\n\r\n");
        line(read);
        line(name + " checks out to have no non-numeric data and ");
        line("can be used with KVR3DATA.COM");
    }
}

void not_found(const std::string& name) {
    con::cputs("\r\n\r\n");
    line("File " + name + " not found.");
    con::cputs("\r\n");
    con::cputs("Press any key to exit.");
    con::read_key();
}

}  // namespace

bool is_legal(unsigned char ch) { return kKinds[ch] != kIllegal; }

void kvr3tf_main() {
    con::window(1, 1, 80, 25);
    con::textattr(con::kNormal);
    con::clrscr();
    for (const char* text : kInstructions) line(text);
    con::gotoxy(5, 10);
    con::cputs("Enter the file to check:");
    std::string name = con::read_line(80);
    if (name.empty()) con::exit_program(0);

    // The name is typed in the screen's character set; the file system
    // takes UTF-8. The file opens by the rule kvr3data's files follow, but
    // a device or a named pipe may be checked too (a pipe without a writer
    // reads as empty). A file whose first read fails is not found either.
    numbers::InputFile file =
        numbers::open_input_file(con::cp437_to_utf8(name), numbers::FileKinds::any_but_directory, con::check_signals);
    std::vector<unsigned char> buffer(kReadSize);
    long first = -1;
    if (file.is_open()) first = read_block(file, buffer.data(), buffer.size());
    if (first < 0) {
        not_found(name);
        return;
    }
    line("Now checking file: " + name);
    scan_counts counts = scan_file(file, buffer, first);
    report(name, counts);
}

}  // namespace kvr3tf
