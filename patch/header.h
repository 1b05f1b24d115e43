// Reads the header line of a change command, such as "1,3c1". Only its form is checked here.
// Stored change lists may rely on the leniencies: leading zeros, stray commas, doubled letters.
#pragma once

#include <optional>
#include <string_view>

#include "patch/decimal.h"

namespace vell {

struct header_range {
    decimal start;
    std::optional<decimal> end;
};

struct parsed_header {
    header_range first;
    char letter;  // Not always a, c or d: a line that begins with one of those shifts it.
    header_range second;
};

// Absent when the line is no header. The numbers are views into the line.
std::optional<parsed_header> parse_hunk_header(std::string_view line);

}  // namespace vell
