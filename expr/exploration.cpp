/*
 * Walks from a worklist of expressions to all that their transitions lead to, one expression per
 * unit of budget. Each expression not yet in seen gets a row of numbered edges, and its targets go
 * on the worklist in turn. A number in acc.states does not mean explored: a target is numbered as
 * soon as an edge names it, while seen records the expressions whose rows exist.
 */
#include "expr/exploration.h"

#include <algorithm>
#include <span>
#include <utility>

#include "expr/derivative.h"

namespace vell {
namespace {

bool seen_member(const regexp& r, const seen_set& seen) {
    return map_member(expr_compare, r, seen);
}

seen_set seen_insert(const regexp& r, const seen_set& seen) {
    return map_insert(expr_compare, r, std::monostate{}, seen);
}

// An expression that has no number yet takes the next one.
state_number number_of(const regexp& r, explore_acc& acc) {
    if (const auto known = map_lookup(expr_compare, r, acc.states)) return *known;
    acc.states = map_insert(expr_compare, r, acc.next_state, acc.states);
    return acc.next_state++;
}

std::vector<edge> number_targets(std::span<const transition> moves, explore_acc& acc) {
    std::vector<edge> edges;
    edges.reserve(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const auto& [code, target] = moves[i];
        // A target that shares its handle with the one before takes that edge's number, which
        // spares a map lookup.
        const bool like_previous = i > 0 && target.is_copy_of(moves[i - 1].target);
        edges.push_back({code, like_previous ? edges.back().target : number_of(target, acc)});
    }
    std::ranges::reverse(edges);
    return edges;
}

void add_state(std::span<const transition> moves, const regexp& r, explore_acc& acc) {
    // Targets are numbered before r itself, so the first expression explored need not be state 0.
    std::vector<edge> edges = number_targets(moves, acc);
    acc.rows.push_front({number_of(r, acc), std::move(edges)});
}

regexp_list targets_of(std::span<const transition> moves) {
    regexp_list targets;
    targets.reserve(moves.size());
    for (const transition& move : moves) targets.push_back(move.target);
    return targets;
}

}  // namespace

std::optional<exploration> explore_states(seen_set seen, regexp_list worklist, explore_acc acc,
                                          step_count budget) {
    std::ranges::reverse(worklist);  // From here on it is a stack: the next expression is last.
    for (; budget > 0; --budget) {
        if (worklist.empty()) return exploration{std::move(seen), std::move(acc)};
        const regexp r = std::move(worklist.back());
        worklist.pop_back();
        if (seen_member(r, seen)) continue;

        const std::vector<transition> moves = transitions(r);
        add_state(moves, r, acc);
        // Only neighbouring duplicates go. One that remains costs a step later and is dropped by
        // the seen test.
        const regexp_list targets = dedup_sorted(targets_of(moves));
        // Pushed in reverse, so that the first target is taken next.
        worklist.insert(worklist.end(), targets.rbegin(), targets.rend());
        seen = seen_insert(r, seen);
    }
    return std::nullopt;
}

}  // namespace vell
