/*
 * Runs the patch program on files in the scratch directory and checks its exact output and status.
 */
#include "tests/support/sandbox.h"

namespace vell {
namespace {

using namespace std::string_literals;
using patch = sandbox;

TEST_F(patch, prints_the_second_file_from_what_diff_printed) {
    // The contents imitate commands, separators and prefixes, and neither file ends in a newline.
    const std::string first = "1c1\n< a\n---\nkept\n\xff";
    const std::string second = "> b\n\nkept\n\0\r\n0a0"s;
    write_file("f", first);
    write_file("g", second);
    write_file("changes", run({"diff", "f", "g"}).out);
    EXPECT_EQ(run({"patch", "f", "changes"}), prints(second + '\n'));
    EXPECT_EQ(read_file("f"), first);
}

TEST_F(patch, prints_nothing_when_a_later_command_is_rejected) {
    write_file("f", "a\n");
    // The first command is valid, but x must not appear because 2d0 names a line that f lacks.
    write_file("changes", "0a0\n> x\n2d0\n< y\n");
    EXPECT_EQ(run({"patch", "f", "changes"}), fails_with("vell_patch: Patch rejected\n"));
}

}  // namespace
}  // namespace vell
