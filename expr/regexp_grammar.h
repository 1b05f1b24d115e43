// The pattern language: its grammar, and the actions that build an expression from what it matches.
// The trees are raw: nothing is flattened, sorted or simplified.
#pragma once

#include "expr/grammar.h"

namespace vell {

enum class nonterminal { Top, Alternation, Concatenation, Repetition, Atom, ClassBody, Escape };

// Built once, on the first call, so that running out of memory for it is an ordinary failure.
const grammar& regexp_grammar_value();

}  // namespace vell
