// Applies a list of change commands to the lines of a file.
#pragma once

#include <optional>

#include "common/lines.h"

namespace vell {

// The patched file, as views into both arguments' bytes; absent if any command does not fit.
// Commands must come in file order and must not overlap. Their removed lines and separators are
// passed over by count and never read, and of a second range only the length matters.
std::optional<line_list> apply_hunks(line_span changes, line_span file);

}  // namespace vell
