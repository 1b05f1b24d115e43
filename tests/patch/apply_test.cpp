/*
 * Checks apply_hunks, which applies a list of change commands to the lines of a file and gives no
 * result when the list does not fit. Two tests work on the fixed file a b c d: one with loose
 * lists that still apply, one with lists that must be refused. The last test goes full circle,
 * from two files through lcs and walk_changes to a list that must turn the first file into the
 * second.
 */
#include "patch/apply.h"

#include <gtest/gtest.h>

#include "diff/changes.h"
#include "diff/lcs.h"
#include "tests/support/enumerate.h"
#include "tests/support/line_notation.h"

namespace vell {
namespace {

// The patched lines of the file a b c d, run together without their line ends.
std::optional<std::string> patched(const char* changes) {
    const std::string file = letter_lines("abcd");
    const std::string list = listed_lines(changes);
    const auto lines = apply_hunks(split_lines(list), split_lines(file));
    if (!lines) return std::nullopt;
    std::string letters;
    for (const std::string_view line : *lines) letters += line.substr(0, line.size() - 1);
    return letters;
}

TEST(apply, accepts_more_than_diff_writes) {
    // Removed lines and the separator are not compared, so "anything" and "+++" pass. Positions in
    // the new file need not be right, as in "3a9", but their difference counts the lines to add.
    // The last case shows this with numbers too long for 64 bits, which differ by 2 and so bring
    // in x and y. An empty range such as "1,1" removes nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"2a2;> x;2a3;> y", "abxycd"},
        {"2a2;> x;2d2;< c", "abxd"},
        {"1,2d1;< b;2d1;< c", "ad"},
        {"2c2;< c;---;> x;3a9;> y", "abxyd"},
        {"1,1d1", "abcd"},
        {"4,4c1;---;> x", "abcdx"},
        {"1c1;anything;+++;> x", "axcd"},
        {"0,4d0", ""},
        {"dd1d01", "acd"},
        {"0a99999999999999999999999999,100000000000000000000000001;> x;> y", "xyabcd"},
    };
    for (const auto& [changes, result] : cases) EXPECT_EQ(patched(changes), result) << changes;
}

TEST(apply, rejects_a_list_with_a_command_that_does_not_fit) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"no header", {"1D1", "d1d1", "1,1d1;< b", "0a1;> x;> y", "0a1;> x;"}},
        {"an end on the empty side", {"1,2a1;> x", "1d1,2;< b"}},
        {"past the end", {"5a4;> e", "4d3;< x", "0,5d0", "18446744073709551617d0;< b"}},
        {"reversed or empty", {"2,1d1", "0a1,1", "0a2,1;> x", "1c1,1;< b;---"}},
        {"out of order", {"2d1;< c;0a1;> x", "1d1;< b;1d1;< b", "1,3d1;< b;< c;2a1;> y"}},
        {"no marker", {"0a1;x", "0a1;>x", "1c1;< b;---;< x"}},
        {"cut short",
         {"0a1,3;> x", "1c1", "1c1;< b;---", "1c1,3;< b;---;> x", "1,1c1;> x",
          "1,3c1;< b;---;> x"}},
    };
    for (const auto& [why, lists] : cases) {
        for (const char* changes : lists)
            EXPECT_EQ(patched(changes), std::nullopt) << why << ": " << changes;
    }
}

TEST(apply, turns_any_short_file_into_any_other_by_what_diff_writes) {
    const std::vector<std::string> files = all_strings("abc", 5);
    for (const std::string& from : files) {
        for (const std::string& to : files) {
            const std::string first_text = letter_lines(from);
            const std::string second_text = letter_lines(to);
            const line_list first = split_lines(first_text);
            const line_list second = split_lines(second_text);
            const std::string changes = walk_changes(lcs(first, second), first, second);
            // A refused list gives an empty result, which equals no list of lines, so it fails
            // here as well.
            ASSERT_EQ(apply_hunks(split_lines(changes), first), second) << from << " to " << to;
        }
    }
}

}  // namespace
}  // namespace vell
