#include "expr/regexp.h"

#include <algorithm>
#include <utility>

namespace vell {
namespace {

// The pairs still to compare, the next one last.
using pair_worklist = std::vector<std::pair<const regexp*, const regexp*>>;

bool are_equal_chars(const regexp& x, const regexp& y) {
    const Chars* a = x.as<Chars>();
    const Chars* b = y.as<Chars>();
    return a && b && a->set == b->set;
}

// Drops the characters that two sequences both begin with. The states of a long literal can agree
// for thousands of them, and this loop is several times quicker than the worklist.
std::pair<const Seq*, const Seq*> skip_common_start(const Seq* x, const Seq* y) {
    while (x != y && are_equal_chars(x->first, y->first)) {
        const Seq* x_rest = x->second.as<Seq>();
        const Seq* y_rest = y->second.as<Seq>();
        if (!x_rest || !y_rest) break;
        x = x_rest;
        y = y_rest;
    }
    return {x, y};
}

// Compares what the two roots hold themselves, and leaves their children on the worklist.
ordering compare_roots(const regexp& x, const regexp& y, pair_worklist& worklist) {
    if (x.is_copy_of(y)) return ordering::equal;
    if (x.case_index() != y.case_index()) return x.case_index() <=> y.case_index();

    const auto postpone = [&](const regexp& a, const regexp& b) {
        worklist.emplace_back(&a, &b);
        return ordering::equal;
    };
    return x.match(
        [&](const Chars& chars) { return charset_compare(chars.set, y.as<Chars>()->set); },
        [&](const Seq& seq) {
            const auto [a, b] = skip_common_start(&seq, y.as<Seq>());
            postpone(a->second, b->second);
            return postpone(a->first, b->first);
        },
        [&](const Repeat& repeat) { return postpone(repeat.body, y.as<Repeat>()->body); },
        [&](const Alt& alt) {
            const regexp_list& others = y.as<Alt>()->items;
            if (alt.items.size() != others.size()) return alt.items.size() <=> others.size();
            for (std::size_t i = others.size(); i-- > 0;) postpone(alt.items[i], others[i]);
            return ordering::equal;
        },
        [&](const Not& negation) { return postpone(negation.body, y.as<Not>()->body); });
}

ordering compare_pairs(pair_worklist& worklist) {
    while (!worklist.empty()) {
        const auto [x, y] = worklist.back();
        worklist.pop_back();
        const ordering order = compare_roots(*x, *y, worklist);
        if (std::is_neq(order)) return order;
    }
    return ordering::equal;
}

}  // namespace

ordering expr_compare(const regexp& x, const regexp& y) {
    // Only its storage outlives a call: most comparisons cost less than an allocation would.
    static pair_worklist worklist;
    worklist.clear();
    const ordering order = compare_roots(x, y, worklist);
    return std::is_neq(order) ? order : compare_pairs(worklist);
}

regexp_list dedup_sorted(regexp_list list) {
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

}  // namespace vell
