// echo WORD...: prints the words with one space between them, and a line end.
#include <string>

#include "common/output.h"
#include "common/tool.h"

namespace vell {
namespace {

std::string join(argument_list words, char separator) {
    std::string text;
    for (const std::string_view word : words) {
        if (!text.empty()) text += separator;
        text += word;
    }
    return text;
}

exit_status echo_main(argument_list arguments) {
    write_unbuffered(join(arguments, ' '));
    write_unbuffered("\n");
    return exit_status::Success;
}

}  // namespace
}  // namespace vell

int main(int argc, char** argv) { return vell::run_tool("echo", argc, argv, vell::echo_main); }
