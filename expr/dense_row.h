// Fills the gaps between (index, value) pairs, so that a value can be found by its position.
#pragma once

#include <cstddef>
#include <vector>

namespace vell {

// The pairs must be in ascending order of index. Of several for one index the first counts, and an
// index that has none gets the fallback.
template <class Pairs, class Value>
std::vector<Value> dense_row(const Pairs& pairs, const Value& fallback, std::size_t total) {
    std::vector<Value> row(total, fallback);
    std::size_t next = 0;
    for (const auto& [index, value] : pairs) {
        if (index >= total) break;
        if (index < next) continue;
        row[index] = value;
        next = std::size_t{index} + 1;
    }
    return row;
}

}  // namespace vell
