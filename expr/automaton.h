// The deterministic automaton of an expression, as dense tables indexed by state number.
#pragma once

#include <optional>
#include <vector>

#include "expr/exploration.h"
#include "expr/regexp.h"

namespace vell {

inline constexpr step_count step_budget = 2147483647;

// The target state for each code.
using transition_row = std::vector<std::optional<state_number>>;

struct automaton {
    state_map states;  // State 0 is the normal form of the expression.
    std::vector<transition_row> rows;
    std::vector<bool> accepting;
};

// Absent when the budget runs out.
std::optional<automaton> build_automaton(const regexp& r, step_count budget = step_budget);

}  // namespace vell
