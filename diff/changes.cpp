/*
 * Cuts both files at each common line in turn and prints what lies between two cuts as one change
 * command. walk_changes holds what is left of either file as a stretch, which split_at_line
 * divides into the part to print now and the part for the next round. The start of a stretch
 * travels with its lines, so line_range can number them without the whole file.
 */
#include "diff/changes.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace vell {
namespace {

// Consecutive lines of one file.
struct stretch {
    line_span lines;
    std::size_t start;  // How many of the file's lines lie before them.
};

// Two lines after the first three give "3,5"; one line there, or none, gives "3".
std::string line_range(const stretch& side) {
    std::string text = std::to_string(side.start);
    if (side.lines.size() >= 2) text += ',' + std::to_string(side.start + side.lines.size());
    return text;
}

// Two empty sides would count as an addition, so format_hunk rules them out first.
char change_kind(const stretch& removed, const stretch& added) {
    if (removed.lines.empty()) return 'a';
    return added.lines.empty() ? 'd' : 'c';
}

std::string hunk_header(const stretch& removed, const stretch& added) {
    return line_range(removed) + change_kind(removed, added) + line_range(added) + '\n';
}

std::string prefix_lines(line_span lines, std::string_view prefix) {
    std::string text;
    for (const std::string_view line : lines) text.append(prefix).append(line);
    return text;
}

// Empty when neither side has a line.
std::string format_hunk(const stretch& removed, const stretch& added) {
    if (removed.lines.empty() && added.lines.empty()) return {};
    const char* const separator = change_kind(removed, added) == 'c' ? "---\n" : "";
    return hunk_header(removed, added) + prefix_lines(removed.lines, "< ") + separator +
           prefix_lines(added.lines, "> ");
}

// The lines before the first one that equals `line`, and those after it.
std::pair<stretch, stretch> split_at_line(std::string_view line, const stretch& whole) {
    const auto found = std::ranges::find(whole.lines, line);
    if (found == whole.lines.end()) throw std::invalid_argument("Common line not found");
    const line_span before(whole.lines.begin(), found);
    const line_span after(found + 1, whole.lines.end());
    // The 1 stands for the matched line itself: with 4 lines before the whole and the match at
    // index 2, the rest starts at 7.
    return {{before, whole.start}, {after, whole.start + before.size() + 1}};
}

}  // namespace

std::string walk_changes(line_span common, line_span first, line_span second) {
    std::string changes;
    stretch first_rest{first, 0};
    stretch second_rest{second, 0};
    for (const std::string_view line : common) {
        const auto [removed, first_after] = split_at_line(line, first_rest);
        const auto [added, second_after] = split_at_line(line, second_rest);
        changes += format_hunk(removed, added);
        first_rest = first_after;
        second_rest = second_after;
    }
    // What follows the last common line, or both files whole when they share none.
    changes += format_hunk(first_rest, second_rest);
    return changes;
}

}  // namespace vell
