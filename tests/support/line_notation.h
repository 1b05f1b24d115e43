// Short ways to write the text of a file in a table.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace vell {

// One line for each letter: "ab" is "a\nb\n".
inline std::string letter_lines(std::string_view letters) {
    std::string text;
    for (const char letter : letters) text += {letter, '\n'};
    return text;
}

// Lines with semicolons between them: "0a0;> x" is "0a0\n> x\n".
inline std::string listed_lines(std::string list) {
    std::ranges::replace(list, ';', '\n');
    return list.empty() ? list : list + '\n';
}

}  // namespace vell
