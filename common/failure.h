// How a run can end, and the failures of input and output.
// A failure that no tool catches reaches run_tool, which prints its what().
#pragma once

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vell {

enum class exit_status { Success = 0, OutOfMemory = 1, CallDepthExceeded = 2, Failure = 3 };

// A request for input or output that was refused. what() is "SUBJECT: REASON".
struct io_error : std::runtime_error {
    io_error(std::string_view subject, const char* reason)
        : runtime_error(std::string(subject) + ": " + reason) {}
    io_error(std::string_view subject, int error_number)
        : io_error(subject, std::strerror(error_number)) {}
};

// A named file could not be opened.
struct open_error : io_error {
    using io_error::io_error;
};

// A named file could not be read or closed.
struct read_error : io_error {
    using io_error::io_error;
};

// Throws an Error for the system call that has just failed.
template <class Error>
[[noreturn]] void throw_errno(std::string_view subject) {
    const int error_number = errno;  // Throwing allocates, which may change errno.
    throw Error(subject, error_number);
}

}  // namespace vell
