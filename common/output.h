// Standard output, buffered or not, and standard error.
// A failed write to standard output throws an io_error that reads "write error: REASON".
#pragma once

#include <cstddef>
#include <string_view>

namespace vell {

// The most bytes that the unbuffered tools move in one read or write request.
inline constexpr std::size_t block_size = 255;

// Writes to standard output at once, in blocks. A tool uses this or write_buffered, not both.
void write_unbuffered(std::string_view bytes);

// Writes to standard output through a buffer, which run_tool flushes when the tool ends.
void write_buffered(std::string_view bytes);
void flush_output();

// Whether the descriptor is open on the regular file that standard output goes to, and that file
// has bytes in it. Those that still wait in the buffer count.
bool is_nonempty_output_file(int descriptor);

// Writes to standard error at once. A failure is ignored: there is nowhere left to report it.
void write_standard_error(std::string_view bytes) noexcept;

}  // namespace vell
