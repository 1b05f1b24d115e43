// Derivatives: the expression that remains after one character. They are the states of an
// automaton, and a state accepts when what remains may be empty.
#pragma once

#include <array>
#include <numeric>
#include <vector>

#include "expr/regexp.h"

namespace vell {

// Every code, in ascending order.
inline constexpr auto alphabet = [] {
    std::array<char_code, code_count> codes{};
    std::iota(codes.begin(), codes.end(), char_code{0});
    return codes;
}();

bool accepts_empty(const regexp& r);

// Matches s exactly when r matches the code followed by s. Of a normal form it is a normal form.
regexp derivative(char_code code, const regexp& r);

struct transition {
    char_code code;
    regexp target;
};

// The derivative by each code of the alphabet, in that order.
std::vector<transition> transitions(const regexp& r);

}  // namespace vell
