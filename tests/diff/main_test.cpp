/*
 * Runs the diff tool on small files and on one pair big enough to strain its memory and stack.
 */
#include "tests/support/sandbox.h"

namespace vell {
namespace {

using diff = sandbox;

TEST_F(diff, prints_the_changes_and_succeeds_whether_or_not_there_are_any) {
    write_file("f", "---\nb\n");
    // A missing last line end does not count as a change, but the carriage return in g does. The
    // empty argument in the first run has no effect.
    write_file("same", "---\nb");
    write_file("g", "---\r\nb");
    EXPECT_EQ(run({"diff", "", "f", "same"}), prints(""));
    EXPECT_EQ(run({"diff", "f", "g"}), prints("0c0\n< ---\n---\n> ---\r\n"));
}

TEST_F(diff, holds_a_table_of_billions_of_cells_in_little_memory_and_stack) {
    if (sanitized) GTEST_SKIP() << "the sanitizers need room of their own";
    std::string middle;
    for (int i = 0; i < 130'000; ++i) middle += std::to_string(i) + '\n';
    write_file("f", "x\n" + middle);
    write_file("g", middle + "y\n");
    // With 130,001 lines on each side the table has about 16.9 billion cells, far more than 100
    // megabytes could hold.
    EXPECT_EQ(run({"diff", "f", "g"}, {.memory = 100 * megabyte, .stack = megabyte / 4}),
              prints("0d0\n< x\n130001a130000\n> y\n"));
}

}  // namespace
}  // namespace vell
