/*
 * Pins down which lines parse_hunk_header() accepts and how it splits them into two ranges and a
 * letter.
 */
#include "patch/header.h"

#include <gtest/gtest.h>

#include <string>

namespace vell {
namespace {

std::string show(const header_range& range) {
    std::string text(range.start.digits);
    if (range.end) text.append("-").append(range.end->digits);
    return text;
}

TEST(header, is_read_leniently) {
    // In each row the letter is the character at the index that equals the length of the first
    // range's text, commas included. So "ac1d2" gives 'c' and "d1d2" gives '1'.
    const std::pair<const char*, const char*> cases[] = {
        {"0a1,3\n", "0 a 1-3"}, {"007,10c2,1\n", "007-10 c 2-1"},
        {"1d2", "1 d 2"},       {"1dca2d\n\n", "1 d 2"},
        {",1,d,2,\n", "1 d 2"}, {"1,,2,d3\n", "1-2 d 3"},
        {"d1d2\n", "1 1 2"},    {"ac1d2\n", "1 c 2"},
    };
    for (const auto& [line, expected] : cases) {
        const auto header = parse_hunk_header(line);
        ASSERT_TRUE(header) << line;
        EXPECT_EQ(show(header->first) + ' ' + header->letter + ' ' + show(header->second),
                  expected);
    }
}

TEST(header, is_two_ranges_of_digits_and_nothing_else) {
    // A third range, a third number in a range and a carriage return are each enough for
    // rejection.
    for (const char* line :
         {"", "\n", "12\n", "d1\n", "1d\n", "1D1\n", "1d1d1\n", " 1d1\n", "1d1\r\n", "-1d0\n",
          "1,xd0\n", "1,2,3d1\n", "1d1,2,3\n", ",d1\n", "---\n"}) {
        EXPECT_FALSE(parse_hunk_header(line)) << line;
    }
}

}  // namespace
}  // namespace vell
