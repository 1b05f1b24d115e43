// A persistent ordered map. Inserting copies one path and shares the rest with the old tree.
// All operations on one tree take the same three-way comparator, and call it with the key that
// they were given first and a node's key second.
#pragma once

#include <compare>
#include <optional>
#include <utility>

#include "expr/map_balance.h"

namespace vell {

template <class Key, class Value>
map_tree<Key, Value> map_singleton(const Key& key, const Value& value) {
    return make_node(key, value, {}, {});
}

template <class Compare, class Key, class Value>
std::optional<Value> map_lookup(Compare compare, const Key& key, const map_tree<Key, Value>& tree) {
    for (const auto* subtree = &tree; *subtree;) {
        const Node<Key, Value>& node = **subtree;
        const auto order = compare(key, node.key);
        if (std::is_eq(order)) return node.value;
        subtree = std::is_lt(order) ? &node.left : &node.right;
    }
    return std::nullopt;
}

template <class Compare, class Key, class Value>
bool map_member(Compare compare, const Key& key, const map_tree<Key, Value>& tree) {
    return map_lookup(compare, key, tree).has_value();
}

// An entry with an equal key is replaced, key and value.
template <class Compare, class Key, class Value>
map_tree<Key, Value> map_insert(Compare compare, const Key& key, const Value& value,
                                const map_tree<Key, Value>& tree) {
    if (!tree) return map_singleton(key, value);
    const auto order = compare(key, tree->key);
    if (std::is_eq(order)) return make_node(key, value, tree->left, tree->right);
    if (std::is_lt(order)) {
        const auto left = map_insert(compare, key, value, tree->left);
        return rebalance_left(tree->key, tree->value, left, tree->right);
    }
    const auto right = map_insert(compare, key, value, tree->right);
    return rebalance_right(tree->key, tree->value, tree->left, right);
}

// Threads the accumulator through function(key, value, accumulator), from the greatest key down.
template <class Function, class Accumulator, class Key, class Value>
Accumulator map_fold_right(Function function, Accumulator accumulator,
                           const map_tree<Key, Value>& tree) {
    if (!tree) return accumulator;
    accumulator = map_fold_right(function, std::move(accumulator), tree->right);
    accumulator = function(tree->key, tree->value, std::move(accumulator));
    return map_fold_right(function, std::move(accumulator), tree->left);
}

}  // namespace vell
