// What several tools do alike, checked on each of the real programs.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <tuple>

#include "tests/support/sandbox.h"

namespace vell {
namespace {

std::string message(const std::string& tool, const std::string& description) {
    return "vell_" + tool + ": " + description + '\n';
}

class all_tools : public sandbox {
protected:
    // "f" lacks its last line end on purpose: sift prints the line as "a\n", while concat copies
    // the bytes as they are.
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
        // The undisturbed run supplies the expected output, so this checks that no byte is lost or
        // repeated, and that both runs succeed.
        EXPECT_EQ(run(words, {.fault = "stutter"}), prints(run(words).out)) << words[0];
    }
}

TEST_F(all_tools, end_at_a_full_disk) {
    // This device can be opened, but every write to it fails. The outputs are short, so the error
    // may come only with the last flush and must still be reported.
    const conditions full{.output = open("/dev/full", O_WRONLY)};
    const std::string reason = "write error: No space left on device";
    for (const command& words : commands)
        EXPECT_EQ(run(words, full), fails_with(message(words[0], reason)));

    // Here the buffer fills up before the last flush, and the next name is never reached.
    write_file("f", std::string(100'000, '\n'));
    // Each empty line is printed as "f:\n", 300'000 bytes in all. A report about "missing" would
    // show that the tool went on after the write error.
    EXPECT_EQ(run({"sift", ".*", "f", "missing"}, full), fails_with(message("sift", reason)));
    close(full.output);
}

TEST_F(all_tools, leave_a_broken_pipe_to_its_signal) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // With no reader left, the first write raises SIGPIPE. The expected result is death by that
    // signal, without a message.
    close(ends[0]);
    for (const command& words : commands) {
        EXPECT_EQ(run(words, {.output = ends[1]}), fails_with("", -SIGPIPE)) << words[0];
    }
    close(ends[1]);
}

// concat stops at the refusal, so its second "f" is not copied, while sift goes on and searches
// "f" again. An empty "out" is accepted as long as nothing has been printed: concat takes it first
// but refuses it after "f". The tools that read everything before printing may use it freely.
TEST_F(all_tools, that_print_while_they_read_refuse_their_own_output) {
    write_file("out", "");
    // Both links reach the same file under another name, so comparing names would not be enough.
    std::filesystem::create_hard_link("out", "hard");
    std::filesystem::create_symlink("out", "soft");
    const auto refused = [](const char* tool, const std::string& name, const char* out) {
        return outcome{out, message(tool, name + ": Same file as standard output"), 3};
    };

    // The command, what "out" holds before the command is appended to it, and the result.
    const std::tuple<command, const char*, outcome> cases[] = {
        {{"concat", "f", "out", "f"}, "", refused("concat", "out", "b\na")},
        {{"concat", "hard"}, "x\n", refused("concat", "hard", "x\n")},
        {{"concat", "out", "f"}, "", prints("b\na")},
        {{"sift", "a", "f", "out", "f"}, "", refused("sift", "out", "f:a\nf:a\n")},
        {{"sift", ".*", "soft"}, "x\n", refused("sift", "soft", "x\n")},
        {{"sift", "x", "f", "out"}, "", prints("")},
        {{"sort", "out"}, "x\n", prints("x\nx\n")},
        {{"diff", "out", "empty"}, "x\n", prints("x\n0d0\n< x\n")},
        {{"patch", "out", "empty"}, "x\n", prints("x\nx\n")},
    };
    // One descriptor serves all cases. Appending puts each write at the current end of the file,
    // whatever offset the previous case left behind.
    const conditions appending{.output = open("out", O_WRONLY | O_APPEND)};
    for (const auto& [words, before, expected] : cases) {
        write_file("out", before);
        outcome result = run(words, appending);
        // The tool wrote to "out" itself, so the file's contents, with the earlier text in front,
        // take the place of the captured output.
        result.out = read_file("out");
        EXPECT_EQ(result, expected) << testing::PrintToString(words);
    }
    close(appending.output);
}

TEST_F(all_tools, take_neither_a_device_nor_a_closed_output_for_their_own_file) {
    const conditions discarding{.output = open("/dev/null", O_WRONLY)};
    // Input and output are the same device here, yet this must not count as reading its own
    // output.
    EXPECT_EQ(run({"sift", ".*", "f", "/dev/null"}, discarding), prints(""));
    close(discarding.output);

    // With descriptor 1 free, opening "f" may receive that number and look like standard output.
    // Writing fails with the same error whether the descriptor is closed or open only for reading.
    const auto concat_without_output = [] {
        close(STDOUT_FILENO);
        return execl(VELL_BIN "/concat", "concat", "f", nullptr);
    };
    EXPECT_EQ(run_process(concat_without_output),
              fails_with(message("concat", "write error: Bad file descriptor")));
}

TEST_F(all_tools, report_a_line_that_outgrows_the_memory) {
    if (sanitized) GTEST_SKIP() << "the sanitizers need room of their own";
    // /dev/zero never ends and holds no line end, so its first line grows until the limit is
    // reached. For sift "f" is the pattern, for the others it is a file.
    for (const char* tool : {"sift", "diff", "patch", "sort"}) {
        EXPECT_EQ(run({tool, "f", "/dev/zero"}, {.memory = 32 * megabyte}),
                  fails_with(message(tool, "Out of memory"), 1));
    }
}

TEST_F(all_tools, that_take_two_files_stop_at_the_first_failure) {
    const std::pair<const char*, const char*> usages[] = {
        {"diff", "Usage: diff <file> <file>\n"}, {"patch", "Usage: patch <file> <patch>\n"}};
    for (const auto& [tool, usage] : usages) {
        // An empty name is expected to give the usage message, just like a wrong number of names.
        EXPECT_EQ(run({tool, "f", ""}), fails_with(usage));
        EXPECT_EQ(run({tool, "f", "f", "f"}), fails_with(usage));
        // Neither file exists, and only the first may be named.
        EXPECT_EQ(run({tool, "x", "y"}), fails_with(message(tool, "x: No such file or directory")));
        // "f" is no directory, so the system's reason differs, but the message is the same as for
        // a missing file.
        EXPECT_EQ(run({tool, "f", "f/y"}),
                  fails_with(message(tool, "f/y: No such file or directory")));
        // A directory can be opened for reading and fails only when read, hence the other message.
        EXPECT_EQ(run({tool, "f", "."}), fails_with(message(tool, ".: Is a directory")));
        for (const char* fault : {"read", "close"}) {
            // The fault strikes the first file already, so "empty" must not be mentioned.
            EXPECT_EQ(run({tool, "f", "empty"}, {.fault = fault}),
                      fails_with(message(tool, "f: Input/output error")));
        }
    }
}

}  // namespace
}  // namespace vell
