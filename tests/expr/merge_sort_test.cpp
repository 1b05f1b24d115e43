/*
 * Sorts short strings of a, b and c by letter alone, with each position carried along to show
 * whether ties keep their order.
 */
#include "expr/merge_sort.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/enumerate.h"

namespace vell {
namespace {

TEST(merge_sort, sorts_every_short_list_and_keeps_ties_in_order) {
    using keyed = std::pair<char, std::size_t>;
    for (const std::string& keys : all_strings("abc", 8)) {
        std::vector<keyed> list;
        // The size is read before the pair is added, so positions start at 0.
        for (const char key : keys) list.emplace_back(key, list.size());
        const auto sorted = merge_sort(compare_on(std::less_equal{}, &keyed::first), list);
        std::sort(list.begin(), list.end());  // By key, and by position within a key.
        ASSERT_EQ(sorted, list) << keys;
    }
}

}  // namespace
}  // namespace vell
