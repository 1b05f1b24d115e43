/*
 * Runs a grammar as a machine whose state says what to do next: SEval tries an expression, and
 * SApply hands the input and the value stack to a continuation. evaluate breaks an expression into
 * its parts and notes in the success and failure continuations what is to follow; apply carries
 * those out. run_grammar repeats such steps in a loop until an SResult comes up, so nested rules
 * cost no call depth.
 */
#include "expr/executor.h"

#include <algorithm>
#include <utility>

namespace vell {
namespace {

// The value may itself be absent, so it is wrapped once more: its cell still differs from a
// marker, whose entry is empty.
value_stack push(parse_value value, const value_stack& stack) {
    return value_stack::make(std::make_optional(std::move(value)), stack);
}

value_stack push_marker(const value_stack& stack) { return value_stack::make(std::nullopt, stack); }

bool has_value_on_top(const value_stack& stack) { return stack && stack->entry.has_value(); }

// The values above the topmost marker in the order pushed, and what lies below that marker.
std::pair<value_list, value_stack> pop_to_marker(value_stack stack) {
    value_list values;
    for (; has_value_on_top(stack); stack = stack->below) values.push_back(*stack->entry);
    std::ranges::reverse(values);
    // The marker is dropped too; without one, every value was taken and the rest is the empty
    // stack.
    return {std::move(values), stack ? stack->below : stack};
}

value_stack collect_values(const action<value_list>& act, const value_stack& stack) {
    const auto [values, rest] = pop_to_marker(stack);
    return push(act(values), rest);
}

// The continuation of one alternative of a Choice.
template <class Side>
parse_kont chosen(const action<either>& act, const parse_kont& next) {
    return KApply1{[act](const parse_value& value) { return act(Side{value}); }, next};
}

// Every case keeps one bargain: success adds a single value to the stack, and failure leaves input
// and stack as they were. That is why no grammar gets the machine stuck.
parse_state evaluate(const grammar& language, const SEval& state) {
    const parse_input input = state.input;
    const value_stack& stack = state.stack;
    const parse_kont& success = state.success;
    const parse_kont& failure = state.failure;

    const auto back_here = [&](const parse_kont& next) { return KRestore{input, stack, next}; };
    const auto consume_if = [&](bool fits, const action<input_item>& act) {
        return fits ? SApply{success, input.subspan(1), push(act(input.front()), stack)}
                    : SApply{failure, input, stack};
    };

    return state.expr.match_to<parse_state>(
        [&](const Empty& e) { return SApply{success, input, push(e.value, stack)}; },
        [&](const AnyChar& e) { return consume_if(!input.empty(), e.act); },
        [&](const Token& e) {
            return consume_if(!input.empty() && e.test(input.front().character), e.act);
        },
        [&](const NonTerm& e) -> parse_state {
            const auto found = std::ranges::find(language.rules, e.key, &rule::key);
            // An unknown key ends the whole run with an empty result; the failure continuation,
            // and any alternative in it, is passed over.
            if (found == language.rules.end()) return SResult{};
            return SEval{found->body, input, stack, KApply1{e.act, success}, failure};
        },
        [&](const Sequence& e) {
            // When the second part fails, the first may have taken input and has left a value, so
            // both are put back before the failure goes on.
            const KEval second{e.second, KApply2{e.act, success}, back_here(failure)};
            return SEval{e.first, input, stack, second, failure};
        },
        [&](const Choice& e) {
            // Once the first side succeeds, a later failure does not return to the second: a or
            // ab, followed by c, fails on abc.
            const KEval second{e.second, chosen<Second>(e.act, success), failure};
            return SEval{e.first, input, stack, chosen<First>(e.act, success), back_here(second)};
        },
        [&](const Many& e) {
            // The marker keeps the loop's values apart from older ones. Each success of the body
            // adds one above it, and the first failure collects them; if that comes at once, the
            // list is empty.
            return SEval{e.body, input, push_marker(stack), KRepeat{e.body, e.act, success},
                         KCollect{e.act, success}};
        },
        [&](const NotAhead& e) {
            // The continuations trade places, so a body that matches makes the whole fail. Either
            // way the input goes back to where it was.
            return SEval{e.body, input, stack, back_here(failure),
                         KRestore{input, push(e.value, stack), success}};
        });
}

parse_state apply(const SApply& state) {
    const parse_input input = state.input;
    const value_stack& stack = state.stack;

    return state.kont.match_to<parse_state>(
        [&](const KEval& k) { return SEval{k.expr, input, stack, k.success, k.failure}; },
        [&](const KApply1& k) -> parse_state {
            if (!has_value_on_top(stack)) return SStuck{};
            return SApply{k.next, input, push(k.act(*stack->entry), stack->below)};
        },
        [&](const KApply2& k) -> parse_state {
            if (!has_value_on_top(stack) || !has_value_on_top(stack->below)) return SStuck{};
            // The second operand was pushed last, so the deeper cell holds the first.
            const stack_cell& deeper = *stack->below;
            return SApply{k.next, input, push(k.act(*deeper.entry, *stack->entry), deeper.below)};
        },
        [&](const KRestore& k) { return SApply{k.next, k.input, k.stack}; },
        [&](const KCollect& k) { return SApply{k.next, input, collect_values(k.act, stack)}; },
        [&](const KRepeat& k) {
            // Passing this same continuation on as the success closes the loop; a failure now
            // collects the values of the earlier rounds.
            return SEval{k.body, input, stack, state.kont, KCollect{k.act, k.next}};
        },
        [&](const KSucceed&) {
            // The input left over need not be empty; it is returned beside the value.
            return has_value_on_top(stack) ? SResult{{{input, *stack->entry}}} : SResult{};
        },
        [](const KFail&) { return SResult{}; });
}

parse_state grammar_step(const grammar& language, const parse_state& state) {
    const by_case step{[&](const SEval& s) { return evaluate(language, s); },
                       [](const SApply& s) { return apply(s); }, [](const SResult& s) { return s; },
                       [](const SStuck&) { return SResult{}; }};
    return std::visit<parse_state>(step, state);
}

// SStuck still counts as running: one more step turns it into an empty result.
bool is_running_state(const parse_state& state) { return !std::holds_alternative<SResult>(state); }

}  // namespace

SResult run_grammar(const grammar& language, SEval start) {
    parse_state state = std::move(start);
    while (is_running_state(state)) state = grammar_step(language, state);
    return std::get<SResult>(std::move(state));
}

}  // namespace vell
