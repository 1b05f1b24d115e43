/*
 * Runs the sort program on files in the scratch directory and checks its exact output, its stack
 * use on a large input, and its silence on standard output when a file fails.
 */
#include <tuple>

#include "tests/support/sandbox.h"

namespace vell {
namespace {

using namespace std::string_literals;
using sort = sandbox;

TEST_F(sort, prints_the_lines_of_all_files_in_byte_order) {
    // The newline takes part in the comparison: tab (9) < newline (10) < space (32), so "a\tb"
    // comes before "a" and "a b" after it. Bytes compare as unsigned, which puts \xff last.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", "", ""},
        {"b\nA", "a\n\nB", "\nA\nB\na\nb\n"},
        {"a b\na\n", "a\tb\na\n", "a\tb\na\na\na b\n"},
        {"\xff\n\x7f\n", "\0b\n\0a\n"s, "\0a\n\0b\n\x7f\n\xff\n"s},
    };
    for (const auto& [f, g, out] : cases) {
        write_file("f", f);
        write_file("g", g);
        EXPECT_EQ(run({"sort", "f", "g"}), prints(out));
    }
    EXPECT_EQ(run({"sort"}), prints(""));
}

// Without the shuffle these lines would cost some 10^11 comparisons.
TEST_F(sort, leaves_a_large_sorted_file_as_it_is) {
    std::string text;
    for (int i = 1'000'000; i < 2'000'000; ++i) text += std::to_string(i) + '\n';
    write_file("f", text);
    EXPECT_EQ(run({"sort", "f"}, {.stack = megabyte / 4}), prints(text));
}

TEST_F(sort, prints_nothing_when_any_file_fails) {
    write_file("f", "a\n");
    // Of two bad files, the first one named decides the message.
    EXPECT_EQ(run({"sort", "f", "missing", "."}), fails_with("Cannot open file"));
    EXPECT_EQ(run({"sort", "f", ".", "missing"}), fails_with("vell_sort: .: Is a directory\n"));
    EXPECT_EQ(run({"sort", "f"}, {.fault = "close"}),
              fails_with("vell_sort: f: Input/output error\n"));
}

}  // namespace
}  // namespace vell
