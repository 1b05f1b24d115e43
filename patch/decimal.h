// Decimal numbers of any size, as a header may hold them.
// They are only ever needed as counts of lines, so all that they offer is a bounded difference.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vell {

// A view of digits, possibly with leading zeros. No digits at all are zero.
struct decimal {
    std::string_view digits;
};

// Absent unless the text is one or more digits.
std::optional<decimal> parse_decimal(std::string_view text);

// to - from, absent unless it lies between 0 and the limit. The limit must be below SIZE_MAX / 10,
// as any count of lines in memory is.
std::optional<std::size_t> difference(decimal from, decimal to, std::size_t limit);

}  // namespace vell
