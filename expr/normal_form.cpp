/*
 * Builds normal forms from the bottom up: normal_form simplifies the children first, then hands
 * them to the make_ function for their case. Those functions look only at the top of their
 * operands, so they rely on operands that are normal already.
 */
#include "expr/normal_form.h"

#include <algorithm>
#include <utility>

#include "expr/merge_sort.h"

namespace vell {
namespace {

// One level is enough, because an Alt in normal form holds no Alt.
regexp_list flatten_alt(const regexp_list& items) {
    regexp_list flat;
    flat.reserve(items.size());
    for (const regexp& item : items) {
        if (const Alt* alt = item.as<Alt>()) {
            flat.insert(flat.end(), alt->items.begin(), alt->items.end());
        } else {
            flat.push_back(item);
        }
    }
    return flat;
}

// Joins the Chars at the front into one. In a sorted list those are all the Chars.
regexp_list merge_charsets(regexp_list items) {
    charset joined = empty_charset;
    auto end = items.begin();
    for (; end != items.end() && end->as<Chars>(); ++end) {
        joined = charset_union(joined, end->as<Chars>()->set);
    }
    if (end - items.begin() >= 2) {
        items.front() = Chars{joined};
        items.erase(items.begin() + 1, end);
    }
    return items;
}

bool is_everything(const regexp& r) {
    const Not* negation = r.as<Not>();
    return negation && negation->body == empty_expr;
}

// Walks down the right spine of a and puts b at its end: x(yz) followed by b becomes x(y(zb)). The
// call depth grows with the length of a.
regexp seq_append(const regexp& a, const regexp& b) {
    if (const Seq* seq = a.as<Seq>()) return Seq{seq->first, seq_append(seq->second, b)};
    return Seq{a, b};
}

}  // namespace

regexp make_alt(const regexp_list& items) {
    // The order matters: flattening exposes the inner Chars, sorting brings them to the front for
    // merging, and equal neighbours can then be dropped.
    regexp_list list = dedup_sorted(merge_charsets(merge_sort(expr_leq, flatten_alt(items))));
    if (std::ranges::any_of(list, is_everything)) return Not{empty_expr};
    // The least expression can only be in front, and after the merge there is at most one.
    if (!list.empty() && list.front() == empty_expr) list.erase(list.begin());
    if (list.empty()) return empty_expr;
    if (list.size() == 1) return list.front();
    return Alt{std::move(list)};
}

regexp make_seq(const regexp& a, const regexp& b) {
    if (a == empty_expr || b == empty_expr) return empty_expr;
    if (a == epsilon_expr) return b;
    if (b == epsilon_expr) return a;
    return seq_append(a, b);
}

// Since epsilon_expr is itself a Repeat, it comes back unchanged.
regexp make_repeat(const regexp& r) { return r.as<Repeat>() ? r : Repeat{r}; }

regexp make_not(const regexp& r) { return r.as<Not>() ? r.as<Not>()->body : Not{r}; }

regexp normal_form(const regexp& r) {
    return r.match(
        [&](const Chars&) { return r; },
        [](const Seq& seq) { return make_seq(normal_form(seq.first), normal_form(seq.second)); },
        [](const Repeat& repeat) { return make_repeat(normal_form(repeat.body)); },
        [](const Alt& alt) { return make_alt(map_items(normal_form, alt)); },
        [](const Not& negation) { return make_not(normal_form(negation.body)); });
}

}  // namespace vell
