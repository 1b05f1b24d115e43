/*
 * Checks a balanced search tree by its exact shape after chosen insertions, by what it does with
 * equal keys, and by a long random run beside std::map. An insertion returns a new tree and has to
 * leave the old one as it was, so the random test keeps both and looks into each.
 */
#include "expr/map_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace vell {
namespace {

using tree = map_tree<int, int>;
using entries = std::vector<std::pair<int, int>>;
constexpr std::compare_three_way compare;

// The tree on one line: "((1 2 .) 3 4)" has 3 at its root and nothing to the right of 2.
std::string shape(const tree& t) {
    if (!t) return ".";
    if (t->size == 1) return std::to_string(t->key);
    return '(' + shape(t->left) + ' ' + std::to_string(t->key) + ' ' + shape(t->right) + ')';
}

bool is_balanced(const tree& t) {
    if (!t) return true;
    const std::size_t l = map_size(t->left);
    const std::size_t r = map_size(t->right);
    // Neither side may be more than three times the other. Pairs that hold at most one node
    // together are exempt, because sizes 0 and 1 would break that rule.
    return t->size == 1 + l + r && (l + r <= 1 || (l <= 3 * r && r <= 3 * l)) &&
           is_balanced(t->left) && is_balanced(t->right);
}

TEST(map_tree, rotates_into_these_shapes) {
    // After 1 to 5 the root 2 has 1 node on its left and 3 on its right, which is just allowed.
    // Adding 6 makes that 4, so the tree turns and 4 becomes the root.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{1, 3, 2}, "(1 2 3)"},
        {{3, 1, 2}, "(1 2 3)"},
        {{1, 2, 3, 4, 5}, "(1 2 (3 4 5))"},
        {{1, 2, 3, 4, 5, 5}, "(1 2 (3 4 5))"},
        {{1, 2, 3, 4, 5, 6}, "((1 2 3) 4 (. 5 6))"},
        {{1, 2, 3, 5, 6, 4}, "((1 2 .) 3 (4 5 6))"},
        {{7, 9, 2, 1, 5, 4}, "((1 2 4) 5 (. 7 9))"},
        {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, "(((1 2 .) 3 (4 5 6)) 7 (8 9 10))"},
    };
    for (const auto& [keys, expected] : cases) {
        tree t;
        for (const int key : keys) t = map_insert(compare, key, 0, t);
        EXPECT_EQ(shape(t), expected) << testing::PrintToString(keys);
    }
}

TEST(map_tree, replaces_the_key_along_with_the_value) {
    // By tens 11 and 12 are equal, so the tree keeps one node, and its printed key tells which of
    // the two survived.
    const auto by_tens = [](int x, int y) { return x / 10 <=> y / 10; };
    EXPECT_EQ(shape(map_insert(by_tens, 12, 0, map_singleton(11, 0))), "12");
}

TEST(map_tree, stays_balanced_and_agrees_with_a_plain_map) {
    std::mt19937 random(1);
    std::map<int, int> oracle;
    tree t;
    for (int value = 0; value < 2000; ++value) {
        const int key = std::uniform_int_distribution(0, 999)(random);
        // The insertion reads t before the exchange stores the new tree in it.
        const tree before = std::exchange(t, map_insert(compare, key, value, t));
        ASSERT_TRUE(is_balanced(t));
        ASSERT_EQ(map_lookup(compare, key, t), value);
        ASSERT_EQ(map_member(compare, key, before), oracle.contains(key));
        // No value is used twice, so finding this one in the old tree would mean that the
        // insertion had changed it.
        ASSERT_NE(map_lookup(compare, key, before), value);
        // Updated last, because the check on the old tree needs the oracle as it was before the
        // insertion.
        oracle[key] = value;
    }
    const auto collect = [](int key, int value, entries list) {
        list.emplace_back(key, value);
        return list;
    };
    // The fold starts at the largest key, so the list is compared with the oracle read in reverse.
    EXPECT_EQ(map_fold_right(collect, entries{}, t), entries(oracle.rbegin(), oracle.rend()));
}

}  // namespace
}  // namespace vell
