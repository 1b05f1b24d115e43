// diff FIRST SECOND: prints the change commands that turn the first file into the second.
#include "common/lines.h"
#include "common/messages.h"
#include "common/output.h"
#include "common/tool.h"
#include "diff/changes.h"
#include "diff/lcs.h"

namespace vell {
namespace {

constexpr std::string_view usage_message = "Usage: diff <file> <file>\n";

// When both files are missing, only the first is named.
exit_status diff_files(std::string_view first_name, std::string_view second_name) {
    const std::optional<text_file> first = read_text_file(first_name);
    if (!first) return fail(no_file_message(first_name));
    const std::optional<text_file> second = read_text_file(second_name);
    if (!second) return fail(no_file_message(second_name));

    const line_list common = lcs(first->lines, second->lines);
    // The common lines occur in both files in this order, so walk_changes finds each of them and
    // does not throw.
    write_buffered(walk_changes(common, first->lines, second->lines));
    // Files that differ also end in success; only the output tells the two cases apart.
    return exit_status::Success;
}

// The count is checked before either argument is indexed.
exit_status diff_main(argument_list arguments) {
    return arguments.size() == 2 ? diff_files(arguments[0], arguments[1]) : fail(usage_message);
}

}  // namespace
}  // namespace vell

int main(int argc, char** argv) { return vell::run_tool("diff", argc, argv, vell::diff_main); }
