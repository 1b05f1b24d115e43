/*
 * Scans a file in a child process with a matcher whose budget is 6, so that exhaustion shows as an
 * exit status and a message.
 */
#include "sift/line_matcher.h"

#include "common/tool.h"
#include "sift/scan.h"
#include "tests/support/expressions.h"
#include "tests/support/sandbox.h"

namespace vell {
namespace {

using sift_budget = sandbox;

exit_status scan_on_a_small_budget(argument_list) {
    line_matcher matcher(expr("a"), 6);
    return scan_file(matcher, "f");
}

TEST_F(sift_budget, ends_the_run_when_exhausted_but_only_once_a_line_is_tested) {
    const auto main = [] { return run_tool("sift", 0, nullptr, scan_on_a_small_budget); };
    write_file("f", "");
    EXPECT_EQ(run_process(main), prints(""));
    // The empty file passed on the same budget, so it is testing this line that exhausts it.
    write_file("f", "a\n");
    EXPECT_EQ(run_process(main), fails_with("vell_sift: Step budget exhausted\n"));
}

}  // namespace
}  // namespace vell
