#include "diff/lcs.h"

#include <algorithm>
#include <cstddef>

#include "diff/lcs_table.h"

namespace vell {
namespace {

line_span common_prefix(line_span xs, line_span ys) {
    return {xs.begin(), std::ranges::mismatch(xs, ys).in1};
}

line_list reversed(line_span lines) { return {lines.rbegin(), lines.rend()}; }

// How many lines of each list are left.
struct cell {
    std::size_t i;
    std::size_t j;
};

// Where to go from a cell whose two lines differ. A tie passes over the line of xs.
cell better_cell(lcs_table& table, cell at) {
    return table.can_spare_x(at.i, at.j) ? cell{at.i - 1, at.j} : cell{at.i, at.j - 1};
}

// The two lists come reversed, so walking their table backwards meets the lines in file order.
void append_common_lines(line_span xs, line_span ys, line_list& common) {
    if (xs.empty() || ys.empty()) return;
    lcs_table table(xs, ys);
    for (cell at{xs.size(), ys.size()}; at.i > 0 && at.j > 0;) {
        if (xs[at.i - 1] == ys[at.j - 1]) {
            common.push_back(xs[at.i - 1]);
            at = {at.i - 1, at.j - 1};
        } else {
            at = better_cell(table, at);
        }
    }
}

}  // namespace

line_list lcs(line_span first, line_span second) {
    const line_span prefix = common_prefix(first, second);
    const line_list xs = reversed(first.subspan(prefix.size()));
    const line_list ys = reversed(second.subspan(prefix.size()));
    const line_span suffix = common_prefix(xs, ys);

    line_list common(prefix.begin(), prefix.end());
    append_common_lines(line_span(xs).subspan(suffix.size()), line_span(ys).subspan(suffix.size()),
                        common);
    common.insert(common.end(), suffix.rbegin(), suffix.rend());
    return common;
}

}  // namespace vell
