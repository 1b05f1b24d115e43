#include "patch/apply.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "patch/header.h"

namespace vell {
namespace {

// A command that lies within the file and has all its added lines.
struct hunk {
    std::size_t start;    // How many lines of the file lie before it.
    std::size_t removed;  // How many it removes there.
    line_list added;
};

// Removes and returns the first `count` lines, or all if there are fewer.
line_span take(line_span& lines, std::size_t count) {
    const line_span taken = lines.first(std::min(count, lines.size()));
    lines = lines.subspan(taken.size());
    return taken;
}

std::optional<std::string_view> strip_add_prefix(std::string_view line) {
    if (!line.starts_with("> ")) return std::nullopt;
    return line.substr(2);
}

std::optional<line_list> strip_add_prefixes(line_span lines) {
    line_list stripped;
    stripped.reserve(lines.size());
    for (const std::string_view line : lines) {
        const auto rest = strip_add_prefix(line);
        if (!rest) return std::nullopt;
        stripped.push_back(*rest);
    }
    return stripped;
}

// How many lines a range holds; absent if it is reversed or holds more than the limit.
std::optional<std::size_t> length_of(const header_range& range, std::size_t limit) {
    if (range.end) return difference(range.start, *range.end, limit);
    return limit >= 1 ? std::optional<std::size_t>(1) : std::nullopt;
}

// Takes one command off the front of the change list.
std::optional<hunk> take_hunk(line_span& changes, std::size_t file_size) {
    const auto header = parse_hunk_header(take(changes, 1).front());
    if (!header) return std::nullopt;
    const auto& [first, letter, second] = *header;
    const bool removes = letter == 'd' || letter == 'c';
    const bool adds = letter == 'a' || letter == 'c';
    if (!removes && !adds) return std::nullopt;
    if ((first.end && !removes) || (second.end && !adds)) return std::nullopt;

    const auto start = difference(decimal{}, first.start, file_size);
    if (!start) return std::nullopt;
    const auto removed = removes ? length_of(first, file_size - *start) : 0;
    if (!removed) return std::nullopt;
    take(changes, *removed);
    if (!adds) return hunk{*start, *removed, {}};

    if (removes) take(changes, 1);  // The separator.
    const auto count = length_of(second, changes.size());
    if (!count || *count == 0) return std::nullopt;
    auto added = strip_add_prefixes(take(changes, *count));
    if (!added) return std::nullopt;
    return hunk{*start, *removed, *std::move(added)};
}

void append(line_list& list, line_span lines) {
    list.insert(list.end(), lines.begin(), lines.end());
}

}  // namespace

std::optional<line_list> apply_hunks(line_span changes, line_span file) {
    line_list patched;
    patched.reserve(file.size() + changes.size());
    std::size_t offset = 0;  // How many lines of the file are copied or removed by now.
    while (!changes.empty()) {
        const std::optional<hunk> next = take_hunk(changes, file.size());
        if (!next || next->start < offset) return std::nullopt;
        append(patched, file.subspan(offset, next->start - offset));
        append(patched, next->added);
        offset = next->start + next->removed;
    }
    append(patched, file.subspan(offset));
    return patched;
}

}  // namespace vell
