// Decides whether an expression matches a whole text. Making the tables is the costly half, so a
// caller with many texts makes them once and runs them for each.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "expr/automaton.h"
#include "expr/regexp.h"

namespace vell {

// An automaton in the compact form that the runner reads.
struct run_tables {
    static constexpr state_number absent = std::numeric_limits<state_number>::max();

    struct state_flags {
        bool accepting;
        bool settled;  // Every character leads back here, so the rest of a text changes nothing.
    };

    // The targets lie code by code, not state by state: the runner then has no multiplication
    // between loading one state and loading the next.
    std::size_t index_of(std::size_t state, char_code code) const {
        return code * flags.size() + state;
    }

    state_number start;
    std::vector<state_flags> flags;     // One for each state.
    std::vector<state_number> targets;  // One for each state and code, at index_of.
};

// Absent when the budget runs out.
std::optional<run_tables> make_run_tables(const regexp& r, step_count budget = step_budget);

// An absent target rejects the text. A state outside the tables throws std::out_of_range.
bool run_automaton(const run_tables& tables, std::string_view text);

// Both halves for a single match. Absent when the step budget runs out.
std::optional<bool> match_chars(const regexp& r, std::string_view text);

}  // namespace vell
