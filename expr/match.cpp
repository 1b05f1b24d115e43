/*
 * Flattens an automaton into tables and runs texts over them. The runner follows one target per
 * character, and stops early at a settled state or an absent target.
 */
#include "expr/match.h"

#include <algorithm>
#include <cstddef>

#include "expr/derivative.h"
#include "expr/normal_form.h"

namespace vell {

std::optional<run_tables> make_run_tables(const regexp& r, step_count budget) {
    const std::optional<automaton> built = build_automaton(r, budget);
    if (!built) return std::nullopt;

    const std::size_t state_count = built->rows.size();
    // States are numbered as exploration meets them, so the start has to be looked up, under its
    // normal form.
    run_tables tables{map_lookup(expr_compare, normal_form(r), built->states).value(),
                      std::vector<run_tables::state_flags>(state_count),
                      std::vector<state_number>(state_count * code_count)};
    for (std::size_t state = 0; state < state_count; ++state) {
        const transition_row& row = built->rows[state];
        // An absent target never equals a state, so a row with a gap is not settled.
        tables.flags[state] = {.accepting = built->accepting[state],
                               .settled = std::ranges::count(row, state) == code_count};
        for (const char_code code : alphabet) {
            tables.targets[tables.index_of(state, code)] = row[code].value_or(run_tables::absent);
        }
    }
    return tables;
}

bool run_automaton(const run_tables& tables, std::string_view text) {
    std::size_t state = tables.start;
    for (const char character : text) {
        // The checked at() also guards the unchecked read of targets below.
        if (tables.flags.at(state).settled) break;
        state = tables.targets[tables.index_of(state, code_of(character))];
        // This must come before the next at(), which would throw for the absent marker.
        if (state == run_tables::absent) return false;
    }
    return tables.flags.at(state).accepting;
}

std::optional<bool> match_chars(const regexp& r, std::string_view text) {
    const std::optional<run_tables> tables = make_run_tables(r);
    if (!tables) return std::nullopt;
    return run_automaton(*tables, text);
}

}  // namespace vell
