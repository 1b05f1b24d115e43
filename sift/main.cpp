// sift PATTERN FILE...: prints the lines that the pattern matches from end to end.
// A file that fails does not stop the run, but makes the run a failure.
#include <string>

#include "common/messages.h"
#include "common/tool.h"
#include "expr/parse.h"
#include "sift/line_matcher.h"
#include "sift/scan.h"

namespace vell {
namespace {

constexpr std::string_view usage_message = "Usage: sift <regex> <file> <file>...\n";

std::string parse_error_message(std::string_view pattern) {
    return "Could not parse regexp: " + std::string(pattern) + '\n';
}

exit_status sift_main(argument_list arguments) {
    if (arguments.size() < 2) return fail(usage_message);
    const std::optional<regexp> expression = parse_regexp(arguments.front());
    if (!expression) return fail(parse_error_message(arguments.front()));

    line_matcher matcher(*expression);
    exit_status status = exit_status::Success;
    for (const std::string_view name : arguments.subspan(1)) {
        if (scan_file(matcher, name) != exit_status::Success) status = exit_status::Failure;
    }
    return status;
}

}  // namespace
}  // namespace vell

int main(int argc, char** argv) { return vell::run_tool("sift", argc, argv, vell::sift_main); }
