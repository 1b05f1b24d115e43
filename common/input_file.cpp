/*
 * Owns a file descriptor from open to close and turns each refusal into an exception that names
 * the file. After close() the descriptor is -1, which tells the destructor that nothing is left to
 * do.
 */
#include "common/input_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "common/failure.h"
#include "common/output.h"

namespace vell {

input_file::input_file(std::string_view name)
    : name_(name), descriptor_(::open(name_.c_str(), O_RDONLY)) {
    if (descriptor_ < 0) throw_errno<open_error>(name_);
}

input_file::~input_file() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void input_file::refuse_own_output() const {
    if (is_nonempty_output_file(descriptor_)) {
        throw read_error(name_, "Same file as standard output");
    }
}

std::size_t input_file::read(std::span<char> buffer) {
    while (true) {
        const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
        if (count >= 0) return static_cast<std::size_t>(count);
        // A signal can interrupt a request before any byte arrives; it is then made again.
        if (errno != EINTR) throw_errno<read_error>(name_);
    }
}

void input_file::close() {
    // The descriptor is given up before the result is known, so a failed close is not repeated by
    // the destructor.
    if (::close(std::exchange(descriptor_, -1)) != 0) throw_errno<read_error>(name_);
}

}  // namespace vell
