// Expressions for tests: a notation to write them in, and all the small ones.
//
//   a   [ab]   []   .   eps   seq(x,y)   repeat(x)   alt(x,...)   not(x)
#pragma once

#include <string>
#include <string_view>

#include "expr/regexp.h"

namespace vell {

// The tree exactly as written.
regexp expr(std::string_view notation);
std::string show(const regexp& r);

// Every tree of up to five nodes over the leaves a, b, [ab], [], eps and alt().
regexp_list small_expressions();

}  // namespace vell
