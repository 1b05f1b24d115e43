// Reads an input one line at a time, in memory that grows only with its longest line.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "common/input_file.h"
#include "common/text_buffer.h"

namespace vell {

class line_reader {
public:
    explicit line_reader(input_file& input) : input_(input) {}

    // The next line with its line end, valid until the next call; absent at the end.
    // Throws read_error, in which case a line that was read only in part is never handed out.
    std::optional<std::string_view> next_line();

private:
    input_file& input_;
    text_buffer buffer_;
    std::size_t start_ = 0;  // Where in the buffer the next line begins.
    bool more_to_read_ = true;
};

}  // namespace vell
