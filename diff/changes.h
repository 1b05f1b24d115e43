// Writes the differences between two files as change commands, the format that patch reads:
//
//   1,3c1      the first file's range, a (add), d (delete) or c (change), the second file's range
//   < old      the removed lines
//   < older
//   ---        only in a change
//   > new      the added lines
//
// Numbers name the gaps between lines, with 0 at the top of the file. "1,3" spans gap 1 to gap 3;
// a range of one line or none gives only the gap where it opens.
#pragma once

#include <string>

#include "common/lines.h"

namespace vell {

// One command for each stretch between the common lines. Each of those is found again at its first
// occurrence after the one before it; if there is none, this throws std::invalid_argument.
std::string walk_changes(line_span common, line_span first, line_span second);

}  // namespace vell
