// The nodes of a weight-balanced search tree, and the rotations that keep it balanced.
// At every node the subtrees hold at most one entry together, or else neither holds more than three
// times as many as the other.
#pragma once

#include <cstddef>
#include <utility>

#include "expr/shared.h"

namespace vell {

template <class Key, class Value>
struct Node {
    std::size_t size;  // The entries of this node and of all below it.
    Key key;
    Value value;
    shared<Node> left;
    shared<Node> right;
};

// A tree that holds no node is a leaf: the empty map.
template <class Key, class Value>
using map_tree = shared<Node<Key, Value>>;

template <class Key, class Value>
std::size_t map_size(const map_tree<Key, Value>& tree) {
    return tree ? tree->size : 0;
}

template <class Key, class Value>
map_tree<Key, Value> make_node(const Key& key, const Value& value, map_tree<Key, Value> left,
                               map_tree<Key, Value> right) {
    const std::size_t size = 1 + map_size(left) + map_size(right);
    return map_tree<Key, Value>::make(size, key, value, std::move(left), std::move(right));
}

namespace map_balance {

inline constexpr std::size_t delta = 3;  // A side may outweigh the other this many times.
inline constexpr std::size_t ratio = 2;  // An inner subtree this heavy needs a double rotation.

enum class side { Left, Right };

// Both rotations are written once for both sides: "outer" is towards the side that grew, and
// "inner" is away from it.
template <side Grown, class Key, class Value, class Tree>
Tree rebalance(const Key& key, const Value& value, const Tree& grown, const Tree& other) {
    const auto outer = [](const Tree& tree) {
        return Grown == side::Left ? tree->left : tree->right;
    };
    const auto inner = [](const Tree& tree) {
        return Grown == side::Left ? tree->right : tree->left;
    };
    const auto node = [](const Key& k, const Value& v, const Tree& out, const Tree& in) {
        return Grown == side::Left ? make_node(k, v, out, in) : make_node(k, v, in, out);
    };

    if (map_size(grown) <= 1 || map_size(grown) <= delta * map_size(other)) {
        return node(key, value, grown, other);
    }
    const Tree middle = inner(grown);
    if (map_size(middle) < ratio * map_size(outer(grown))) {
        return node(grown->key, grown->value, outer(grown), node(key, value, middle, other));
    }
    return node(middle->key, middle->value,
                node(grown->key, grown->value, outer(grown), outer(middle)),
                node(key, value, inner(middle), other));
}

}  // namespace map_balance

// Rebuilds a balanced node after one insertion into its left subtree.
template <class Key, class Value>
map_tree<Key, Value> rebalance_left(const Key& key, const Value& value,
                                    const map_tree<Key, Value>& left,
                                    const map_tree<Key, Value>& right) {
    return map_balance::rebalance<map_balance::side::Left>(key, value, left, right);
}

// Rebuilds a balanced node after one insertion into its right subtree.
template <class Key, class Value>
map_tree<Key, Value> rebalance_right(const Key& key, const Value& value,
                                     const map_tree<Key, Value>& left,
                                     const map_tree<Key, Value>& right) {
    return map_balance::rebalance<map_balance::side::Right>(key, value, right, left);
}

}  // namespace vell
