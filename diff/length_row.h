// One row of the table of common-subsequence lengths, at one bit for each cell.
//
// Fix a list ys, and let L(i) be the length of its longest common subsequence with the first i
// elements of a list xs. L(i + 1) is L(i) or L(i) + 1, so the row is known once its rises are: bit
// i is 0 where element i raises the length, and 1 where the length stays flat.
//
// When ys gains an element, each rise moves back to the earliest match of that element since the
// rise before it, and the earliest match after the last rise becomes a new one. Adding the matching
// 1 bits to the row does this for all rises at once: in each run of ones the lowest match turns to
// 0, and its carry ripples up to turn the 0 that ends the run into a 1. The ones that the carry
// cleared on its way are then put back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vell {

// A fixed number of bits, packed so that length_row can add them as one long integer.
class bit_vector {
public:
    bit_vector(std::size_t size, bool value)
        : words_((size + word_bits - 1) / word_bits, value ? all_ones : 0) {}

    bool test(std::size_t i) const { return (words_[i / word_bits] & bit(i)) != 0; }
    void flip(std::size_t i) { words_[i / word_bits] ^= bit(i); }

private:
    friend class length_row;

    // The top bit of each word stays free, to catch the carry of an addition.
    using word = std::uint64_t;
    static constexpr std::size_t word_bits = 63;
    static constexpr word all_ones = (word{1} << word_bits) - 1;

    static word bit(std::size_t i) { return word{1} << (i % word_bits); }

    std::vector<word> words_;
};

class length_row {
public:
    // The row of an empty ys against `size` elements of xs.
    explicit length_row(std::size_t size) : flat_(size, true) {}

    // Whether the length is the same with and without element i of xs.
    bool is_flat_at(std::size_t i) const { return flat_.test(i); }

    // Becomes the row for ys with one more element. `matches` marks where that element occurs in xs
    // and must be at least as long as this row.
    void lcs_row(const bit_vector& matches) {
        using word = bit_vector::word;
        const word* match = matches.words_.data();
        word carry = 0;
        for (word& flat : flat_.words_) {
            const word matching = flat & *match++;
            const word sum = flat + matching + carry;
            carry = sum >> bit_vector::word_bits;
            flat = (sum & bit_vector::all_ones) | (flat ^ matching);
        }
    }

    // This row cut down to at least its first `size` cells. Carries only travel upwards, so those
    // cells never depend on the rest.
    length_row first(std::size_t size) const {
        length_row row(size);
        std::copy_n(flat_.words_.begin(), row.flat_.words_.size(), row.flat_.words_.begin());
        return row;
    }

private:
    bit_vector flat_;
};

}  // namespace vell
