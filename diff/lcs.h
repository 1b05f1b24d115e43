// Finds as many lines as possible that two files share in the same order.
#pragma once

#include "common/lines.h"

namespace vell {

// A longest common subsequence. Which one is fixed, since it decides what diff prints: the common
// prefix and then the common suffix are taken whole. Between them, from the front, equal lines are
// paired; of unequal ones the first list's is passed over unless that would shorten the result.
line_list lcs(line_span first, line_span second);

}  // namespace vell
