/*
 * Runs the concat tool on files in a sandbox and checks the bytes it copies, the message and
 * status it fails with, and the order of its reads and writes.
 */
#include "tests/support/sandbox.h"

namespace vell {
namespace {

using namespace std::string_literals;
using concat = sandbox;

TEST_F(concat, copies_bytes_unchanged_in_the_order_named) {
    // The s suffix keeps the zero byte inside the string, where a plain literal would end.
    write_file("f", "a\0\xff"s);
    write_file("-g", "b\n");
    write_file("empty", "");
    EXPECT_EQ(run({"concat"}), prints(""));
    EXPECT_EQ(run({"concat", "f", "", "empty", "-g", "f"}), prints("a\0\xff"s + "b\na\0\xff"s));
}

TEST_F(concat, writes_each_block_before_it_reads_the_next) {
    const std::string bytes(256, 'x');
    write_file("f", bytes);
    // The 256 bytes go out as 255 and 1, and the last read is the one that finds the end.
    EXPECT_EQ(run({"concat", "f"}, {.fault = "trace"}),
              (outcome{bytes, "r255 w255 r255 w1 r255 "}));
}

TEST_F(concat, stops_at_the_first_failure_and_keeps_what_it_copied) {
    write_file("f", "a");
    const auto stopped = [](const std::string& why) {
        return outcome{"a", "vell_concat: " + why + "\n", 3};
    };
    EXPECT_EQ(run({"concat", "f", "missing", "f"}), stopped("missing: No such file or directory"));
    EXPECT_EQ(run({"concat", "f", "f/g", "f"}), stopped("f/g: Not a directory"));
    EXPECT_EQ(run({"concat", "f", ".", "f"}), stopped(".: Is a directory"));
    // The fault strikes after the first copy, so "a" appears once and the second f is not reached.
    EXPECT_EQ(run({"concat", "f", "f"}, {.fault = "close"}), stopped("f: Input/output error"));
}

}  // namespace
}  // namespace vell
