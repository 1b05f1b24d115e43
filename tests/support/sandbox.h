// A fixture that runs the real programs in a scratch directory and captures all that they do.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vell {

inline constexpr bool sanitized = VELL_SANITIZE;

inline constexpr rlim_t megabyte = rlim_t{1} << 20;

struct outcome {
    std::string out;
    std::string err;
    int status = 0;  // Minus the signal's number when one ended the process.

    bool operator==(const outcome&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const outcome& result);

inline outcome prints(std::string out) { return {std::move(out), "", 0}; }
inline outcome fails_with(std::string err, int status = 3) { return {"", std::move(err), status}; }

struct conditions {
    const char* fault = nullptr;  // One of those in faults.cpp.
    int output = -1;              // A descriptor to use as standard output.
    rlim_t memory = 0;            // Limits in bytes, 0 for none.
    rlim_t stack = 8 * megabyte;
    rlim_t file_size = 16 * megabyte;  // A tool that prints without end must not fill the disk.
};

using command = std::vector<std::string>;

// The fixture's directory is the working directory for as long as the test runs.
class sandbox : public testing::Test {
protected:
    sandbox();
    ~sandbox() override;

    static void write_file(const std::string& name, std::string_view bytes);
    static std::string read_file(const std::string& name);

    // Runs the tool that the command's first word names.
    static outcome run(command words, const conditions& given = {});

    // Runs a function as the main() of a process of its own.
    static outcome run_process(const std::function<int()>& main, const conditions& given = {});

private:
    std::filesystem::path home_ = std::filesystem::current_path();
    std::filesystem::path directory_;
};

}  // namespace vell
