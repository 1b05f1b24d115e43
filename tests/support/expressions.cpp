/*
 * Translates between a short text notation and expression trees, and lists small trees for
 * exhaustive tests. The parser is a recursive descent over one string_view, which its helpers
 * shorten from the front as they consume it. show() goes the other way, from tree to text.
 */
#include "tests/support/expressions.h"

#include <utility>
#include <vector>

#include "expr/derivative.h"

namespace vell {
namespace {

// Consumes text only on a match, so a caller can try one prefix after another.
bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

charset take_member(std::string_view& text) {
    // exchange() yields the old view, whose front is the member, while text moves on. On empty
    // text substr(1) throws, so a set without its "]" ends in an exception and not in an endless
    // loop.
    return charset_singleton(code_of(std::exchange(text, text.substr(1)).front()));
}

regexp take_expr(std::string_view& text) {
    const auto operands = [&] {
        regexp_list list;
        // The closing parenthesis is tested before each operand, so "alt()" gives an empty list.
        for (; !skip(text, ")"); skip(text, ",")) list.push_back(take_expr(text));
        return list;
    };
    if (skip(text, "eps")) return epsilon_expr;
    if (skip(text, "repeat(")) return Repeat{operands().at(0)};
    if (skip(text, "not(")) return Not{operands().at(0)};
    if (skip(text, "alt(")) return Alt{operands()};
    if (skip(text, "seq(")) {
        const regexp_list both = operands();
        return Seq{both.at(0), both.at(1)};
    }
    if (skip(text, ".")) return Chars{full_charset};
    // A letter such as "n" gets here because "not(" must match whole.
    if (!skip(text, "[")) return Chars{take_member(text)};
    charset set = empty_charset;
    while (!skip(text, "]")) set = charset_union(set, take_member(text));
    return Chars{set};
}

std::string show_set(const charset& set) {
    if (set == full_charset) return ".";
    std::string members;
    for (const char_code code : alphabet) {
        if (charset_member(code, set)) members += static_cast<char>(code);
    }
    // A lone dot is written [.] because a bare one means the full set.
    return members.size() == 1 && members != "." ? members : '[' + members + ']';
}

std::string show_node(std::string name, const regexp_list& operands) {
    name += '(';
    for (const regexp& operand : operands) {
        if (&operand != operands.data()) name += ',';
        name += show(operand);
    }
    return name + ')';
}

// Counts operators and leaves alike: a binary node splits the other nodes - 1 between its
// operands. Size 1 gives 6 trees, size 2 gives 6 * 3 = 18, and size 3 gives 18 * 3 + 6 * 6 * 2 =
// 126.
regexp_list trees_of_size(int nodes) {
    if (nodes == 1) return expr("alt(a,b,[ab],[],eps,alt())").as<Alt>()->items;
    regexp_list trees;
    for (const regexp& x : trees_of_size(nodes - 1)) {
        trees.insert(trees.end(), {Repeat{x}, Not{x}, Alt{{x}}});
    }
    for (int left = 1; left < nodes - 1; ++left) {
        for (const regexp& x : trees_of_size(left)) {
            for (const regexp& y : trees_of_size(nodes - 1 - left)) {
                trees.insert(trees.end(), {Seq{x, y}, Alt{{x, y}}});
            }
        }
    }
    return trees;
}

}  // namespace

regexp expr(std::string_view notation) { return take_expr(notation); }

std::string show(const regexp& r) {
    // Epsilon has no node type of its own, so it must be caught before the match.
    if (r == epsilon_expr) return "eps";
    return r.match([](const Chars& chars) { return show_set(chars.set); },
                   [](const Seq& seq) { return show_node("seq", {seq.first, seq.second}); },
                   [](const Repeat& repeat) { return show_node("repeat", {repeat.body}); },
                   [](const Alt& alt) { return show_node("alt", alt.items); },
                   [](const Not& negation) { return show_node("not", {negation.body}); });
}

regexp_list small_expressions() {
    regexp_list all;
    for (int nodes = 1; nodes <= 5; ++nodes) {
        for (const regexp& r : trees_of_size(nodes)) all.push_back(r);
    }
    return all;
}

}  // namespace vell
