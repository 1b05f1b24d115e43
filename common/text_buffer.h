// The growing buffer that files are read into as text.
// This is the one place where a last line gains the line end that it lacks.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "common/input_file.h"

namespace vell {

class text_buffer {
public:
    // Valid until the next read or drop. Moving the buffer does not move the bytes.
    std::string_view text() const { return {bytes_.get(), size_}; }

    // Appends the input's next block. At the input's end it returns false, and the text is then
    // empty or ends in a line end.
    bool read_block(input_file& input);

    // Appends the input's remaining lines, the last one complete.
    void read_lines(input_file& input);

    void drop_front(std::size_t count);

private:
    struct free_bytes {
        void operator()(char* bytes) const { std::free(bytes); }
    };

    void grow();

    // Not a std::string: realloc enlarges a big block without copying it or touching the new
    // pages, so a file of unknown size occupies no more memory than its bytes.
    std::unique_ptr<char[], free_bytes> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace vell
