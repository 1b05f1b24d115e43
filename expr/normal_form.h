// Simplifies expressions, so that trivially different spellings become equal trees.
// An expression has only finitely many derivatives in this form, so its automaton is finite.
//
// In a normal form:
//   - a Seq nests to the right, and has neither empty_expr nor epsilon_expr as an operand;
//   - no Repeat stands directly in a Repeat, no Not in a Not and no Alt in an Alt;
//   - an Alt has two or more items in strictly ascending order, at most one of them a Chars, and
//     none of them empty_expr or its complement.
#pragma once

#include "expr/regexp.h"

namespace vell {

regexp normal_form(const regexp& r);

// Given normal forms, each of these returns a normal form.
regexp make_alt(const regexp_list& items);
regexp make_seq(const regexp& a, const regexp& b);
regexp make_repeat(const regexp& r);
regexp make_not(const regexp& r);

}  // namespace vell
