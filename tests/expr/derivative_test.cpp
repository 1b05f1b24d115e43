/*
 * Checks derivative against expected shapes, and transitions, which answers for all codes at once,
 * against derivative taken code by code. The shapes are compared as text, so a result with the
 * same meaning but another form fails.
 */
#include "expr/derivative.h"

#include <gtest/gtest.h>

#include <tuple>

#include "tests/support/expressions.h"

namespace vell {
namespace {

TEST(derivative, gives_these_shapes) {
    // The results come out simplified: by 'a', alt(seq(a,c),seq(a,b)) leaves c or b, which is
    // printed as the one set [bc].
    const std::tuple<char_code, const char*, const char*> cases[] = {
        {255, ".", "eps"},
        {256, ".", "[]"},
        {'a', "seq(repeat(a),a)", "alt(seq(repeat(a),a),eps)"},
        {'a', "repeat(seq(a,b))", "seq(b,repeat(seq(a,b)))"},
        {'a', "repeat(repeat(a))", "seq(repeat(a),repeat(a))"},
        {'a', "alt(seq(a,c),seq(a,b))", "[bc]"},
        {'a', "alt(a,b,seq(a,c))", "alt(c,eps)"},
        {'a', "not(not(a))", "eps"},
        {'a', "alt(not(b),a)", "not([])"},
        {'b', "seq(not(a),b)", "alt(seq(not([]),b),eps)"},
    };
    for (const auto& [code, r, result] : cases) {
        EXPECT_EQ(show(derivative(code, expr(r))), result) << r << " by " << code;
    }
}

TEST(derivative, transitions_agree_with_it_at_every_code) {
    for (const regexp& r : small_expressions()) {
        const std::vector<transition> moves = transitions(r);
        // Stops on a short list before moves[code] is read.
        ASSERT_EQ(moves.size(), code_count);
        for (const char_code code : alphabet) {
            ASSERT_TRUE(moves[code].code == code && moves[code].target == derivative(code, r))
                << show(r) << " by " << code;
        }
    }
}

TEST(derivative, accepts_empty_needs_no_stack_for_nested_alternatives) {
    regexp r = epsilon_expr;
    // The other item accepts nothing, so the answer lies at the very bottom, 500,000 levels down.
    for (int i = 0; i < 500'000; ++i) r = Alt{{r, empty_expr}};
    EXPECT_TRUE(accepts_empty(r));
}

}  // namespace
}  // namespace vell
