// patch FILE CHANGES: prints the file with the change commands applied, or nothing at all.
#include "common/lines.h"
#include "common/messages.h"
#include "common/output.h"
#include "common/tool.h"
#include "patch/apply.h"

namespace vell {
namespace {

// The tests compare this text exactly, without the tool's prefix, which the rejection message
// below spells out itself.
constexpr std::string_view usage_message = "Usage: patch <file> <patch>\n";
constexpr std::string_view rejected_message = "vell_patch: Patch rejected\n";

exit_status patch_file(std::string_view file_name, std::string_view changes_name) {
    // The first failure ends the run, so when both names are missing only the file is reported.
    const std::optional<text_file> file = read_text_file(file_name);
    if (!file) return fail(no_file_message(file_name));
    const std::optional<text_file> changes = read_text_file(changes_name);
    if (!changes) return fail(no_file_message(changes_name));

    // The result holds views into both texts, so `file` and `changes` must live until the last
    // line is written.
    const std::optional<line_list> patched = apply_hunks(changes->lines, file->lines);
    if (!patched) return fail(rejected_message);
    // Nothing is written before every command has been accepted. The lines carry their own line
    // ends.
    for (const std::string_view line : *patched) write_buffered(line);
    return exit_status::Success;
}

exit_status patch_main(argument_list arguments) {
    return arguments.size() == 2 ? patch_file(arguments[0], arguments[1]) : fail(usage_message);
}

}  // namespace
}  // namespace vell

int main(int argc, char** argv) { return vell::run_tool("patch", argc, argv, vell::patch_main); }
