// A named file, open for reading. It may be a pipe or a device: reading never relies on its size.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace vell {

class input_file {
public:
    // Throws open_error.
    explicit input_file(std::string_view name);
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;
    ~input_file();

    // Throws read_error if the file is standard output too, unless it is empty. A tool that prints
    // while it reads calls this first, or it might never reach the end.
    void refuse_own_output() const;

    // Makes one request and returns how many bytes it gave, 0 at the end. Throws read_error.
    std::size_t read(std::span<char> buffer);

    // Throws read_error. The destructor closes too, but cannot tell of a failure.
    void close();

private:
    std::string name_;
    int descriptor_;
};

}  // namespace vell
