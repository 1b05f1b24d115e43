/*
 * Runs a program or a function in a forked child and collects its output, error text and status.
 * Each fixture makes a new temporary directory the working directory, so relative names such as
 * .out and .err lead there. run() wraps execv in a function for run_process(), whose child calls
 * enter() before it runs that function.
 */
#include "tests/support/sandbox.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/failure.h"

namespace vell {
namespace {

void limit(int resource, rlim_t bytes) {
    const rlimit both{bytes, bytes};
    if (bytes != 0) setrlimit(resource, &both);
}

void enter(const conditions& given) {
    dup2(given.output >= 0 ? given.output : creat(".out", 0600), STDOUT_FILENO);
    dup2(creat(".err", 0600), STDERR_FILENO);
    // An ignored signal would stay ignored across exec.
    std::signal(SIGPIPE, SIG_DFL);
    limit(RLIMIT_AS, given.memory);
    limit(RLIMIT_STACK, given.stack);
    limit(RLIMIT_FSIZE, given.file_size);
    if (given.fault) {
        setenv("VELL_FAULT", given.fault, 1);
        setenv("LD_PRELOAD", "./.faults", 1);  // The loader would split a path at its spaces.
        // AddressSanitizer otherwise refuses to start when another library is loaded ahead of its
        // runtime.
        setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const outcome& result) {
    const auto excerpt = [](const std::string& text) {
        return testing::PrintToString(text.substr(0, 300));
    };
    return stream << "out " << excerpt(result.out) << ", err " << excerpt(result.err) << ", status "
                  << result.status;
}

sandbox::sandbox() {
    std::string name = std::filesystem::temp_directory_path() / "vell-XXXXXX";
    // mkdtemp() replaces the X's in place, so name then holds the real path.
    if (!mkdtemp(name.data())) throw_errno<io_error>(name);
    directory_ = name;
    std::filesystem::current_path(directory_);
    std::filesystem::create_symlink(VELL_FAULTS, ".faults");
}

sandbox::~sandbox() {
    // Leave the directory before it is deleted, since the next fixture reads the current path.
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(directory_);
}

void sandbox::write_file(const std::string& name, std::string_view bytes) {
    std::ofstream(name) << bytes;
}

std::string sandbox::read_file(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(name).rdbuf();
    return bytes.str();
}

outcome sandbox::run(command words, const conditions& given) {
    words.front().insert(0, VELL_BIN "/");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // execv returns only on failure, and its -1 becomes exit status 255.
    return run_process([&] { return execv(argv.front(), argv.data()); }, given);
}

outcome sandbox::run_process(const std::function<int()>& main, const conditions& given) {
    const pid_t child = fork();
    if (child < 0) throw_errno<io_error>("fork");
    if (child == 0) {
        enter(given);
        // _exit skips the exit handlers and buffered output that the child copied from the test
        // process.
        _exit(main());
    }
    int status = 0;
    // The captured files are complete only once the child has ended.
    waitpid(child, &status, 0);
    return {given.output >= 0 ? "" : read_file(".out"), read_file(".err"),
            WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status)};
}

}  // namespace vell
