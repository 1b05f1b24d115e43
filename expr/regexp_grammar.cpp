/*
 * Describes the pattern language as a table of rules whose actions build Alt, Seq, Repeat and
 * Chars nodes while the pattern is parsed. Rules name each other by nonterminal, so recursion runs
 * through the table: alternatives hold concatenations, these hold repeated atoms, and a group
 * leads back to Top. The actions pass absent values along, but an absent tail or star only means
 * that this part was not there.
 */
#include "expr/regexp_grammar.h"

#include <utility>
#include <vector>

#include "expr/combinators.h"

namespace vell {
namespace {

constexpr charset digit_charset = charset_of_list("0123456789");

// Outside a class these stand for themselves only when escaped. The last eight have no meaning.
constexpr charset special_charset = charset_of_list("\\.*|()[]^$+?~{}`");

bool is_special_char(char c) { return charset_member(code_of(c), special_charset); }

char_test is(char wanted) {
    return [wanted](char c) { return c == wanted; };
}

char_test is_not(char unwanted) { return std::not_fn(is(unwanted)); }

// `rest` is the Alt of the later alternatives, of which there may be none.
parse_value alt_action(const parse_value& first, const parse_value& rest) {
    if (!first || !rest) return std::nullopt;
    const Alt* later = rest->as<Alt>();
    // A lone alternative gets no Alt around it. For "a|b|c" `rest` is the Alt of b and c, and the
    // result is one Alt of three items. A group such as "(b|c)" stays nested.
    if (!later || later->items.empty()) return first;
    regexp_list items{*first};
    items.insert(items.end(), later->items.begin(), later->items.end());
    return Alt{std::move(items)};
}

parse_value concat_action(const parse_value& first, const parse_value& rest) {
    // The rule recurses on its tail, so "abc" becomes Seq{a, Seq{b, c}}, and the last item stands
    // without a Seq.
    return first && rest ? Seq{*first, *rest} : first;
}

parse_value star_action(const parse_value& atom, const parse_value& star) {
    return atom && star ? Repeat{*atom} : atom;
}

parse_value literal_char_action(const input_item& item) {
    return Chars{charset_singleton(code_of(item.character))};
}

parse_value escape_char_action(const input_item& item) { return literal_char_action(item); }

// Every value has to be an expression, so a class item travels to class_action as a Chars whose
// first word is the code itself. It never leaves the class in this form.
parse_value class_item_action(const input_item& item) { return Chars{{{code_of(item.character)}}}; }

char class_item_char(const regexp& item) {
    const Chars* chars = item.as<Chars>();
    return chars ? static_cast<char>(chars->set.words[0]) : '\0';
}

// Members are plain characters: "[a-c]" holds a, '-' and c, while '^' and '\\' have no special
// role. An empty class gives a set without members, which matches no character.
parse_value class_action(const value_list& items) {
    const auto character = [](const parse_value& item) {
        return option_bind(item, [](const regexp& r) { return std::optional(class_item_char(r)); });
    };
    return option_bind(option_map_list(character, items), [](const std::vector<char>& members) {
        return parse_value(Chars{charset_of_list({members.data(), members.size()})});
    });
}

grammar build_regexp_grammar() {
    using enum nonterminal;

    const auto further_alternative = seq_right(tok_char(is('|')), nonterm_ref(Concatenation));
    const auto star = tok_char(is('*'), empty_expr);  // Only that it has a value counts.
    const auto class_item = Token{is_not(']'), class_item_action};
    const auto digit = tok_char(is('d'), Chars{digit_charset});
    // 'd' is not in special_charset, so the two kinds of escape never compete. Any other letter
    // after a backslash, as in "\\n", has no parse.
    const auto escaped_special = Token{is_special_char, escape_char_action};

    const auto any = tok_char(is('.'), Chars{full_charset});
    // Only the inner value is kept, so parentheses shape the tree but leave no node of their own.
    const auto group = seq_left(seq_right(tok_char(is('(')), nonterm_ref(Top)), tok_char(is(')')));
    const auto bracket_class =
        seq_left(seq_right(tok_char(is('[')), nonterm_ref(ClassBody)), tok_char(is(']')));
    const auto escape = seq_right(tok_char(is('\\')), nonterm_ref(Escape));
    // The lookahead must come first, because AnyChar alone would take a ')' or '*' as a literal.
    const auto literal =
        seq_right(NotAhead{tok_char(is_special_char), std::nullopt}, AnyChar{literal_char_action});

    // A concatenation needs at least one atom, so "", "a|" and "()" have no parse, whereas "[]"
    // has one.
    std::vector<rule> rules = {
        {Top, nonterm_ref(Alternation)},
        {Alternation, Sequence{nonterm_ref(Concatenation), Many{further_alternative, alt_of_values},
                               alt_action}},
        {Concatenation,
         Sequence{nonterm_ref(Repetition), optional(nonterm_ref(Concatenation)), concat_action}},
        {Repetition, Sequence{nonterm_ref(Atom), optional(star), star_action}},
        {ClassBody, Many{class_item, class_action}},
        {Escape, choice_list({digit, escaped_special})},
        {Atom, choice_list({any, group, bracket_class, escape, literal})},
    };
    return {nonterm_ref(Top), std::move(rules)};
}

}  // namespace

const grammar& regexp_grammar_value() {
    // If building throws, the static stays uninitialized and the next call tries again.
    static const grammar value = build_regexp_grammar();
    return value;
}

}  // namespace vell
