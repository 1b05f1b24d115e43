// Lines, and whole files as lists of them.
// A line is a view of bytes whose last, and only the last, is "\n".
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/text_buffer.h"

namespace vell {

using line_list = std::vector<std::string_view>;
using line_span = std::span<const std::string_view>;

// The lines of a text that is empty or ends in a line end, as views into it.
line_list split_lines(std::string_view text);

// A file's lines together with the bytes that they view.
struct text_file {
    text_buffer bytes;
    line_list lines;
};

// Opens, reads and closes a file. Absent when it cannot be opened; throws read_error.
std::optional<text_file> read_text_file(std::string_view name);

}  // namespace vell
