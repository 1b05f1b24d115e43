#include "diff/lcs_table.h"

#include <cmath>

namespace vell {

lcs_table::lcs_table(line_span xs, line_span ys)
    : ys_(ys), matches_(xs), stride_(1 + static_cast<std::size_t>(std::sqrt(ys.size()))) {
    kept_ = lcs_rows(length_row(xs.size()), ys, stride_);
}

bool lcs_table::can_spare_x(std::size_t i, std::size_t j) {
    if (stretch_.empty() || j < stretch_start_) {
        stretch_.clear();
        stretch_start_ = j - j % stride_;
        // The walk never returns to the cells beyond i, so they are not computed again.
        stretch_ =
            lcs_rows(kept_[j / stride_].first(i), ys_.subspan(stretch_start_, j % stride_), 1);
    }
    return stretch_[j - stretch_start_].is_flat_at(i - 1);
}

// Steps the row through ys. Returns the row itself and every keep_every-th row after it.
std::vector<length_row> lcs_table::lcs_rows(length_row row, line_span ys, std::size_t keep_every) {
    std::vector<length_row> rows{row};
    for (std::size_t j = 1; j <= ys.size(); ++j) {
        row.lcs_row(matches_.mask_of(ys[j - 1]));
        if (j % keep_every == 0) rows.push_back(row);
    }
    return rows;
}

}  // namespace vell
