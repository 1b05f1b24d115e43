// Regular expressions as immutable trees, and a total order on their shapes.
#pragma once

#include <vector>

#include "expr/charset.h"
#include "expr/shared_variant.h"

namespace vell {

// The order of the cases is the first key of expr_compare.
using regexp = shared_variant<struct Chars, struct Seq, struct Repeat, struct Alt, struct Not>;
using regexp_list = std::vector<regexp>;

// A single character, any member of the set.
struct Chars {
    charset set;
};

// Concatenation.
struct Seq {
    regexp first;
    regexp second;
};

// The body any number of times, none included.
struct Repeat {
    regexp body;
};

// The union of the items.
struct Alt {
    regexp_list items;
};

// The complement of the body.
struct Not {
    regexp body;
};

// Matches nothing. It is the least of all expressions.
inline const regexp empty_expr = Chars{empty_charset};

// Matches only the empty string.
inline const regexp epsilon_expr = Repeat{empty_expr};

// Orders by case, then field by field; an Alt by its length before its items. Two expressions are
// equal exactly when they are the same tree. The depth of the trees costs no stack.
ordering expr_compare(const regexp& x, const regexp& y);

inline bool operator==(const regexp& x, const regexp& y) { return std::is_eq(expr_compare(x, y)); }
inline bool expr_leq(const regexp& x, const regexp& y) { return std::is_lteq(expr_compare(x, y)); }

// Reduces each run of equal neighbours to one.
regexp_list dedup_sorted(regexp_list list);

// What the function makes of each item, in the items' order.
template <class Function>
regexp_list map_items(Function function, const Alt& alt) {
    regexp_list results;
    results.reserve(alt.items.size());
    for (const regexp& item : alt.items) results.push_back(function(item));
    return results;
}

}  // namespace vell
