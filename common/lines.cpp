/*
 * Splits text into views that each keep their line end, and loads whole files in that form.
 */
#include "common/lines.h"

#include <algorithm>

#include "common/failure.h"
#include "common/input_file.h"

namespace vell {

line_list split_lines(std::string_view text) {
    line_list lines;
    // Counting first gives the list its final size, so it never has to move while it fills.
    lines.reserve(static_cast<std::size_t>(std::ranges::count(text, '\n')));
    for (std::size_t end = text.find('\n'); end != text.npos; end = text.find('\n')) {
        lines.emplace_back(text.data(), end + 1);
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<text_file> read_text_file(std::string_view name) {
    try {
        input_file input(name);
        text_file file;
        file.bytes.read_lines(input);
        input.close();
        file.lines = split_lines(file.bytes.text());
        // The views survive the move, because moving a text_buffer leaves its bytes where they
        // are.
        return file;
    } catch (const open_error&) {
        return std::nullopt;
    }
}

}  // namespace vell
