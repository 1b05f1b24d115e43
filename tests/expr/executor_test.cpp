/*
 * Runs small parser expressions through run_grammar and compares the value and the unread input as
 * one line of text. The helpers build expressions whose actions return trees, so the printed tree
 * shows which actions ran and on what. run ties this together: it wraps the characters as items,
 * supplies a grammar with a single rule and passes on the success continuation it was given.
 */
#include "expr/executor.h"

#include <gtest/gtest.h>

#include <tuple>

#include "expr/combinators.h"
#include "tests/support/expressions.h"

namespace vell {
namespace {

// The actions here record what they were given as a tree.
parse_value letter(const input_item& item) { return expr({&item.character, 1}); }

parse_expr token(char wanted) {
    return Token{[wanted](char c) { return c == wanted; }, letter};
}

parse_expr then(const parse_expr& first, const parse_expr& second) {
    return Sequence{first, second, [](const parse_value& x, const parse_value& y) {
                        // Both sides must have produced a value, since each is unwrapped here.
                        return parse_value(Seq{x.value(), y.value()});
                    }};
}

parse_expr many(const parse_expr& body) { return Many{body, alt_of_values}; }

// Makes the winning branch visible: a second choice is wrapped in not(...), and a first one passes
// through as it is.
parse_value negate_second(const either& chosen) {
    if (const auto* second = std::get_if<Second>(&chosen)) return Not{second->value.value()};
    return std::get<First>(chosen).value;
}

constexpr nonterminal defined{0};
// The grammar in run has no rule for this one.
constexpr nonterminal undefined{1};

// "VALUE|REMAINING INPUT", or "fails".
std::string run(const parse_expr& start, std::string_view text,
                const parse_kont& success = KSucceed{}) {
    std::vector<input_item> items;
    for (const char c : text) items.push_back({c, {}});
    const grammar language{start, {{defined, token('a')}}};
    // The result has a single member, which the binding takes out. That member is empty when the
    // parse fails.
    const auto [outcome] = run_grammar(language, {start, items, {}, success, KFail{}});
    if (!outcome) return "fails";
    return (outcome->value ? show(*outcome->value) : "") + '|' +
           std::string(text.substr(text.size() - outcome->remaining.size()));
}

TEST(executor, evaluates_each_kind_of_expression) {
    const parse_expr a = token('a');
    const parse_expr b = token('b');
    const parse_expr c = token('c');
    const auto repeat = [](const parse_value& x) { return parse_value(Repeat{x.value()}); };

    // Some cases turn on what is not tried. In "a choice is final" the first a succeeds, c then
    // meets b, and the choice is not reopened for a b. In "no rule ends the run" the a that would
    // match is never reached. In "a failed repetition leaves no trace" the second round takes an
    // a, misses its b and gives the a back.
    const std::tuple<const char*, parse_expr, const char*, const char*> cases[] = {
        {"empty", Empty{expr("v")}, "a", "v|a"},
        {"any at the end", AnyChar{letter}, "", "fails"},
        {"token at the end", a, "", "fails"},
        {"sequence", then(a, AnyChar{letter}), "abc", "seq(a,b)|c"},
        {"first choice", Choice{a, a, negate_second}, "a", "a|"},
        {"second choice starts over", Choice{then(a, b), a, negate_second}, "ac", "not(a)|c"},
        {"a choice is final", then(choice_list({a, then(a, b)}), c), "abc", "fails"},
        {"no choices", choice_list({}), "", "fails"},
        {"no repetition", many(a), "b", "alt()|b"},
        {"a failed repetition leaves no trace", many(then(a, b)), "aba", "alt(seq(a,b))|a"},
        {"nested repetitions", many(then(a, many(b))), "abbab",
         "alt(seq(a,alt(b,b)),seq(a,alt(b)))|"},
        {"a repetition without a value", many(seq_right(a, optional(b))), "aba", "|"},
        {"not ahead", NotAhead{then(a, b), expr("v")}, "ac", "v|ac"},
        {"ahead", optional(NotAhead{a, expr("v")}), "a", "|a"},
        {"rule", NonTerm{defined, repeat}, "a", "repeat(a)|"},
        {"no rule ends the run", choice_list({nonterm_ref(undefined), a}), "a", "fails"},
        {"one side's value", then(seq_left(a, b), seq_right(a, b)), "abab", "seq(a,b)|"},
    };
    for (const auto& [what, start, text, result] : cases)
        EXPECT_EQ(run(start, text), result) << what;
}

TEST(executor, fails_when_a_continuation_lacks_its_values) {
    // A single token leaves too few values for these continuations, and that has to end as an
    // ordinary failure.
    EXPECT_EQ(run(token('a'), "a", KApply2{{}, KSucceed{}}), "fails");
    EXPECT_EQ(run(token('a'), "a", KRestore{{}, {}, KApply1{{}, KSucceed{}}}), "fails");
    EXPECT_EQ(run(token('a'), "a", KRestore{{}, {}, KSucceed{}}), "fails");
}

}  // namespace
}  // namespace vell
