// baseline WORK FILE...: the plain loops that the tools are timed against.
// They share no code with the tools, and trust their input to be what make_inputs wrote.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using line_list = std::vector<std::string_view>;

// The unlocked call skips the stream's lock, which is enough in a program with one thread.
void print(std::string_view text) { fwrite_unlocked(text.data(), 1, text.size(), stdout); }

// Visits the finished lines of a text and returns what follows them.
template <class Visit>
std::string_view split(std::string_view text, Visit visit) {
    // Each view handed to visit keeps its line end. "ab\ncd" visits "ab\n" and returns "cd".
    for (std::size_t end = 0; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
        visit(text.substr(0, end + 1));
    }
    return text;
}

// An unfinished line at the end of one read is moved to the front of the block, and the next read
// continues behind it. A line must fit in the block: once 65536 bytes are kept, the read asks for
// 0 bytes and the loop ends.
template <class Test>
void print_lines_if(const char* name, Test test) {
    static std::array<char, 65536> block;
    const int file = open(name, O_RDONLY);
    std::size_t kept = 0;
    for (ssize_t count = 0; (count = read(file, &block[kept], block.size() - kept)) > 0;) {
        const std::string_view text(block.data(), kept + static_cast<std::size_t>(count));
        const std::string_view rest = split(text, [&](std::string_view line) {
            if (test(line)) print(line);
        });
        kept = rest.size();
        // The rest is a view into this same block, so source and target may overlap.
        std::memmove(block.data(), rest.data(), kept);
    }
}

// The bytes stay until the process ends.
line_list read_lines(const char* name) {
    const std::size_t size = std::filesystem::file_size(name);
    char* const bytes = new char[size];
    line_list lines;
    // The lines are views into bytes, so they outlast this function and the vector that holds
    // them.
    split({bytes, std::fread(bytes, 1, size, std::fopen(name, "r"))},
          [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

void copy(const char* name) {
    // As large as block_size in common/output.h, the most that concat moves in one request.
    std::array<char, 255> block;
    const int file = open(name, O_RDONLY);
    for (ssize_t count = 0; (count = read(file, block.data(), block.size())) > 0;) {
        if (write(STDOUT_FILENO, block.data(), static_cast<std::size_t>(count)) < 0) return;
    }
}

// State k has just seen the first k letters of the word, none of which occurs in it twice.
void look_up_each_byte(const char* name) {
    constexpr std::string_view word = "import";
    std::array<std::array<unsigned, 256>, word.size() + 1> table{};
    for (unsigned k = 0; k < word.size(); ++k) {
        table[k][static_cast<unsigned char>(word[0])] = 1;
        // This comes second so that the expected letter wins over the restart above. After "im", a
        // "p" leads to state 3, an "i" back to state 1 and any other byte to 0.
        table[k][static_cast<unsigned char>(word[k])] = k + 1;
    }
    // A match is final: all bytes after it, the line end included, stay in state 6, so looking at
    // the state once per line is enough.
    table.back().fill(word.size());
    print_lines_if(name, [&](std::string_view line) {
        unsigned state = 0;
        for (const char c : line) state = table[state][static_cast<unsigned char>(c)];
        return state == word.size();
    });
}

// Computes the length of the longest common subsequence of the two files' lines, keeping two rows
// of the table instead of all of it.
void print_common_length(const char* first_name, const char* second_name) {
    std::unordered_map<std::string_view, int> numbers;
    const auto numbered = [&](const char* name) {
        std::vector<int> list;
        for (const auto line : read_lines(name)) {
            // A line seen before keeps its first number, and both files share the map, so equal
            // numbers mean equal lines. Files "a b" and "b a b", one letter a line, become 0 1 and
            // 1 0 1.
            list.push_back(numbers.emplace(line, static_cast<int>(numbers.size())).first->second);
        }
        return list;
    };
    const std::vector<int> xs = numbered(first_name);
    const std::vector<int> ys = numbered(second_name);
    std::vector<int> above(ys.size() + 1);
    std::vector<int> row(ys.size() + 1);
    for (const int x : xs) {
        for (std::size_t j = 0; j < ys.size(); ++j) {
            // Entry j + 1 covers the first j + 1 lines of ys, and entry 0 stays 0. For 0 1 against
            // 1 0 1 the rows are 0 0 1 1 and then 0 1 1 2, so the answer is 2.
            row[j + 1] = x == ys[j] ? above[j] + 1 : std::max(above[j + 1], row[j]);
        }
        above.swap(row);
    }
    print(std::to_string(above.back()));
}

void print_first(const char* first_name, const char* second_name) {
    const line_list first = read_lines(first_name);
    // The second file is read in full, but all that counts is whether it has a line.
    if (!read_lines(second_name).empty()) std::ranges::for_each(first, print);
}

void print_sorted(const char* name) {
    line_list lines = read_lines(name);
    // The line end takes part in the comparison: "ab\n" comes before "ab c\n", as a line end is
    // less than a space.
    std::sort(lines.begin(), lines.end());
    std::ranges::for_each(lines, print);
}

}  // namespace

int main(int argc, char** argv) {
    // With fewer than two arguments the work is empty, matches no branch and ends in status 1.
    const std::string_view work = argc > 2 ? argv[1] : "";
    if (work == "copy") {
        copy(argv[2]);
    } else if (work == "look-up") {
        look_up_each_byte(argv[2]);
    } else if (work == "prefix") {
        print_lines_if(argv[2], [](std::string_view line) { return line.starts_with("class"); });
    } else if (work == "two-rows") {
        print_common_length(argv[2], argv[3]);
    } else if (work == "print-first") {
        print_first(argv[2], argv[3]);
    } else if (work == "sort") {
        print_sorted(argv[2]);
    } else {
        return 1;
    }
}
