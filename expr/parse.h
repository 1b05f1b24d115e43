// From the text of a pattern to its expression.
#pragma once

#include <optional>
#include <string_view>

#include "expr/regexp.h"

namespace vell {

// Absent unless the whole text is a pattern. The expression is not in normal form.
std::optional<regexp> parse_regexp(std::string_view text);

}  // namespace vell
