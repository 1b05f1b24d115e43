/*
 * Pins down how the automaton builder numbers its states, how many steps it spends and how it lays
 * out its tables. Numbers follow the order in which the character codes lead to new states, so the
 * dead state "[]", reached at code 0, is 1 in these examples.
 */
#include "expr/automaton.h"

#include <gtest/gtest.h>

#include "tests/support/expressions.h"

namespace vell {
namespace {

constexpr const char* two_words = "alt(seq(a,seq(x,y)),seq(b,seq(z,w)))";

TEST(automaton, numbers_states_as_met_and_explores_them_depth_first) {
    const regexp start = expr(two_words);
    const explore_acc acc =
        explore_states({}, {start}, {1, map_singleton(start, 0U), {}}, step_budget).value().acc;

    state_number number = 0;
    // The successors of a state are numbered before any of them is explored: seq(z,w) is 3 and y
    // only 4.
    for (const char* state : {two_words, "[]", "seq(x,y)", "seq(z,w)", "y", "eps", "w"}) {
        EXPECT_EQ(map_lookup(expr_compare, expr(state), acc.states), number++) << state;
    }
    EXPECT_EQ(acc.next_state, number);

    std::vector<state_number> last_explored_first;
    last_explored_first.reserve(acc.rows.size());
    for (const state_row& row : acc.rows) last_explored_first.push_back(row.state);
    // Read backwards this is 0, 1, 2, 4, 5, 3, 6, so the branch through y is finished before
    // seq(z,w) is explored.
    EXPECT_EQ(last_explored_first, (std::vector<state_number>{6, 3, 5, 4, 2, 1, 0}));
}

TEST(automaton, needs_one_step_more_than_it_takes_expressions_off_the_worklist) {
    // two_words has 7 states but takes 19 expressions, so one that is met again costs a step too.
    for (const auto& [r, taken] : {std::pair{"a", 6}, {two_words, 19}}) {
        EXPECT_FALSE(build_automaton(expr(r), taken)) << r;
        EXPECT_TRUE(build_automaton(expr(r), taken + 1)) << r;
    }
    // Even an empty worklist needs a step to be found empty.
    EXPECT_FALSE(explore_states({}, {}, {}, 0));
    EXPECT_TRUE(explore_states({}, {}, {}, 1));
}

TEST(automaton, lays_rows_and_flags_out_by_state_number) {
    const automaton built = build_automaton(expr("alt(repeat(a),b)")).value();
    std::vector rows(4, transition_row(code_count, 1));
    rows[0]['a'] = rows[2]['a'] = 2;
    rows[0]['b'] = 3;
    EXPECT_EQ(built.rows, rows);
    EXPECT_EQ(built.accepting, (std::vector{true, false, true, true}));
}

}  // namespace
}  // namespace vell
