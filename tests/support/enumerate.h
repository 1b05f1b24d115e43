// Every small input, for comparing against an oracle.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vell {

// All strings of the letters up to the given length, the empty one included.
inline std::vector<std::string> all_strings(std::string_view letters, std::size_t longest) {
    std::vector<std::string> strings{""};
    for (std::size_t i = 0; strings[i].size() < longest; ++i) {
        for (const char letter : letters) strings.push_back(strings[i] + letter);
    }
    return strings;
}

}  // namespace vell
