// The utilities' rule for opening a file the user named.
#include "numbers/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace numbers {

// A self-move is skipped because close() would shut the descriptor it is about to take; the source
// is left at -1 so its destructor closes nothing.
InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void InputFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

InputFile open_input_file(const std::string& path, FileKinds kinds, void (*interrupted)()) {
    if (path.empty()) return {};
    InputFile file;
    for (;;) {
        file = InputFile(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        if (file.is_open()) break;
        if (errno != EINTR || !interrupted) return {};
        interrupted();
    }
    struct stat st {};
    // A directory opens read-only without error, so fstat turns it away; each early return drops
    // file, whose destructor closes the descriptor.
    if (::fstat(file.fd(), &st) != 0 || S_ISDIR(st.st_mode)) return {};
    if (kinds == FileKinds::regular && !S_ISREG(st.st_mode)) return {};
    // Only the open was not to wait: reads do.
    const int flags = ::fcntl(file.fd(), F_GETFL);
    if (flags < 0 || ::fcntl(file.fd(), F_SETFL, flags & ~O_NONBLOCK) < 0) return {};
    if (S_ISREG(st.st_mode)) {
        char probe;
        // pread at offset 0 leaves the file position at the start, so the caller's first read
        // still gets byte 0; a result of 0 (an empty file) passes.
        while (::pread(file.fd(), &probe, 1, 0) < 0) {
            if (errno != EINTR || !interrupted) return {};
            interrupted();
        }
    }
    return file;
}

}  // namespace numbers
