/*
 * Explores the states of an expression and lays them out as tables indexed by state number and
 * code. The rows, the edges of a row and the accepting states are each sorted first: dense_row
 * takes ascending indices only, and the rows get their places by being appended in order.
 */
#include "expr/automaton.h"

#include <functional>
#include <utility>

#include "expr/dense_row.h"
#include "expr/derivative.h"
#include "expr/merge_sort.h"
#include "expr/normal_form.h"

namespace vell {
namespace {

using state_list = std::vector<state_number>;

transition_row dense_transition_row(state_row row) {
    const auto by_code = compare_on(std::less_equal{}, &edge::code);
    const std::optional<state_number> absent;
    return dense_row(merge_sort(by_code, std::move(row.edges)), absent, code_count);
}

// Each row is released as soon as it is laid out, so the table takes the place of the rows in
// memory.
std::vector<transition_row> transition_table(std::deque<state_row> rows) {
    const auto by_state = compare_on(std::less_equal{}, &state_row::state);
    std::vector<transition_row> table;
    for (state_row& row : merge_sort(by_state, std::move(rows))) {
        // A row's place in the table is its state number only if the sorted rows hold each state
        // from 0 up exactly once.
        table.push_back(dense_transition_row(std::move(row)));
    }
    return table;
}

state_list accepting_states(const state_map& states) {
    const auto keep_accepting = [](const regexp& r, state_number state, state_list accepting) {
        if (accepts_empty(r)) accepting.push_back(state);
        return accepting;
    };
    return merge_sort(std::less_equal{}, map_fold_right(keep_accepting, state_list{}, states));
}

// Accepting states 0 and 2 out of 3 give true, false, true.
std::vector<bool> accepting_flags(const state_list& accepting, state_number state_count) {
    std::vector<std::pair<state_number, bool>> flags;
    for (const state_number state : accepting) flags.emplace_back(state, true);
    return dense_row(flags, false, state_count);
}

}  // namespace

std::optional<automaton> build_automaton(const regexp& r, step_count budget) {
    const regexp start = normal_form(r);
    // The count starts at 1 because the start state already holds number 0.
    auto explored =
        explore_states({}, {start}, {1, map_singleton(start, state_number{0}), {}}, budget);
    if (!explored) return std::nullopt;

    auto& [state_count, states, rows] = explored->acc;
    // The rows are moved out, but states is copied, as accepting_states still has to read it.
    return automaton{states, transition_table(std::move(rows)),
                     accepting_flags(accepting_states(states), state_count)};
}

}  // namespace vell
