/*
 * Compares difference() with machine integers on small values, then tries numbers too long for an
 * integer type. The result is the second argument minus the first, or nullopt if that is negative
 * or above the limit.
 */
#include "patch/decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace vell {
namespace {

TEST(decimal, subtracts_small_numbers_like_integers) {
    constexpr std::size_t limit = 105;
    for (std::size_t from = 0; from < 250; ++from) {
        for (std::size_t to = 0; to < 250; ++to) {
            const bool fits = from <= to && to - from <= limit;
            ASSERT_EQ(difference({std::to_string(from)}, {std::to_string(to)}, limit),
                      fits ? std::optional(to - from) : std::nullopt)
                << to << " - " << from;
        }
    }
}

TEST(decimal, neither_wraps_nor_saturates) {
    const std::string nines(40, '9');
    const std::string two_more = '1' + std::string(39, '0') + '1';
    EXPECT_EQ(difference({"00" + nines}, {two_more}, 9), 2);
    EXPECT_EQ(difference({two_more}, {nines}, 9), std::nullopt);
    // This is 2^64 + 1, which would wrap to 1 in 64 bits and pass the limit.
    EXPECT_EQ(difference({"0"}, {"18446744073709551617"}, 9), std::nullopt);
}

}  // namespace
}  // namespace vell
