// An in-place quicksort under a strict less-than predicate. It is not stable.
// The pivot is the first element of each range, so ordered input takes quadratic time: shuffle it.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace vell {
namespace quicksort_steps {

// Rearranges lo to hi, both included, and returns a split in [lo, hi) such that nothing up to it
// sorts after the pivot and nothing beyond it sorts before. Elements equal to the pivot stop both
// scans, which splits a run of them in the middle. The pivot is a copy because its element moves.
template <class Less, class T>
std::size_t partition(Less& less, std::vector<T>& array, const T pivot, std::size_t lo,
                      std::size_t hi) {
    const auto scan_up = [&](std::size_t i) {
        while (less(array.at(i), pivot)) ++i;
        return i;
    };
    const auto scan_down = [&](std::size_t j) {
        while (less(pivot, array.at(j))) --j;
        return j;
    };
    std::size_t i = scan_up(lo);
    std::size_t j = scan_down(hi);
    while (i < j) {
        std::swap(array.at(i), array.at(j));
        i = scan_up(i + 1);
        j = scan_down(j - 1);
    }
    return j;
}

// Nesting into the smaller side keeps the depth logarithmic whatever the pivots were.
template <class Less, class T>
void quicksort_range(Less& less, std::vector<T>& array, std::size_t lo, std::size_t hi) {
    while (lo != hi) {
        const std::size_t split = partition(less, array, array.at(lo), lo, hi);
        if (split - lo < hi - split) {
            quicksort_range(less, array, lo, split);
            lo = split + 1;
        } else {
            quicksort_range(less, array, split + 1, hi);
            hi = split;
        }
    }
}

}  // namespace quicksort_steps

// A predicate that is no strict weak order may drive a scan off the array: std::out_of_range.
template <class Less, class T>
void quicksort(Less less, std::vector<T>& array) {
    if (!array.empty()) quicksort_steps::quicksort_range(less, array, 0, array.size() - 1);
}

}  // namespace vell
