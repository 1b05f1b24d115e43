/*
 * Checks how dense_row spreads pairs of index and value over a row of 4, with -1 in the gaps.
 */
#include "expr/dense_row.h"

#include <gtest/gtest.h>

namespace vell {
namespace {

TEST(dense_row, fills_gaps_and_drops_pairs_whose_index_has_passed) {
    using pairs = std::vector<std::pair<unsigned, int>>;
    // Index 4 is past the row, and a 1 that follows a 1 or a 2 comes too late.
    const std::pair<pairs, std::vector<int>> cases[] = {
        {{}, {-1, -1, -1, -1}},
        {{{0, 10}, {3, 40}, {4, 50}}, {10, -1, -1, 40}},
        {{{1, 10}, {1, 11}}, {-1, 10, -1, -1}},
        {{{2, 30}, {1, 10}}, {-1, -1, 30, -1}},
    };
    for (const auto& [sparse, dense] : cases) EXPECT_EQ(dense_row(sparse, -1, 4), dense);
}

}  // namespace
}  // namespace vell
