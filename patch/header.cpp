/*
 * Reads a header by splitting twice: the line at letters and line ends into two ranges, then each
 * range at commas into one or two numbers.
 */
#include "patch/header.h"

#include <algorithm>
#include <vector>

namespace vell {
namespace {

bool is_header_separator(char c) { return c == 'a' || c == 'd' || c == 'c' || c == '\n'; }
bool is_comma(char c) { return c == ','; }

// The non-empty pieces between the separators.
std::vector<std::string_view> split_pieces(bool (*is_separator)(char), std::string_view text) {
    std::vector<std::string_view> pieces;
    auto start = std::ranges::find_if_not(text, is_separator);
    while (start != text.end()) {
        const auto end = std::find_if(start, text.end(), is_separator);
        pieces.emplace_back(start, end);
        start = std::find_if_not(end, text.end(), is_separator);
    }
    return pieces;
}

std::optional<header_range> parse_range(std::string_view text) {
    const auto numbers = split_pieces(is_comma, text);
    if (numbers.empty() || numbers.size() > 2) return std::nullopt;
    const auto start = parse_decimal(numbers.front());
    const auto end = parse_decimal(numbers.back());
    if (!start || !end) return std::nullopt;
    // With one number, front and back are the same piece, and the end stays absent. That matters
    // to length_of: "5" is one line, but "5,5" is none.
    return header_range{*start, numbers.size() == 2 ? end : std::nullopt};
}

}  // namespace

std::optional<parsed_header> parse_hunk_header(std::string_view line) {
    const auto ranges = split_pieces(is_header_separator, line);
    if (ranges.size() != 2) return std::nullopt;
    const auto first = parse_range(ranges[0]);
    const auto second = parse_range(ranges[1]);
    if (!first || !second) return std::nullopt;
    // The index is the length of the first piece, which finds the letter if the line begins with
    // that piece: in "1,3c1" it is 3. It stays within the line, since a separator and the second
    // piece follow the first.
    return parsed_header{*first, line[ranges[0].size()], *second};
}

}  // namespace vell
