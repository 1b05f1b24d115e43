/*
 * Checks lcs on small cases with ties and then against plain_lcs, a slower search over a full
 * table, on random texts. A pair of lists can have several longest common subsequences, and these
 * tests demand one particular choice, not just the right length. plain_lcs strips the shared ends,
 * fills its table from the back and walks it from the front.
 */
#include "diff/lcs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "tests/support/line_notation.h"

namespace vell {
namespace {

// The rule, read off a plain table whose cell (i, j) is the length for the tails from i and j.
line_list plain_lcs(line_list xs, line_list ys) {
    line_list common;
    line_list suffix;
    while (!xs.empty() && !ys.empty() && xs.front() == ys.front()) {
        common.push_back(xs.front());
        xs.erase(xs.begin());
        ys.erase(ys.begin());
    }
    // Collected last line first, which is why it is appended through reverse iterators. The front
    // was stripped before this, so for "aaa" and "aa" both matches are already taken there.
    for (; !xs.empty() && !ys.empty() && xs.back() == ys.back(); xs.pop_back(), ys.pop_back()) {
        suffix.push_back(xs.back());
    }
    // The extra row and column stay zero and stand for empty tails, so the lookups at i + 1 and j
    // + 1 stay inside the table.
    std::vector table(xs.size() + 1, std::vector<int>(ys.size() + 1));
    // Each cell needs those below and to the right, so the fill runs backwards. Testing before the
    // decrement stops the unsigned index at 0 instead of letting it wrap.
    for (std::size_t i = xs.size(); i-- > 0;) {
        for (std::size_t j = ys.size(); j-- > 0;) {
            table[i][j] = xs[i] == ys[j] ? table[i + 1][j + 1] + 1
                                         : std::max(table[i + 1][j], table[i][j + 1]);
        }
    }
    for (std::size_t i = 0, j = 0; i < xs.size() && j < ys.size();) {
        if (xs[i] == ys[j]) {
            common.push_back(xs[i++]);
            ++j;
        } else {
            // The strict comparison sends a tie to i, passing over a line of the first list. For
            // "ab" and "ba" both cells hold 1, so a is dropped and the result is "b".
            ++(table[i][j + 1] > table[i + 1][j] ? j : i);
        }
    }
    common.insert(common.end(), suffix.rbegin(), suffix.rend());
    return common;
}

TEST(lcs, breaks_ties_by_passing_over_the_first_list) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "ab", ""},      {"ab", "ba", "b"},       {"abab", "baba", "bab"},
        {"aaa", "aa", "aa"}, {"abcde", "edcba", "e"}, {"abcabba", "cbabac", "cbba"},
    };
    for (const auto& [first, second, common] : cases) {
        EXPECT_EQ(lcs(split_lines(letter_lines(first)), split_lines(letter_lines(second))),
                  split_lines(letter_lines(common)))
            << first << " against " << second;
    }
}

// Few kinds of line make many ties; many kinds make rare lines, and long runs for a carry to cross.
TEST(lcs, picks_what_a_plain_table_picks) {
    std::mt19937 random(1);
    // The inner draw sets a bound from 1 to kinds and the outer one picks below it, so small
    // numbers turn up more often than large ones.
    const auto random_text = [&](int lines, unsigned kinds) {
        std::string text;
        while (lines-- > 0) text += std::to_string(random() % (1 + random() % kinds)) + '\n';
        return text;
    };
    const auto lengths = {0, 1, 2, 7, 62, 63, 64, 65, 125, 126, 127, 128, 129, 700};
    for (const unsigned kinds : {2U, 3U, 8U, 50U, 2000U}) {
        for (const int m : lengths) {
            for (const int n : lengths) {
                const std::string first = random_text(m, kinds);
                const std::string second = random_text(n, kinds);
                const line_list xs = split_lines(first);
                const line_list ys = split_lines(second);
                ASSERT_EQ(lcs(xs, ys), plain_lcs(xs, ys)) << m << " by " << n << " of " << kinds;
            }
        }
    }
}

}  // namespace
}  // namespace vell
