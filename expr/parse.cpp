/*
 * Runs the pattern grammar over a text and keeps the value only if no input remains.
 */
#include "expr/parse.h"

#include <algorithm>
#include <vector>

#include "expr/executor.h"
#include "expr/regexp_grammar.h"

namespace vell {
namespace {

input_item to_input_item(char character) { return {character, location{}}; }

}  // namespace

std::optional<regexp> parse_regexp(std::string_view text) {
    // The machine sees these items through a span, so they must outlive the run.
    std::vector<input_item> items(text.size());
    std::ranges::transform(text, items.begin(), to_input_item);

    const grammar& language = regexp_grammar_value();
    const auto [outcome] = run_grammar(language, {language.start, items, {}, KSucceed{}, KFail{}});
    return outcome && outcome->remaining.empty() ? outcome->value : std::nullopt;
}

}  // namespace vell
