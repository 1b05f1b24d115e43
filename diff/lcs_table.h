// The whole table of common-subsequence lengths of two line lists, for a walk from its last cell
// back to its first. Cell (i, j) stands for the first i lines of xs and the first j lines of ys.
//
// Of its n rows, one for each j, only about every sqrt(n)-th is kept. The stretch between two kept
// rows is computed again when the walk enters it.
#pragma once

#include <cstddef>
#include <vector>

#include "common/lines.h"
#include "diff/length_row.h"
#include "diff/match_index.h"

namespace vell {

class lcs_table {
public:
    // ys must outlive the table.
    lcs_table(line_span xs, line_span ys);

    // Whether cell (i - 1, j) is as long as cell (i, j). Both i and j must be at least 1, and
    // neither may grow from one call to the next.
    bool can_spare_x(std::size_t i, std::size_t j);

private:
    std::vector<length_row> lcs_rows(length_row row, line_span ys, std::size_t keep_every);

    line_span ys_;
    match_index matches_;
    std::size_t stride_;
    std::vector<length_row> kept_;     // Rows 0, stride_, 2 * stride_, ...
    std::vector<length_row> stretch_;  // Rows stretch_start_, stretch_start_ + 1, ...
    std::size_t stretch_start_ = 0;
};

}  // namespace vell
