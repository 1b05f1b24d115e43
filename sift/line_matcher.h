// Tests lines against one expression. The automaton is built when the first line is tested and
// serves every later one, so a run that tests no line builds nothing.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "expr/match.h"
#include "expr/regexp.h"

namespace vell {

class line_matcher {
public:
    explicit line_matcher(regexp expression, step_count budget = step_budget)
        : expression_(std::move(expression)), budget_(budget) {}

    // Whether the expression matches all of the line but its line end.
    // Throws std::runtime_error when the budget does not suffice to build the automaton.
    bool matches_line(std::string_view line);

private:
    bool run_matcher(std::string_view text);

    regexp expression_;
    step_count budget_;
    std::optional<run_tables> tables_;
};

}  // namespace vell
