// Searches one file and prints what it finds.
#pragma once

#include <string_view>

#include "common/failure.h"
#include "sift/line_matcher.h"

namespace vell {

// Prints the matching lines as "NAME:LINE". A file that cannot be opened, read or closed, or that
// is standard output, is reported here and gives a failure status; any other failure passes out.
[[nodiscard]] exit_status scan_file(line_matcher& matcher, std::string_view name);

}  // namespace vell
