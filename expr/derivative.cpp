#include "expr/derivative.h"

#include <algorithm>
#include <span>

#include "expr/normal_form.h"

namespace vell {
namespace {

// Whether any of the expressions matches the empty string. The items of an Alt wait their turn in
// the loop, so that alternations cost no call depth however they nest.
bool accepts_empty_list(std::span<const regexp> worklist) {
    std::vector<std::span<const regexp>> waiting;
    const auto accepts = [&](const regexp& r) {
        return r.match(
            [](const Chars&) { return false; },
            [](const Seq& seq) { return accepts_empty(seq.first) && accepts_empty(seq.second); },
            [](const Repeat&) { return true; },
            [&](const Alt& alt) {
                waiting.emplace_back(alt.items);
                return false;
            },
            [](const Not& negation) { return !accepts_empty(negation.body); });
    };
    while (std::ranges::none_of(worklist, accepts)) {
        if (waiting.empty()) return false;
        worklist = waiting.back();
        waiting.pop_back();
    }
    return true;
}

// The sets that a derivative of r looks its code up in. It depends on the code in no other way.
void add_leading_sets(const regexp& r, std::vector<charset>& sets) {
    const auto add = [&](const regexp& operand) { add_leading_sets(operand, sets); };
    r.match([&](const Chars& chars) { sets.push_back(chars.set); },
            [&](const Seq& seq) {
                add(seq.first);
                if (accepts_empty(seq.first)) add(seq.second);
            },
            [&](const Repeat& repeat) { add(repeat.body); },
            [&](const Alt& alt) { std::ranges::for_each(alt.items, add); },
            [&](const Not& negation) { add(negation.body); });
}

}  // namespace

bool accepts_empty(const regexp& r) { return accepts_empty_list({&r, 1}); }

regexp derivative(char_code code, const regexp& r) {
    const auto derive = [code](const regexp& operand) { return derivative(code, operand); };
    return r.match(
        [&](const Chars& chars) {
            return charset_has_char(code, chars.set) ? epsilon_expr : empty_expr;
        },
        [&](const Seq& seq) {
            const regexp in_first = make_seq(derive(seq.first), seq.second);
            return accepts_empty(seq.first) ? make_alt({in_first, derive(seq.second)}) : in_first;
        },
        [&](const Repeat& repeat) {
            return make_seq(derive(repeat.body), make_repeat(repeat.body));
        },
        [&](const Alt& alt) { return make_alt(map_items(derive, alt)); },
        [&](const Not& negation) { return make_not(derive(negation.body)); });
}

// Neighbouring codes that no set tells apart have the same derivative, and share one tree.
std::vector<transition> transitions(const regexp& r) {
    std::vector<charset> sets;
    add_leading_sets(r, sets);

    std::vector<transition> result;
    result.reserve(alphabet.size());
    for (const char_code code : alphabet) {
        const bool like_previous =
            code > 0 && std::ranges::all_of(sets, [&](const charset& set) {
                return charset_member(code, set) == charset_member(code - 1, set);
            });
        result.push_back({code, like_previous ? result.back().target : derivative(code, r)});
    }
    return result;
}

}  // namespace vell
