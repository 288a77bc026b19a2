// The one rule by which the utilities open a file whose name the user typed:
// the data files and text files of kvr3data (through Reader::open_file) and
// the file that kvr3tf checks.
//
// A file opens for reading when
//   - the name is not empty and names an existing file that the user may
//     read (a bad path, a missing file or no permission: it does not open);
//   - it is not a directory, and, when only regular files are taken, it is
//     a regular file (no device, no named pipe);
//   - a regular file gives its first byte to a read (a file that cannot be
//     read at all does not count as found).
// The open itself never waits (for a writer of a named pipe, say) and never
// makes a terminal the program's controlling terminal; reads from the open
// file wait as usual. A program the utility starts (the printer command)
// does not inherit it. A signal that interrupts the open calls
// interrupted, which may end the program, and the open is tried again;
// without interrupted, an interrupted open does not open.
#pragma once
#include <string>

namespace numbers {

// What kinds of file may open.
enum class FileKinds {
    regular,            // regular files only: kvr3data's data and text files
    any_but_directory,  // devices and named pipes too: kvr3tf's file
};

// A file open for reading (a descriptor), closed when it goes. Moves, is
// not copied.
class InputFile {
public:
    InputFile() = default;
    explicit InputFile(int fd) : fd_(fd) {}
    ~InputFile() { close(); }
    InputFile(InputFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool is_open() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    void close();

private:
    int fd_ = -1;
};

// Opens path (in the system's encoding, UTF-8 here) by the rule above;
// a closed InputFile when it does not open.
InputFile open_input_file(const std::string& path, FileKinds kinds, void (*interrupted)() = nullptr);

}  // namespace numbers
