/*
 * Checks the table-driven matcher against naive_match, which follows the meaning of an expression
 * directly by trying all ways to cut the text. Further tests look at the flag for settled states
 * and at hand-made tables whose targets are absent or out of range.
 */
#include "expr/match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "tests/support/enumerate.h"
#include "tests/support/expressions.h"

namespace vell {
namespace {

// Straight from the meaning of the five cases.
bool naive_match(const regexp& r, std::string_view text) {
    // Tries each cut that gives the first operand at least shortest characters. The last cut
    // leaves the second an empty text.
    const auto splits = [&](const regexp& first, const regexp& second, std::size_t shortest) {
        for (std::size_t n = shortest; n <= text.size(); ++n) {
            if (naive_match(first, text.substr(0, n)) && naive_match(second, text.substr(n)))
                return true;
        }
        return false;
    };
    const auto matches = [&](const regexp& operand) { return naive_match(operand, text); };
    return r.match(
        [&](const Chars& x) { return text.size() == 1 && charset_member(code_of(text[0]), x.set); },
        [&](const Seq& x) { return splits(x.first, x.second, 0); },
        [&](const Repeat& x) { return text.empty() || splits(x.body, r, 1); },
        [&](const Alt& x) { return std::ranges::any_of(x.items, matches); },
        [&](const Not& x) { return !matches(x.body); });
}

TEST(match, agrees_with_a_naive_matcher_on_every_small_expression_and_short_text) {
    // The byte \xff is negative where char is signed, so it tests the conversion to a code.
    const std::vector<std::string> texts = all_strings("ab\xff", 4);
    std::size_t turn = 0;
    for (const regexp& r : small_expressions()) {
        const run_tables tables = make_run_tables(r).value();
        for (const std::string& text : texts) {
            ASSERT_EQ(run_automaton(tables, text), naive_match(r, text))
                << show(r) << " on " << text;
        }
        // match_chars gets one text for each expression, and the turn moves through the list so
        // that the texts vary.
        const std::string& text = texts[turn++ % texts.size()];
        ASSERT_EQ(match_chars(r, text), naive_match(r, text)) << show(r) << " on " << text;
    }
}

TEST(match, marks_as_settled_only_the_states_that_nothing_leaves) {
    const run_tables tables = make_run_tables(expr("seq(a,repeat(.))")).value();
    std::vector<bool> settled;
    settled.reserve(tables.flags.size());
    for (const auto& flags : tables.flags) settled.push_back(flags.settled);
    // State 0 is the start, 1 has failed for good, and 2 has seen the a and accepts whatever
    // follows.
    EXPECT_EQ(settled, (std::vector{false, true, true}));
}

TEST(match, rejects_at_an_absent_target_and_fails_outside_the_tables) {
    // A single accepting state that returns to itself on each byte, until x is made absent and y
    // is pointed at state 1, which does not exist.
    run_tables tables{0, {{.accepting = true, .settled = false}}, std::vector(code_count, 0U)};
    tables.targets[tables.index_of(0, 'x')] = run_tables::absent;
    tables.targets[tables.index_of(0, 'y')] = 1;
    EXPECT_TRUE(run_automaton(tables, "aa"));
    EXPECT_FALSE(run_automaton(tables, "axa"));
    // The bad target must be noticed both when the text ends on it and when another byte follows.
    EXPECT_THROW(run_automaton(tables, "ay"), std::out_of_range);
    EXPECT_THROW(run_automaton(tables, "aya"), std::out_of_range);
}

}  // namespace
}  // namespace vell
