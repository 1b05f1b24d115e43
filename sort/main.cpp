// sort FILE...: prints the lines of all the files in ascending order of their bytes, taken as
// unsigned, the line end among them.
#include <algorithm>
#include <functional>
#include <random>

#include "common/input_file.h"
#include "common/lines.h"
#include "common/messages.h"
#include "common/output.h"
#include "common/text_buffer.h"
#include "common/tool.h"
#include "sort/quicksort.h"

namespace vell {
namespace {

text_buffer read_files(argument_list names) {
    text_buffer gathered;
    for (const std::string_view name : names) {
        input_file input(name);
        gathered.read_lines(input);
        input.close();
    }
    return gathered;
}

exit_status sort_main(argument_list arguments) {
    try {
        const text_buffer gathered = read_files(arguments);
        line_list lines = split_lines(gathered.text());

        // With a fresh seed for each run, no input can be relied on to meet the worst case.
        std::ranges::shuffle(lines, std::mt19937_64(std::random_device{}()));
        quicksort(std::less{}, lines);

        for (const std::string_view line : lines) write_buffered(line);
        return exit_status::Success;
    } catch (const open_error&) {
        return fail("Cannot open file");
    }
}

}  // namespace
}  // namespace vell

int main(int argc, char** argv) { return vell::run_tool("sort", argc, argv, vell::sort_main); }
