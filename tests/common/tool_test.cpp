/*
 * Runs small tool bodies as separate processes and compares what each leaves behind: its output,
 * its error text, and its exit status or negated signal number. run_as_tool hands a body to
 * run_tool under the name "test", which is why the expected messages begin with "vell_test: ".
 */
#include "common/tool.h"

#include <csignal>
#include <new>
#include <stdexcept>

#include "common/output.h"
#include "tests/support/sandbox.h"

namespace vell {
namespace {

class tool_shell : public sandbox {
protected:
    static outcome run_as_tool(tool_main body) {
        return run_process([body] { return run_tool("test", 0, nullptr, body); });
    }
};

template <class Failure>
exit_status print_and_throw(const Failure& failure) {
    write_buffered("kept\n");
    throw failure;
}

exit_status nest_for_ever(argument_list arguments) {
    // Both volatiles keep the recursion real. The pointer has to be read again at each level, and
    // the status has to be stored after the call returns, so the call cannot become a jump that
    // reuses the frame.
    const volatile tool_main again = nest_for_ever;
    const volatile exit_status status = again(arguments);
    return status;
}

TEST_F(tool_shell, reports_an_escaped_failure_and_keeps_earlier_output) {
    EXPECT_EQ(run_as_tool([](argument_list) { return print_and_throw(std::bad_alloc()); }),
              (outcome{"kept\n", "vell_test: Out of memory\n", 1}));
    EXPECT_EQ(run_as_tool([](argument_list) { return print_and_throw(std::out_of_range("Far")); }),
              (outcome{"kept\n", "vell_test: Far\n", 3}));
    EXPECT_EQ(run_as_tool([](argument_list) { return print_and_throw(42); }),
              (outcome{"kept\n", "vell_test: Unknown failure\n", 3}));
}

TEST_F(tool_shell, tells_a_stack_overflow_from_other_faults) {
    EXPECT_EQ(run_as_tool(nest_for_ever), fails_with("vell_test: Call depth exceeded\n", 2));
    // Here the signal comes with plenty of stack left, so the process must die of it without a
    // message.
    EXPECT_EQ(run_as_tool([](argument_list) { return exit_status{std::raise(SIGSEGV)}; }),
              fails_with("", -SIGSEGV));
}

TEST_F(tool_shell, keeps_the_order_of_writes_smaller_and_larger_than_the_buffer) {
    // Static, so that the lambda below can use it without a capture and still convert to
    // tool_main.
    static const std::string pieces[] = {"a", std::string(65535, 'b'), "c",
                                         std::string(200'000, 'd'), "e"};
    std::string all;
    for (const std::string& piece : pieces) all += piece;
    const tool_main print_pieces = [](argument_list) {
        for (const std::string& piece : pieces) write_buffered(piece);
        return exit_status::Success;
    };
    EXPECT_EQ(run_as_tool(print_pieces), prints(all));
}

}  // namespace
}  // namespace vell
