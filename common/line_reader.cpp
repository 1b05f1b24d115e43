/*
 * Cuts lines out of a text_buffer and reads another block when no whole line is left in it.
 */
#include "common/line_reader.h"

#include <utility>

namespace vell {

std::optional<std::string_view> line_reader::next_line() {
    std::size_t end = buffer_.text().find('\n', start_);
    while (end == std::string_view::npos) {
        if (!more_to_read_) return std::nullopt;
        buffer_.drop_front(std::exchange(start_, 0));
        const std::size_t searched = buffer_.text().size();
        more_to_read_ = buffer_.read_block(input_);
        // The bytes kept from before hold no line end, so the search starts at the new ones. It
        // also runs after the last read, which may have added one.
        end = buffer_.text().find('\n', searched);
    }
    const std::string_view line = buffer_.text().substr(start_, end + 1 - start_);
    start_ = end + 1;
    return line;
}

}  // namespace vell
