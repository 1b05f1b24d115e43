/*
 * Checks normal_form against is_normal, a separate statement of the rules, and against a few fixed
 * shapes. On the small expressions the result must obey the rules, a second pass must change
 * nothing, and the input must come back equal exactly when it was normal already.
 */
#include "expr/normal_form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/expressions.h"

namespace vell {
namespace {

bool is_normal(const regexp& r) {
    // Inside a sequence the empty set would make the whole match nothing, and epsilon would add
    // nothing.
    const auto is_factor = [](const regexp& x) {
        return is_normal(x) && x != empty_expr && x != epsilon_expr;
    };
    // Nested alternatives have to be flattened. An empty item adds nothing, and not([]) already
    // matches everything, so it cannot stand beside others.
    const auto is_item = [](const regexp& x) {
        return is_normal(x) && !x.as<Alt>() && x != empty_expr && x != expr("not([])");
    };
    // Items must rise strictly, which rules out duplicates too. A set may only come first, so two
    // sets in one list have to be merged.
    const auto misplaced = [](const regexp& x, const regexp& y) {
        return expr_leq(y, x) || y.as<Chars>();
    };
    return r.match([](const Chars&) { return true; },
                   [&](const Seq& x) {
                       // Sequences lean to the right: the first part may not be a sequence itself.
                       return !x.first.as<Seq>() && is_factor(x.first) && is_factor(x.second);
                   },
                   [](const Repeat& x) { return !x.body.as<Repeat>() && is_normal(x.body); },
                   [&](const Alt& x) {
                       return x.items.size() >= 2 && std::ranges::all_of(x.items, is_item) &&
                              std::ranges::adjacent_find(x.items, misplaced) == x.items.end();
                   },
                   [](const Not& x) { return !x.body.as<Not>() && is_normal(x.body); });
}

TEST(normal_form, obeys_its_rules_and_changes_only_trees_that_break_them) {
    for (const regexp& r : small_expressions()) {
        const regexp normal = normal_form(r);
        ASSERT_TRUE(is_normal(normal)) << show(r) << " gave " << show(normal);
        ASSERT_EQ(show(normal_form(normal)), show(normal));
        ASSERT_EQ(normal == r, is_normal(r)) << show(r);
    }
}

TEST(normal_form, gives_these_shapes) {
    // In the first case a and b merge into [ab] although seq(a,b) stands between them. In the
    // fourth, not([]) swallows all the rest.
    const std::pair<const char*, const char*> cases[] = {
        {"alt(a,seq(a,b),b)", "alt([ab],seq(a,b))"},
        {"alt(repeat(a),seq(a,b),[],repeat(a))", "alt(seq(a,b),repeat(a))"},
        {"alt(alt(eps,a),alt(seq(a,b),eps))", "alt(a,seq(a,b),eps)"},
        {"alt(a,not(b),alt(seq(a,b),not([])))", "not([])"},
        {"seq(seq(a,seq(b,c)),seq(seq(d,eps),f))", "seq(a,seq(b,seq(c,seq(d,f))))"},
    };
    for (const auto& [raw, normal] : cases) EXPECT_EQ(show(normal_form(expr(raw))), normal) << raw;
}

}  // namespace
}  // namespace vell
