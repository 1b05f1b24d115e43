/*
 * Gives walk_changes two lists of lines and a hand-written common subsequence, so the command text
 * is checked apart from the search for that subsequence. Inputs are written as one letter for each
 * line, and expected lists with semicolons between their lines.
 */
#include "diff/changes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "tests/support/line_notation.h"

namespace vell {
namespace {

std::string changes(const char* first, const char* second, const char* common) {
    return walk_changes(split_lines(letter_lines(common)), split_lines(letter_lines(first)),
                        split_lines(letter_lines(second)));
}

TEST(changes, writes_a_command_for_each_stretch_between_common_lines) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"abc", "abc", "abc", ""},
        {"", "ab", "", "0a0,2;> a;> b"},
        {"ab", "", "", "0,2d0;< a;< b"},
        {"abcd", "axcde", "acd", "1c1;< b;---;> x;4a4;> e"},
        {"xyab", "abz", "ab", "0,2d0;< x;< y;4a2;> z"},
        {"apqrb", "astb", "ab", "1,4c1,3;< p;< q;< r;---;> s;> t"},
        {"axa", "a", "a", "1,3d1;< x;< a"},
        {"xa", "yaa", "a", "0c0;< x;---;> y;2a2;> a"},
        {"abcdefghijkl", "abcdefghijklm", "abcdefghijkl", "12a12;> m"},
    };
    for (const auto& [first, second, common, expected] : cases) {
        EXPECT_EQ(changes(first, second, common), listed_lines(expected))
            << first << " to " << second;
    }
}

TEST(changes, fails_on_lines_that_are_not_common) {
    // In the second list b comes before a, so no b is left once a has been found.
    EXPECT_THROW(changes("ab", "ba", "ab"), std::invalid_argument);
}

}  // namespace
}  // namespace vell
