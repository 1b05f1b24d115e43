/*
 * Builds and writes what goes to standard error. The tool's name is shared state that report() and
 * no_file_message() put in their prefix, so it has to be set before either is called.
 */
#include "common/messages.h"

#include <array>

#include "common/output.h"

namespace vell {
namespace {

std::string_view tool_name;

std::array<std::string_view, 3> prefix_pieces() { return {"vell_", tool_name, ": "}; }

}  // namespace

void set_tool_name(std::string_view name) { tool_name = name; }

void report(std::string_view description) noexcept {
    // The pieces are written one by one, as joining them would need memory.
    for (const std::string_view piece : prefix_pieces()) write_standard_error(piece);
    write_standard_error(description);
    write_standard_error("\n");
}

exit_status fail(std::string_view message) {
    write_standard_error(message);
    return exit_status::Failure;
}

// Ends in a line end of its own, unlike a description for report(), so it can go to fail() as it
// stands.
std::string no_file_message(std::string_view name) {
    std::string message;
    for (const std::string_view piece : prefix_pieces()) message += piece;
    return message.append(name).append(": No such file or directory\n");
}

}  // namespace vell
