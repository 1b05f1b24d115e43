// Sets of the character codes 0 to 255.
// A larger code may be passed anywhere, and is a member of no set.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>

namespace vell {

using ordering = std::strong_ordering;

using char_code = unsigned;
inline constexpr char_code code_count = 256;

constexpr char_code code_of(char character) { return static_cast<unsigned char>(character); }

// Code c is bit c % 64 of word c / 64.
struct charset {
    std::array<std::uint64_t, 4> words;

    bool operator==(const charset&) const = default;
};

inline constexpr charset empty_charset{};
inline constexpr charset full_charset{{UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX}};

// Unlike <<, defined for every count.
constexpr std::uint64_t word_shift_left(std::uint64_t word, unsigned count) {
    return count < 64 ? word << count : 0;
}

constexpr bool bit_test(unsigned index, std::uint64_t word) {
    return (word & word_shift_left(1, index)) != 0;
}

// A code that is too large falls to the last word, beyond its 64 bits.
constexpr unsigned word_of(char_code code) { return std::min(code / 64, 3U); }
constexpr unsigned bit_of(char_code code) { return code - 64 * word_of(code); }

constexpr bool charset_member(char_code code, const charset& set) {
    return bit_test(bit_of(code), set.words[word_of(code)]);
}

constexpr bool charset_has_char(char_code code, const charset& set) {
    return code < code_count && charset_member(code, set);
}

constexpr charset charset_singleton(char_code code) {
    charset set = empty_charset;
    set.words[word_of(code)] = word_shift_left(1, bit_of(code));
    return set;
}

constexpr charset charset_union(charset a, const charset& b) {
    for (std::size_t k = 0; k < a.words.size(); ++k) a.words[k] |= b.words[k];
    return a;
}

// Word by word from word 0, so the empty set is the least.
constexpr ordering charset_compare(const charset& a, const charset& b) {
    return a.words <=> b.words;
}

}  // namespace vell
