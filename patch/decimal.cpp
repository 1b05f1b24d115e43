#include "patch/decimal.h"

#include <algorithm>

namespace vell {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The digit that counts 10 to the power of `place`.
std::size_t digit_at(decimal number, std::size_t place) {
    if (place >= number.digits.size()) return 0;
    return static_cast<std::size_t>(number.digits[number.digits.size() - 1 - place] - '0');
}

}  // namespace

std::optional<decimal> parse_decimal(std::string_view text) {
    if (text.empty() || !std::ranges::all_of(text, is_digit)) return std::nullopt;
    return decimal{text};
}

// Subtracts from the highest place down. Lower places can neither bring a negative difference back
// to zero nor shrink a positive one, so the first step out of bounds settles the answer.
std::optional<std::size_t> difference(decimal from, decimal to, std::size_t limit) {
    std::size_t result = 0;
    for (std::size_t place = std::max(from.digits.size(), to.digits.size()); place-- > 0;) {
        result = 10 * result + digit_at(to, place);
        if (result < digit_at(from, place)) return std::nullopt;
        result -= digit_at(from, place);
        if (result > limit) return std::nullopt;
    }
    return result;
}

}  // namespace vell
