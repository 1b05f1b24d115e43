#include "common/output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "common/failure.h"

namespace vell {
namespace {

std::array<char, std::size_t{64} * 1024> buffer;
std::size_t buffered = 0;

// False, with errno set, when the system refuses some of the bytes.
bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

void write_standard_output(std::string_view bytes) {
    if (!write_all(STDOUT_FILENO, bytes)) throw_errno<io_error>("write error");
}

}  // namespace

void write_unbuffered(std::string_view bytes) {
    for (std::size_t start = 0; start < bytes.size(); start += block_size) {
        write_standard_output(bytes.substr(start, block_size));
    }
}

void write_buffered(std::string_view bytes) {
    if (bytes.size() > buffer.size() - buffered) flush_output();
    if (bytes.size() > buffer.size()) {
        write_standard_output(bytes);
    } else {
        std::ranges::copy(bytes, buffer.data() + buffered);
        buffered += bytes.size();
    }
}

// The buffer is emptied first, so that bytes which were refused are not offered again.
void flush_output() { write_standard_output({buffer.data(), std::exchange(buffered, 0)}); }

bool is_nonempty_output_file(int descriptor) {
    // A file is given this number only when there is no standard output.
    if (descriptor == STDOUT_FILENO) return false;

    struct stat output = {};
    struct stat file = {};
    if (::fstat(STDOUT_FILENO, &output) != 0 || ::fstat(descriptor, &file) != 0) return false;
    const bool same_file = file.st_dev == output.st_dev && file.st_ino == output.st_ino;
    return same_file && S_ISREG(file.st_mode) && (file.st_size > 0 || buffered > 0);
}

void write_standard_error(std::string_view bytes) noexcept { write_all(STDERR_FILENO, bytes); }

}  // namespace vell
