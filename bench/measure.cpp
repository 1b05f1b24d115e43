// measure BUILD_FOLDER [TOOL]: times whole processes on the inputs in the current directory and
// prints a table. It holds no input itself, since a child's peak memory starts at its parent's.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

// A program's path within the build folder, and its arguments.
using command = std::vector<std::string>;

// One line of the table: two commands to time against each other. The target is met when the
// tool's time divided by the baseline's is at most ratio_target.
struct row {
    const char* work;
    command tool;
    const char* against;
    command baseline;
    double ratio_target;
    double megabyte_target = 0;  // 0 for none.
};

// Needs the inputs in place even to build the list, as it reads one file and asks for the size of
// another, which throws if the file is missing.
std::vector<row> rows() {
    std::string literal;
    // Reading stops at white space, so the word comes without its line end and can serve as an
    // argument.
    std::ifstream("literal") >> literal;
    const double million_megabytes =
        static_cast<double>(std::filesystem::file_size("million")) / 1e6;
    const std::string baseline = "bench/baseline";
    // The baseline of the last four rows is the tool itself on shuffled lines, so those ratios
    // show what the order of the input does to it.
    const command sort_random = {"bin/sort", "random"};
    // clang-format off
    return {
        {"concat, 30 MB", {"bin/concat", "30mb"},
         "255-byte copy loop", {baseline, "copy", "30mb"}, 1.15, 8},
        {"echo word", {"bin/echo", "word"},
         "empty program", {"bench/nothing"}, 1.5},
        {"sift `.*import.*`, 100 MB", {"bin/sift", ".*import.*", "100mb"},
         "a look-up per byte", {baseline, "look-up", "100mb"}, 1.5, 16},
        {"sift `class.*`, 100 MB", {"bin/sift", "class.*", "100mb"},
         "five-byte compare", {baseline, "prefix", "100mb"}, 2, 16},
        {"sift, 10,000-letter literal", {"bin/sift", literal, "literal"},
         "1,000 letters", {"bin/sift", literal.substr(0, 1000), "literal"}, 20},
        {"diff, 130,000 lines", {"bin/diff", "old", "new"},
         "two-row table", {baseline, "two-rows", "old", "new"}, 0.1, 100},
        {"patch, 100,000 commands", {"bin/patch", "million", "commands"},
         "read and print", {baseline, "print-first", "million", "commands"}, 2},
        {"sort, 1,000,000 lines", {"bin/sort", "million"},
         "`std::sort`", {baseline, "sort", "million"}, 1.5, 2.5 * million_megabytes},
        {"sort, ascending", {"bin/sort", "ascending"}, "random order", sort_random, 1.5},
        {"sort, descending", {"bin/sort", "descending"}, "random order", sort_random, 1.5},
        {"sort, rising then falling", {"bin/sort", "peak"}, "random order", sort_random, 1.5},
        {"sort, all equal", {"bin/sort", "equal"}, "random order", sort_random, 1.5},
    };
    // clang-format on
}

// The best time and the worst memory of the runs so far. Noise only ever adds time.
struct cost {
    // Infinity lets the first run replace it without a special case.
    double seconds = std::numeric_limits<double>::infinity();
    double megabytes = 0;
};

// Takes the words by value because it puts the folder in front of the first one, while the row's
// own command is used again for the next run.
void run(const std::string& folder, command words, cost& so_far) {
    words.front().insert(0, folder + '/');
    // The extra element stays null and ends the argument list, as posix_spawn expects. The others
    // point into the strings of words, which must not change before the spawn.
    std::vector<char*> argv(words.size() + 1);
    std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Takes effect in the child alone, so the tool's output vanishes while this program's table
    // still reaches standard output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t child = 0;
    int status = 0;
    rusage usage{};
    // The clock starts before the spawn, so creating and loading the process are part of the time.
    const auto start = std::chrono::steady_clock::now();
    // A status other than 0 covers both a failed exit and death by a signal. Either ends the whole
    // measurement, since the time of a failed run means nothing.
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
        wait4(child, &status, 0, &usage) < 0 || status != 0) {
        std::fprintf(stderr, "measure: %s failed\n", argv[0]);
        std::exit(1);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);

    so_far.seconds = std::min(so_far.seconds, elapsed.count());
    // Linux counts ru_maxrss in units of 1024 bytes, and the table in millions of bytes: 2000
    // becomes 2.048.
    so_far.megabytes =
        std::max(so_far.megabytes, static_cast<double>(usage.ru_maxrss) * 1024 / 1e6);
}

// The two take turns for a few seconds, so that a busy spell slows both alike.
void measure(const std::string& folder, const row& r) {
    cost tool;
    cost baseline;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    // The deadline is looked at after a full pair, so both sides have equally many runs, and at
    // least one each however slow they are.
    do {
        run(folder, r.tool, tool);
        run(folder, r.baseline, baseline);
    } while (std::chrono::steady_clock::now() < deadline);

    const double ratio = tool.seconds / baseline.seconds;
    const bool capped = r.megabyte_target > 0;
    const bool met = ratio <= r.ratio_target && (!capped || tool.megabytes <= r.megabyte_target);
    // The printed cap loses its fraction, but the comparison above uses the exact value: a cap of
    // 88.7 shows as 88, and 88.5 still meets it.
    const std::string cap = capped ? std::to_string(static_cast<int>(r.megabyte_target)) : "";
    std::printf("| %-27s | %-18s | %6.1f | %5.2f | %6g | %5.1f | %6s | %-3s |\n", r.work, r.against,
                tool.seconds * 1000, ratio, r.ratio_target, tool.megabytes, cap.c_str(),
                met ? "yes" : "NO");
    // A row takes about four seconds or more, so it is shown as soon as it is done, even when the
    // output goes to a pipe or a file.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 1;
    const std::string only = argc > 2 ? argv[2] : "";
    std::vector<row> chosen = rows();
    if (!only.empty())
        std::erase_if(chosen, [&](const row& r) { return r.tool[0] != "bin/" + only; });
    if (chosen.empty()) {
        std::fprintf(stderr, "measure: no tool is called %s\n", only.c_str());
        return 1;
    }
    // clang-format off
    std::puts("| work                        | against            |     ms | ratio | target |    MB | target | met |");
    std::puts("|-----------------------------|--------------------|-------:|------:|-------:|------:|-------:|-----|");
    // clang-format on
    for (const row& r : chosen) measure(argv[1], r);
}
