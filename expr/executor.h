// Runs a grammar on a small-step machine. What remains to be done is held in continuations on the
// heap, so neither the length nor the nesting of the input costs call depth.
#pragma once

#include <optional>
#include <span>
#include <variant>

#include "expr/grammar.h"
#include "expr/shared.h"
#include "expr/shared_variant.h"

namespace vell {

using parse_input = std::span<const input_item>;

// The finished values, as an immutable list from the top down: saving it is copying a handle.
using value_stack = shared<struct stack_cell>;

struct stack_cell {
    std::optional<parse_value> entry;  // Absent for the marker that a Many lays below its values.
    value_stack below;
};

// The rest of the run, as data.
using parse_kont = shared_variant<struct KEval, struct KApply1, struct KApply2, struct KRestore,
                                  struct KCollect, struct KRepeat, struct KSucceed, struct KFail>;

// Start on an expression that was put off.
struct KEval {
    parse_expr expr;
    parse_kont success;
    parse_kont failure;
};

// Pass the newest value through an action.
struct KApply1 {
    action<parse_value> act;
    parse_kont next;
};

// Combine the two newest values, the older as the first argument.
struct KApply2 {
    action<parse_value, parse_value> act;
    parse_kont next;
};

// Go back to an earlier input and stack.
struct KRestore {
    parse_input input;
    value_stack stack;
    parse_kont next;
};

// End a Many: hand its action all the values since its marker.
struct KCollect {
    action<value_list> act;
    parse_kont next;
};

// Try the body of a Many once more.
struct KRepeat {
    parse_expr body;
    action<value_list> act;
    parse_kont next;
};

// The two ends of a run.
struct KSucceed {};
struct KFail {};

// About to evaluate an expression.
struct SEval {
    parse_expr expr;
    parse_input input;
    value_stack stack;
    parse_kont success;
    parse_kont failure;
};

// About to apply a continuation.
struct SApply {
    parse_kont kont;
    parse_input input;
    value_stack stack;
};

struct parse_success {
    parse_input remaining;
    parse_value value;
};

// The run is over. The outcome is absent if it failed.
struct SResult {
    std::optional<parse_success> outcome;
};

// A continuation found too few values on the stack. The run fails.
struct SStuck {};

using parse_state = std::variant<SEval, SApply, SResult, SStuck>;

// Steps the machine from the given state until the run is over.
SResult run_grammar(const grammar& language, SEval start);

}  // namespace vell
