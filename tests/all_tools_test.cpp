// What several tools do alike, checked on each of the real programs.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/sandbox.h"

namespace vell {
namespace {

std::string message(const std::string& tool, const std::string& description) {
    return "vell_" + tool + ": " + description + '\n';
}

class all_tools : public sandbox {
protected:
    all_tools() {
        write_file("f", "b\na");
        write_file("empty", "");
    }

    // Each of these succeeds and prints something.
    const std::vector<command> commands = {{"sift", ".*", "f"},     {"diff", "f", "empty"},
                                           {"patch", "f", "empty"}, {"sort", "f"},
                                           {"concat", "f"},         {"echo", "word"}};
};

TEST_F(all_tools, complete_short_and_interrupted_requests) {
    for (const command& words : commands) {
        EXPECT_EQ(run(words, {.fault = "stutter"}), prints(run(words).out)) << words[0];
    }
}

TEST_F(all_tools, end_at_a_full_disk) {
    const conditions full{.output = open("/dev/full", O_WRONLY)};
    const std::string reason = "write error: No space left on device";
    for (const command& words : commands)
        EXPECT_EQ(run(words, full), fails_with(message(words[0], reason)));

    // Here the buffer fills up before the last flush, and the next name is never reached.
    write_file("f", std::string(100'000, '\n'));
    EXPECT_EQ(run({"sift", ".*", "f", "missing"}, full), fails_with(message("sift", reason)));
    close(full.output);
}

TEST_F(all_tools, leave_a_broken_pipe_to_its_signal) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    for (const command& words : commands) {
        EXPECT_EQ(run(words, {.output = ends[1]}), fails_with("", -SIGPIPE)) << words[0];
    }
    close(ends[1]);
}

TEST_F(all_tools, report_a_line_that_outgrows_the_memory) {
    if (sanitized) GTEST_SKIP() << "the sanitizers need room of their own";
    for (const char* tool : {"sift", "diff", "patch", "sort"}) {
        EXPECT_EQ(run({tool, "f", "/dev/zero"}, {.memory = 32 * megabyte}),
                  fails_with(message(tool, "Out of memory"), 1));
    }
}

TEST_F(all_tools, that_take_two_files_stop_at_the_first_failure) {
    const std::pair<const char*, const char*> usages[] = {
        {"diff", "Usage: diff <file> <file>\n"}, {"patch", "Usage: patch <file> <patch>\n"}};
    for (const auto& [tool, usage] : usages) {
        EXPECT_EQ(run({tool, "f", ""}), fails_with(usage));
        EXPECT_EQ(run({tool, "f", "f", "f"}), fails_with(usage));
        EXPECT_EQ(run({tool, "x", "y"}), fails_with(message(tool, "x: No such file or directory")));
        EXPECT_EQ(run({tool, "f", "f/y"}),
                  fails_with(message(tool, "f/y: No such file or directory")));
        EXPECT_EQ(run({tool, "f", "."}), fails_with(message(tool, ".: Is a directory")));
        for (const char* fault : {"read", "close"}) {
            EXPECT_EQ(run({tool, "f", "empty"}, {.fault = fault}),
                      fails_with(message(tool, "f: Input/output error")));
        }
    }
}

}  // namespace
}  // namespace vell
