/*
 * Collects an input in one block of memory that grows as needed, and completes a last line that
 * lacks its line end.
 */
#include "common/text_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace vell {
namespace {

constexpr std::size_t first_capacity = std::size_t{64} * 1024;

}  // namespace

bool text_buffer::read_block(input_file& input) {
    // Leaves at least one byte free, so the read never asks for 0 bytes, and at the end there is
    // room for the added line end.
    if (size_ == capacity_) grow();
    const std::size_t count = input.read({bytes_.get() + size_, capacity_ - size_});
    size_ += count;
    if (count == 0 && size_ > 0 && !text().ends_with('\n')) bytes_[size_++] = '\n';
    return count > 0;
}

void text_buffer::read_lines(input_file& input) {
    while (read_block(input)) continue;
}

void text_buffer::drop_front(std::size_t count) {
    if (count == 0) return;
    size_ -= count;
    std::memmove(bytes_.get(), bytes_.get() + count, size_);
}

void text_buffer::grow() {
    // The capacity goes from 65536 to 98304 to 147456, half as much again each time.
    const std::size_t capacity = std::max(first_capacity, capacity_ + capacity_ / 2);
    char* const old_bytes = bytes_.release();
    char* const new_bytes = static_cast<char*>(std::realloc(old_bytes, capacity));
    // When realloc fails the old block is still valid, so it goes back to its owner before the
    // throw.
    bytes_.reset(new_bytes ? new_bytes : old_bytes);
    if (!new_bytes) throw std::bad_alloc();
    capacity_ = capacity;
}

}  // namespace vell
