/*
 * Runs the echo tool and checks its text and the sizes of its writes.
 */
#include "tests/support/sandbox.h"

namespace vell {
namespace {

using echo = sandbox;

TEST_F(echo, joins_its_arguments_with_single_spaces) {
    const std::string long_word(100'000, 'x');
    // Empty arguments add neither a word nor a space, and "-n" and backslashes are ordinary text.
    const std::pair<command, std::string> cases[] = {
        {{"echo"}, "\n"},
        {{"echo", "", "a", "", "b", ""}, "a b\n"},
        {{"echo", "-n", " a  b", "\\t\xff"}, "-n  a  b \\t\xff\n"},
        {{"echo", long_word, "end"}, long_word + " end\n"},
    };
    for (const auto& [words, out] : cases) EXPECT_EQ(run(words), prints(out));
}

TEST_F(echo, writes_in_blocks_and_the_line_end_apart) {
    EXPECT_EQ(run({"echo"}, {.fault = "trace"}).err, "w1 ");
    // The 600 bytes leave as 255, 255 and 90, followed by the line end alone.
    EXPECT_EQ(run({"echo", std::string(600, 'x')}, {.fault = "trace"}).err, "w255 w255 w90 w1 ");
}

}  // namespace
}  // namespace vell
