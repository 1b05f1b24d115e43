// concat FILE...: copies the files to standard output, byte for byte.
// The first failure ends the run; what was copied before it stays.
#include <array>
#include <cstddef>

#include "common/input_file.h"
#include "common/output.h"
#include "common/tool.h"

namespace vell {
namespace {

// Says how many bytes it moved; none means that the file is used up.
std::size_t copy_block(input_file& input) {
    std::array<char, block_size> block;
    const std::size_t length = input.read(block);
    write_unbuffered({block.data(), length});
    return length;
}

void copy_stream(input_file& input) {
    while (copy_block(input) > 0) continue;
}

void copy_files(argument_list names) {
    for (const std::string_view name : names) {
        input_file input(name);
        input.refuse_own_output();
        copy_stream(input);
        input.close();
    }
}

exit_status concat_main(argument_list arguments) {
    copy_files(arguments);
    return exit_status::Success;
}

}  // namespace
}  // namespace vell

int main(int argc, char** argv) { return vell::run_tool("concat", argc, argv, vell::concat_main); }
