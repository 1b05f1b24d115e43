// Preloaded into a tool to make its system calls misbehave as $VELL_FAULT says:
//
//   read     the second read of the run fails
//   close    every close fails
//   stutter  reads and writes are by turns interrupted and cut to a byte; writes also move nothing
//   trace    nothing fails, but each request is logged to standard error, as in "r255 w3 "
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool fault_is(std::string_view name) {
    const char* const fault = std::getenv("VELL_FAULT");
    return fault != nullptr && fault == name;
}

int fail_with(int error_number) {
    errno = error_number;
    return -1;
}

void trace(char request, size_t size) {
    if (!fault_is("trace")) return;
    const std::string entry = request + std::to_string(size) + ' ';
    syscall(SYS_write, STDERR_FILENO, entry.data(), entry.size());
}

}  // namespace

// The C library declares these with parameter names that are reserved to it.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)

ssize_t read(int descriptor, void* bytes, size_t size) {
    static int calls = 0;
    ++calls;
    trace('r', size);
    if (fault_is("read") && calls == 2) return fail_with(EIO);
    if (fault_is("stutter") && calls % 2 == 1) return fail_with(EINTR);
    return syscall(SYS_read, descriptor, bytes, fault_is("stutter") ? 1 : size);
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
    static int calls = 0;
    ++calls;
    trace('w', size);
    if (fault_is("stutter") && calls % 3 == 1) return fail_with(EINTR);
    if (fault_is("stutter") && calls % 3 == 2) return 0;
    return syscall(SYS_write, descriptor, bytes, fault_is("stutter") ? 1 : size);
}

int close(int descriptor) {
    const auto result = static_cast<int>(syscall(SYS_close, descriptor));
    return fault_is("close") ? fail_with(EIO) : result;
}

// NOLINTEND(readability-inconsistent-declaration-parameter-name)
