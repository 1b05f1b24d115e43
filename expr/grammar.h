// Parsing-expression grammars as data. Choice is ordered and final, repetition is greedy, and an
// expression that fails consumes nothing. "expr/executor.h" runs them.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "expr/regexp.h"
#include "expr/shared_variant.h"

namespace vell {

// The result of a parsing expression. Punctuation, such as a bracket, has an absent one.
using parse_value = std::optional<regexp>;
using value_list = std::vector<parse_value>;

// The key of a rule. The executor only compares keys; the grammar's author names them.
enum class nonterminal;

using position = std::array<int, 3>;
using location = std::pair<position, position>;

// The location is carried to the actions unread.
struct input_item {
    char character;
    location where;
};

// The value of a Choice, marked with the alternative that gave it.
struct First {
    parse_value value;
};
struct Second {
    parse_value value;
};
using either = std::variant<First, Second>;

using char_test = std::function<bool(char)>;

template <class... Arguments>
using action = std::function<parse_value(const Arguments&...)>;

using parse_expr = shared_variant<struct Empty, struct AnyChar, struct Token, struct NonTerm,
                                  struct Sequence, struct Choice, struct Many, struct NotAhead>;

// Succeeds without consuming anything.
struct Empty {
    parse_value value;
};

// Any one item.
struct AnyChar {
    action<input_item> act;
};

// One item, if the test accepts its character.
struct Token {
    char_test test;
    action<input_item> act;
};

// The rule with this key. If there is none, the whole run fails.
struct NonTerm {
    nonterminal key;
    action<parse_value> act;
};

// The first, then the second on what the first left.
struct Sequence {
    parse_expr first;
    parse_expr second;
    action<parse_value, parse_value> act;
};

// The first, or if that fails the second.
struct Choice {
    parse_expr first;
    parse_expr second;
    action<either> act;
};

// The body as often as it succeeds. The body must consume something when it does.
struct Many {
    parse_expr body;
    action<value_list> act;
};

// Succeeds, without consuming anything, exactly where the body fails.
struct NotAhead {
    parse_expr body;
    parse_value value;
};

struct rule {
    nonterminal key;
    parse_expr body;
};

struct grammar {
    parse_expr start;
    std::vector<rule> rules;
};

}  // namespace vell
