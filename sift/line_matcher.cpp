/*
 * Tests a line without its last byte, using tables that stay in the object once built.
 */
#include "sift/line_matcher.h"

#include <stdexcept>

namespace vell {

bool line_matcher::matches_line(std::string_view line) {
    // The last byte is dropped unread, so callers must pass the line end too.
    if (!line.empty()) line.remove_suffix(1);
    return run_matcher(line);
}

bool line_matcher::run_matcher(std::string_view text) {
    if (!tables_) tables_ = make_run_tables(expression_, budget_);
    if (!tables_) throw std::runtime_error("Step budget exhausted");
    return run_automaton(*tables_, text);
}

}  // namespace vell
