// The shell around every tool: it hands over the arguments, flushes the output, and turns whatever
// failure escapes into a message and an exit status.
#pragma once

#include <span>
#include <string_view>

#include "common/failure.h"

namespace vell {

// The command line without the program's name and without empty arguments.
using argument_list = std::span<const std::string_view>;

using tool_main = exit_status (*)(argument_list);

// Runs the tool called `name` and returns what main() should.
int run_tool(std::string_view name, int argc, char** argv, tool_main body);

}  // namespace vell
