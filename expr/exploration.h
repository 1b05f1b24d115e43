// Finds the states of an automaton: follows derivatives depth first and numbers each distinct
// expression in the order in which it is first met.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "expr/map_tree.h"
#include "expr/regexp.h"

namespace vell {

// Every state costs a step, so under a 32-bit budget no finished exploration outgrows its numbers.
using state_number = std::uint32_t;
using step_count = std::int32_t;

// Both are ordered by expr_compare.
using state_map = map_tree<regexp, state_number>;
using seen_set = map_tree<regexp, std::monostate>;

struct edge {
    char_code code;
    state_number target;
};

struct state_row {
    state_number state;
    std::vector<edge> edges;  // One for each code, from 255 down.
};

struct explore_acc {
    state_number next_state = 0;
    state_map states;
    std::deque<state_row> rows;  // The state explored last comes first.
};

struct exploration {
    seen_set seen;
    explore_acc acc;
};

// Explores the expressions of the worklist, first to last, and all that they lead to, apart from
// those already seen. Taking an expression off the worklist costs a step even if it has been seen.
// Absent when the budget runs out, even if it does so with the last expression.
std::optional<exploration> explore_states(seen_set seen, regexp_list worklist, explore_acc acc,
                                          step_count budget);

}  // namespace vell
