// Where each line occurs in a list, as the bit masks that take a length_row to the next.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/lines.h"
#include "diff/length_row.h"

namespace vell {

class match_index {
public:
    explicit match_index(line_span lines);

    // Bit i says whether line i of the list equals this line. Valid until the next call.
    const bit_vector& mask_of(std::string_view line);

private:
    // A mask for every distinct line would take quadratic memory, so only frequent lines have one.
    struct occurrences {
        std::vector<std::size_t> positions;
        std::optional<bit_vector> mask;
    };

    std::unordered_map<std::string_view, occurrences> by_line_;

    // The mask that was last made on demand, and the bits that are set in it.
    bit_vector scratch_;
    std::span<const std::size_t> in_scratch_;
};

}  // namespace vell
