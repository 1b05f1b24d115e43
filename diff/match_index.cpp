#include "diff/match_index.h"

#include <utility>

namespace vell {
namespace {

// A line is frequent when it makes up more than one in this many. That bounds the number of masks,
// and a rare line's mask costs less to build than the step that uses it.
constexpr std::size_t frequent_share = 256;

void flip_all(bit_vector& mask, std::span<const std::size_t> positions) {
    for (const std::size_t position : positions) mask.flip(position);
}

}  // namespace

match_index::match_index(line_span lines) : scratch_(lines.size(), false) {
    for (std::size_t i = 0; i < lines.size(); ++i) by_line_[lines[i]].positions.push_back(i);
    for (auto& [line, found] : by_line_) {
        if (found.positions.size() > lines.size() / frequent_share) {
            flip_all(found.mask.emplace(lines.size(), false), found.positions);
        }
    }
}

const bit_vector& match_index::mask_of(std::string_view line) {
    flip_all(scratch_, std::exchange(in_scratch_, {}));
    const auto entry = by_line_.find(line);
    if (entry == by_line_.end()) return scratch_;

    const occurrences& found = entry->second;
    if (found.mask) return *found.mask;
    in_scratch_ = found.positions;
    flip_all(scratch_, in_scratch_);
    return scratch_;
}

}  // namespace vell
