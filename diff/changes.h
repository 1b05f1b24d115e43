// Writes the differences between two files as change commands, the format that patch reads:
//
//   1,3c1      the first file's range, a (add), d (delete) or c (change), the second file's range
//   < old      the removed lines
//   < older
//   ---        only in a change
//   > new      the added lines
//
// A range is the number of lines before it and, if it holds several, a comma and the number of
// lines up to its end.
#pragma once

#include <string>

#include "common/lines.h"

namespace vell {

// One command for each stretch between the common lines. Each of those is found again at its first
// occurrence after the one before it; if there is none, this throws std::invalid_argument.
std::string walk_changes(line_span common, line_span first, line_span second);

}  // namespace vell
