/*
 * Calls quicksort directly and checks its results against the standard sort, its exact number of
 * comparisons, its stack depth and its response to an invalid predicate.
 */
#include "sort/quicksort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <stdexcept>

#include "tests/support/enumerate.h"

namespace vell {
namespace {

TEST(quicksort, sorts_every_short_array) {
    // With four letters, each string of five or more has duplicates.
    for (const std::string& letters : all_strings("abcd", 7)) {
        std::vector<char> array(letters.begin(), letters.end());
        std::vector<char> expected = array;
        std::ranges::sort(expected);
        quicksort(std::less{}, array);
        ASSERT_EQ(array, expected) << letters;
    }
}

TEST(quicksort, calls_the_predicate_this_often) {
    // The counts are exact, so a change in the order of comparisons can fail this test even if the
    // sorting stays correct.
    const std::pair<std::string_view, int> cases[] = {{"", 0},    {"a", 0},   {"aa", 4},
                                                      {"abc", 7}, {"cba", 8}, {"cab", 9}};
    for (const auto& [letters, expected] : cases) {
        std::vector<char> array(letters.begin(), letters.end());
        int calls = 0;
        quicksort([&](char x, char y) { return ++calls, x < y; }, array);
        EXPECT_EQ(calls, expected) << letters;
    }
}

TEST(quicksort, nests_only_shallowly_on_ordered_input) {
    std::vector<int> array(3000);
    std::iota(array.begin(), array.end(), 0);
    const auto frame = [] { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); };
    const std::uintptr_t top = frame();
    std::uintptr_t deepest = top;
    // The first pass leaves the array ascending, so the second, which sorts descending, starts
    // from fully reversed input.
    for (const int sign : {1, -1}) {
        const auto less = [&](int x, int y) {
            // The stack grows downward, so the lowest address is the deepest call.
            deepest = std::min(deepest, frame());
            return sign * x < sign * y;
        };
        quicksort(less, array);
        EXPECT_TRUE(std::ranges::is_sorted(array, less));
    }
    // One nested call per element would leave only about 5 bytes for each of 3000 frames.
    EXPECT_LT(top - deepest, 16'000);
}

TEST(quicksort, stays_inside_the_array_under_a_broken_predicate) {
    // Equal elements all satisfy less_equal, so a scan that waits for a false answer runs to the
    // end of the array and must throw there.
    std::vector<int> array{1, 1, 1};
    EXPECT_THROW(quicksort(std::less_equal{}, array), std::out_of_range);
}

}  // namespace
}  // namespace vell
