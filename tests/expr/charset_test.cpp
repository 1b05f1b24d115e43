/*
 * Builds a set from each code below 400 and checks it against all of those codes, then checks the
 * union of the sets.
 */
#include "expr/charset.h"

#include <gtest/gtest.h>

namespace vell {
namespace {

TEST(charset, holds_exactly_the_codes_put_into_it_and_none_above_255) {
    charset all = empty_charset;
    for (char_code code = 0; code < 400; ++code) {
        const charset one = charset_singleton(code);
        for (char_code other = 0; other < 400; ++other) {
            // A code that wrapped at 256 would show up here as a member of the wrong set.
            const bool member = other == code && code < 256;
            ASSERT_EQ(charset_member(other, one), member) << other << " in " << code;
            ASSERT_EQ(charset_has_char(other, one), member) << other << " in " << code;
        }
        all = charset_union(all, one);
    }
    EXPECT_EQ(all, full_charset);
}

}  // namespace
}  // namespace vell
