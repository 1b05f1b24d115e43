/*
 * Builds the recurring shapes out of plain grammar nodes, whose stored actions choose or make the
 * value only when the executor runs them.
 */
#include "expr/combinators.h"

#include <numeric>
#include <variant>

namespace vell {
namespace {

parse_value same_value(const parse_value& value) { return value; }

parse_value either_value(const either& chosen) {
    return std::visit([](const auto& side) { return side.value; }, chosen);
}

}  // namespace

parse_expr nonterm_ref(nonterminal key) { return NonTerm{key, same_value}; }

// Folds from the right, so that a and b become Choice{a, Choice{b, never}} and are tried in the
// order given.
parse_expr choice_list(const std::vector<parse_expr>& alternatives) {
    // Empty succeeds on any input, so its NotAhead fails on any.
    const parse_expr never = NotAhead{Empty{}, std::nullopt};
    return std::accumulate(alternatives.rbegin(), alternatives.rend(), never,
                           [](const parse_expr& rest, const parse_expr& first) {
                               return Choice{first, rest, either_value};
                           });
}

parse_expr seq_left(const parse_expr& first, const parse_expr& second) {
    return Sequence{first, second,
                    [](const parse_value& left, const parse_value&) { return left; }};
}

parse_expr seq_right(const parse_expr& first, const parse_expr& second) {
    return Sequence{first, second,
                    [](const parse_value&, const parse_value& right) { return right; }};
}

parse_expr tok_char(char_test test, const parse_value& value) {
    return Token{std::move(test), [value](const input_item&) { return value; }};
}

// The body has to come first, since Empty succeeds anywhere and would keep it from being tried.
parse_expr optional(const parse_expr& body) { return choice_list({body, Empty{}}); }

// The values are options already, so same_value is all that option_map_list needs to unpack them.
parse_value alt_of_values(const value_list& values) {
    return option_bind(option_map_list(same_value, values),
                       [](const regexp_list& items) { return parse_value(Alt{items}); });
}

}  // namespace vell
