/*
 * Runs a tool's body between setup and a final flush, and maps exceptions to messages and
 * statuses. The name is set before the guard, since the fault handler's report prints it.
 */
#include "common/tool.h"

#include <exception>
#include <new>
#include <vector>

#include "common/call_depth.h"
#include "common/messages.h"
#include "common/output.h"

namespace vell {
namespace {

std::vector<std::string_view> read_arguments(int argc, char** argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) {
        if (*argv[i] != '\0') arguments.emplace_back(argv[i]);
    }
    return arguments;
}

template <class Action>
exit_status reporting_failures(Action action) {
    try {
        return action();
    } catch (const std::bad_alloc&) {
        report("Out of memory");
        return exit_status::OutOfMemory;
    } catch (const std::exception& failure) {
        report(failure.what());
    } catch (...) {
        report("Unknown failure");
    }
    return exit_status::Failure;
}

}  // namespace

int run_tool(std::string_view name, int argc, char** argv, tool_main body) {
    set_tool_name(name);
    guard_call_depth();
    // The arguments are read inside the action, so running out of memory there is reported as
    // well. The list lives until the body returns.
    const exit_status ran = reporting_failures([&] { return body(read_arguments(argc, argv)); });

    // What a tool printed before it failed still goes out, and the first failure sets the status.
    const exit_status flushed = reporting_failures([] {
        // Has its own guard because a write can fail here even after the body succeeded.
        flush_output();
        return exit_status::Success;
    });
    return static_cast<int>(ran != exit_status::Success ? ran : flushed);
}

}  // namespace vell
