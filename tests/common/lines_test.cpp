/*
 * Checks that reading a file whole and reading it line by line give equal lines, from regular
 * files as well as from pipes.
 */
#include "common/lines.h"

#include <sys/stat.h>

#include <thread>

#include "common/line_reader.h"
#include "tests/support/sandbox.h"

namespace vell {
namespace {

using namespace std::string_literals;
using strings = std::vector<std::string>;

strings read_whole(std::string_view name) {
    // The lines are copied into strings because `file` ends with this function.
    const text_file file = read_text_file(name).value();
    return {file.lines.begin(), file.lines.end()};
}

strings read_line_by_line(std::string_view name) {
    input_file input(name);
    line_reader reader(input);
    strings lines;
    while (const auto line = reader.next_line()) lines.emplace_back(*line);
    return lines;
}

using reading = sandbox;

TEST_F(reading, both_readers_give_the_same_lines_from_files_and_pipes) {
    // Without its first byte and with a line end, the block is again exactly 65536 bytes, so lines
    // end at that size and just beyond it.
    const std::string block(65536, 'x');
    const std::string huge(1'000'000, 'y');
    const std::pair<std::string, strings> cases[] = {
        {"", {}},
        {"\n\n", {"\n", "\n"}},
        {"a\nb", {"a\n", "b\n"}},
        {"a\0b\r\n\xff\n"s, {"a\0b\r\n"s, "\xff\n"}},
        {block, {block + "\n"}},
        {block.substr(1) + "\nz", {block.substr(1) + "\n", "z\n"}},
        {"a\n" + huge + "\nb\n", {"a\n", huge + "\n", "b\n"}},
    };
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    for (const auto& [bytes, lines] : cases) {
        SCOPED_TRACE(std::to_string(bytes.size()) + " bytes");
        write_file("file", bytes);
        for (const auto read : {read_whole, read_line_by_line}) {
            // Comparing to a bool keeps megabyte strings out of a failure message; the trace gives
            // the size instead.
            EXPECT_TRUE(read("file") == lines);
            // Opening a pipe waits for the other end, so the writer needs its own thread. It is
            // joined at the end of each round, before the pipe is used again.
            const std::jthread writer(write_file, "pipe", bytes);
            EXPECT_TRUE(read("pipe") == lines);
        }
    }
}

}  // namespace
}  // namespace vell
