/*
 * Runs the sift program in a child process and compares its output, error text and exit status
 * with exact values. Each case first writes its input to the scratch directory, and matching lines
 * come back with the file's name in front. Later cases limit the memory or the stack, or make
 * system calls fail, through the conditions passed to run().
 */
#include <random>
#include <tuple>

#include "tests/support/sandbox.h"

namespace vell {
namespace {

using namespace std::string_literals;
using sift = sandbox;

std::string random_letters(std::size_t count, unsigned kinds = 26) {
    // One generator with a fixed seed serves all calls, so the letters differ from call to call
    // but repeat from run to run.
    static std::mt19937 random(1);
    std::string letters(count, ' ');
    for (char& letter : letters) letter = static_cast<char>('a' + random() % kinds);
    return letters;
}

TEST_F(sift, prints_the_lines_that_match_from_end_to_end) {
    // A last line without a newline still counts and is printed with one. A carriage return
    // belongs to its line, so "ab." matches "ab\r", and the dot also takes a NUL byte.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"abc", "xabc\nabc\nabcd\nabc", "f:abc\nf:abc\n"},
        {"x", "a\n", ""},
        {"a*", "\nb\naa\n", "f:\nf:aa\n"},
        {"ab.", "ab\nab\r\n", "f:ab\r\n"},
        {"a.\xff", "a\0\xff\n"s, "f:a\0\xff\n"s},
        {"-v", "a\n-v\n", "f:-v\n"},
    };
    for (const auto& [pattern, text, out] : cases) {
        write_file("f", text);
        EXPECT_EQ(run({"sift", pattern, "f"}), prints(out)) << pattern;
    }
}

TEST_F(sift, refuses_a_bad_command_line_before_it_opens_a_file) {
    const outcome usage = fails_with("Usage: sift <regex> <file> <file>...\n");
    EXPECT_EQ(run({"sift"}), usage);
    EXPECT_EQ(run({"sift", "", "("}), usage);
    EXPECT_EQ(run({"sift", "(", "missing"}), fails_with("Could not parse regexp: (\n"));
}

TEST_F(sift, goes_on_after_a_file_that_fails) {
    write_file("f", "a\nab");
    // The status stays 3 although the file after the failing one succeeds.
    EXPECT_EQ(run({"sift", "a", "f", "f/g", "./f"}),
              (outcome{"f:a\n./f:a\n", "vell_sift: f/g: No such file or directory\n", 3}));
    EXPECT_EQ(run({"sift", "a", ".", "f"}),
              (outcome{"f:a\n", "vell_sift: .: Is a directory\n", 3}));

    // The read that fails comes in the middle of the first file's last line.
    const std::string error = "vell_sift: f: Input/output error\n";
    // The unfinished "ab" of the first file is dropped, while the second pass over f prints both
    // lines.
    EXPECT_EQ(run({"sift", ".*", "f", "f"}, {.fault = "read"}),
              (outcome{"f:a\nf:a\nf:ab\n", error, 3}));
    EXPECT_EQ(run({"sift", "a", "f", "f"}, {.fault = "close"}),
              (outcome{"f:a\nf:a\n", error + error, 3}));
}

TEST_F(sift, reads_a_file_that_is_larger_than_its_memory) {
    if (sanitized) GTEST_SKIP() << "the sanitizers need room of their own";
    std::string text;
    while (text.size() < 32 * megabyte) text += "a short line\n";
    write_file("f", text + "last\n");
    // The file is twice as large as the memory allowed, so it cannot be held whole.
    EXPECT_EQ(run({"sift", "last", "f"}, {.memory = 16 * megabyte}), prints("f:last\n"));
}

TEST_F(sift, takes_long_and_deep_patterns) {
    const std::string literal = random_letters(10'000);
    std::string words = "word";
    // These alternatives have eight letters each, so only "word" itself can match a line of the
    // file.
    for (int i = 1; i < 1000; ++i) words += '|' + random_letters(8);
    const std::string nested = std::string(60'000, '(') + 'a' + std::string(60'000, ')');
    const std::string unclosed(120'000, '(');
    write_file("f", "a\nword\n" + literal + '\n' + literal.substr(1));

    EXPECT_EQ(run({"sift", literal, "f"}), prints("f:" + literal + '\n'));
    EXPECT_EQ(run({"sift", words, "f"}), prints("f:word\n"));
    EXPECT_EQ(run({"sift", nested, "f"}), prints("f:a\n"));
    EXPECT_EQ(run({"sift", unclosed, "f"}),
              fails_with("Could not parse regexp: " + unclosed + '\n'));
}

TEST_F(sift, tells_apart_more_states_than_sixteen_bits_can_number) {
    if (sanitized) GTEST_SKIP() << "too slow under the sanitizers";
    std::string text;
    std::string out;
    for (int i = 0; i < 1000; ++i) {
        const std::string line = random_letters(40, 2) + '\n';
        text += line;
        // Index 23 is followed by 16 letters, one for each dot in the pattern. Deciding this while
        // reading forward means remembering the last 17 letters, which has 2^17 = 131072
        // combinations.
        if (line[40 - 17] == 'a') out += "f:" + line;
    }
    write_file("f", text);
    EXPECT_EQ(run({"sift", ".*a" + std::string(16, '.'), "f"}), prints(out));
}

TEST_F(sift, reports_a_pattern_that_outgrows_the_memory_or_the_stack) {
    if (sanitized) GTEST_SKIP() << "the sanitizers need room of their own";
    write_file("f", "a\n");
    // Running out of memory has status 1 and running out of stack has 2, apart from the usual 3.
    const outcome no_memory = fails_with("vell_sift: Out of memory\n", 1);
    // The file is one short line, so it is the pattern that uses up the memory.
    EXPECT_EQ(run({"sift", ".*a" + std::string(30, '.'), "f"}, {.memory = 32 * megabyte}),
              no_memory);
    EXPECT_EQ(run({"sift", std::string(120'000, '('), "f"}, {.memory = 64 * megabyte}), no_memory);
    EXPECT_EQ(run({"sift", random_letters(100'000), "f"}, {.stack = megabyte}),
              fails_with("vell_sift: Call depth exceeded\n", 2));
}

}  // namespace
}  // namespace vell
