/*
 * Checks the pattern parser by printing the trees it builds, or "rejected" where it gives none.
 * The trees are raw: they keep the grouping and order of the pattern and are not simplified.
 */
#include "expr/parse.h"

#include <gtest/gtest.h>

#include "expr/derivative.h"
#include "tests/support/expressions.h"

namespace vell {
namespace {

constexpr const char* rejected = "rejected";

std::string parsed(std::string_view pattern) {
    const std::optional<regexp> r = parse_regexp(pattern);
    return r ? show(*r) : rejected;
}

TEST(parse, builds_raw_trees) {
    // The brackets decide the nesting: "a(b)c" leans right and "(ab)c" left. Within a set, hyphen
    // and backslash stand for themselves, so "[a-c]" holds three characters and "[\\d]" a
    // backslash and a d.
    const std::pair<const char*, const char*> cases[] = {
        {"a(b)c", "seq(a,seq(b,c))"},
        {"(ab)c", "seq(seq(a,b),c)"},
        {"c|ab|a", "alt(c,seq(a,b),a)"},
        {"a|(b|c)", "alt(a,alt(b,c))"},
        {"(a|b)|c", "alt(alt(a,b),c)"},
        {"ab*|.", "alt(seq(a,repeat(b)),.)"},
        {"(ab)*c", "seq(repeat(seq(a,b)),c)"},
        {"((a*))*", "repeat(repeat(a))"},
        {"[aba]*", "repeat([ab])"},
        {"[]|a", "alt([],a)"},
        {"[a-c][^a]", "seq([-ac],[^a])"},
        {"[\\d][.*|([\xff]", "seq([\\d],[(*.[|\xff])"},
        {"\\d*\\\\d", "seq(repeat([0123456789]),seq(\\,d))"},
    };
    for (const auto& [pattern, tree] : cases) EXPECT_EQ(parsed(pattern), tree) << pattern;
}

TEST(parse, rejects_anything_but_a_whole_pattern) {
    // In "[]]" the set ends at the first bracket and the second is left over. The backslash in
    // "[\\]]" does not prevent that. A second star is refused here, though "((a*))*" parses.
    for (const char* pattern : {"", "a|", "|a", "a||b", "()", "(a", "a)", "a(b", "*a", "a**", "a+",
                                "a\\", "[abc", "[]]", "[\\]]"}) {
        EXPECT_EQ(parsed(pattern), rejected) << pattern;
    }
}

TEST(parse, takes_a_special_byte_only_escaped_and_any_other_only_bare) {
    constexpr std::string_view specials = "$()*+.?[\\]^`{|}~";
    for (const char_code code : alphabet) {
        const std::string byte(1, static_cast<char>(code));
        if (byte == "." || byte == "d") continue;  // These parse both bare and escaped.
        // Exactly one of the two spellings has to work, so each byte is tried both ways.
        const bool special = specials.find(byte) != specials.npos;
        EXPECT_EQ(parsed(byte), special ? rejected : byte) << code;
        EXPECT_EQ(parsed('\\' + byte), special ? byte : rejected) << code;
    }
    // The escape covers only the dot, which becomes the set [.], and the d after it is a plain
    // letter.
    EXPECT_EQ(parsed("\\.d"), "seq([.],d)");
}

}  // namespace
}  // namespace vell
