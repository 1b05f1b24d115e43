// A stable merge sort. The predicate `le` is <=, not <: it must hold for equal elements.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace vell {
namespace merge_sort_steps {

// Unlike a braced list, this moves the elements.
template <class T, class... Rest>
std::vector<T> list_of(T& first, Rest&... rest) {
    std::vector<T> list;
    list.reserve(1 + sizeof...(rest));
    list.push_back(std::move(first));
    (list.push_back(std::move(rest)), ...);
    return list;
}

template <class Le, class T>
std::vector<T> order_two(Le le, T x, T y) {
    return le(x, y) ? list_of(x, y) : list_of(y, x);
}

template <class Le, class T>
std::vector<T> order_three(Le le, T x, T y, T z) {
    if (le(x, y)) {
        if (le(y, z)) return list_of(x, y, z);
        return le(x, z) ? list_of(x, z, y) : list_of(z, x, y);
    }
    if (!le(y, z)) return list_of(z, y, x);
    return le(x, z) ? list_of(y, x, z) : list_of(y, z, x);
}

// A tie goes to xs.
template <class Le, class T>
std::vector<T> merge_sorted(Le le, std::vector<T> xs, std::vector<T> ys) {
    std::vector<T> merged;
    merged.reserve(xs.size() + ys.size());
    auto x = xs.begin();
    auto y = ys.begin();
    while (x != xs.end() && y != ys.end()) merged.push_back(std::move(le(*x, *y) ? *x++ : *y++));
    std::move(x, xs.end(), std::back_inserter(merged));
    std::move(y, ys.end(), std::back_inserter(merged));
    return merged;
}

// Moves the n elements from xs on into a sorted list.
template <class Le, class Iterator>
std::vector<std::iter_value_t<Iterator>> sort_prefix(Le le, std::ptrdiff_t n, Iterator xs) {
    switch (n) {
        case 0: return {};
        case 1: return list_of(xs[0]);
        case 2: return order_two(le, std::move(xs[0]), std::move(xs[1]));
        case 3: return order_three(le, std::move(xs[0]), std::move(xs[1]), std::move(xs[2]));
        default:
            const std::ptrdiff_t half = n / 2;
            return merge_sorted(le, sort_prefix(le, half, xs),
                                sort_prefix(le, n - half, xs + half));
    }
}

}  // namespace merge_sort_steps

// The elements of a random-access list, as a sorted vector.
template <class Le, class List>
auto merge_sort(Le le, List xs) {
    return merge_sort_steps::sort_prefix(le, std::ssize(xs), xs.begin());
}

// Compares elements by a key, which may be a function or a pointer to a member.
template <class Compare, class Key>
auto compare_on(Compare compare, Key key) {
    return [=](const auto& x, const auto& y) {
        return compare(std::invoke(key, x), std::invoke(key, y));
    };
}

}  // namespace vell
