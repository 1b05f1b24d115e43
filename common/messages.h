// What a tool says on standard error when something goes wrong.
#pragma once

#include <string>
#include <string_view>

#include "common/failure.h"

namespace vell {

// Sets the TOOL of the messages below. The name must stay valid for the rest of the run.
void set_tool_name(std::string_view name);

// Writes "vell_TOOL: ", the description and a line end. It allocates nothing and is safe in a
// signal handler.
void report(std::string_view description) noexcept;

// Writes the message as it stands and returns the status of a failed run.
[[nodiscard]] exit_status fail(std::string_view message);

// The message for a file that cannot be opened. It is the same whatever the reason.
std::string no_file_message(std::string_view name);

}  // namespace vell
