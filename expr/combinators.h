// The vocabulary that a grammar is written in: recurring shapes of parsing expressions, and the
// steps that its actions share.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "expr/charset.h"
#include "expr/grammar.h"

namespace vell {

// The rule with this key, and its value.
parse_expr nonterm_ref(nonterminal key);

// The first alternative that succeeds, and its value. Of no alternatives, none does.
parse_expr choice_list(const std::vector<parse_expr>& alternatives);

// One after the other, with the value of the side named.
parse_expr seq_left(const parse_expr& first, const parse_expr& second);
parse_expr seq_right(const parse_expr& first, const parse_expr& second);

// One character that passes the test, with the given value.
parse_expr tok_char(char_test test, const parse_value& value = std::nullopt);

// The body, or else nothing with an absent value.
parse_expr optional(const parse_expr& body);

template <class T, class Function>
std::invoke_result_t<Function, const T&> option_bind(const std::optional<T>& option,
                                                     Function function) {
    if (!option) return std::nullopt;
    return function(*option);
}

// The contents of all the function's results; absent, and no further call, once one is absent.
template <class Function, class T,
          class Content = typename std::invoke_result_t<Function, const T&>::value_type>
std::optional<std::vector<Content>> option_map_list(Function function, const std::vector<T>& list) {
    std::vector<Content> contents;
    for (const T& element : list) {
        std::optional<Content> result = function(element);
        if (!result) return std::nullopt;
        contents.push_back(*std::move(result));
    }
    return contents;
}

// The Alt of the values' expressions; absent if any value is.
parse_value alt_of_values(const value_list& values);

constexpr charset charset_of_list(std::string_view characters) {
    charset set = empty_charset;
    for (const char c : characters) set = charset_union(set, charset_singleton(code_of(c)));
    return set;
}

}  // namespace vell
