/*
 * Checks the order of expression trees, the comparison and release of very deep ones, and the
 * removal of equal neighbours. The order is given as a list from smallest to largest, and its
 * entries are compared with each other in both directions and with themselves.
 */
#include "expr/regexp.h"

#include <gtest/gtest.h>

#include "tests/support/expressions.h"

namespace vell {
namespace {

TEST(regexp, orders_trees_by_case_and_then_field_by_field) {
    // Among sets, the codes 0 to 63 weigh most; "?" is code 63, the top bit of their word.
    const char* const ascending[] = {"[]",
                                     "\xff",
                                     "a",
                                     "b",
                                     "[ab]",
                                     "0",
                                     "?",
                                     ".",
                                     "seq(a,b)",
                                     "seq(a,seq(a,b))",
                                     "seq(a,seq(a,seq(a,a)))",
                                     "seq(a,seq(b,a))",
                                     "seq(a,eps)",
                                     "seq(b,a)",
                                     "seq(seq(a,a),b)",
                                     "seq(seq(a,b),a)",
                                     "eps",
                                     "repeat(a)",
                                     "alt()",
                                     "alt(not(a))",
                                     "alt(a,b)",
                                     "alt(b,a)",
                                     "alt(b,b)",
                                     "alt(a,a,a)",
                                     "not([])",
                                     "not(a)"};
    // Among alternatives the length counts before the items: alt(not(a)) comes before alt(a,b),
    // although not(...) is the last case of all. Sequences go by their first part and then by
    // their second.
    for (const auto& x : ascending) {
        for (const auto& y : ascending) {
            // Both references point into the same array, so comparing the addresses gives the
            // order of the two places in the list.
            EXPECT_EQ(expr_compare(expr(x), expr(y)), &x <=> &y) << x << " against " << y;
        }
    }
}

TEST(regexp, compares_and_releases_trees_a_million_deep) {
    const auto tower = [](regexp r) {
        // Each round adds four levels, a sequence, a not, an alternative and a repeat, so 250,000
        // rounds make a million. The towers differ only at the bottom, which forces the comparison
        // all the way down.
        for (int i = 0; i < 250'000; ++i) r = Seq{Not{Alt{{Repeat{r}}}}, epsilon_expr};
        return r;
    };
    EXPECT_EQ(expr_compare(tower(expr("a")), tower(expr("b"))), ordering::less);
}

TEST(regexp, dedup_removes_only_equal_neighbours) {
    // The three a's in a row shrink to one, but the last a stays because b stands before it.
    EXPECT_EQ(show(Alt{dedup_sorted(expr("alt(a,a,a,b,a)").as<Alt>()->items)}), "alt(a,b,a)");
}

}  // namespace
}  // namespace vell
