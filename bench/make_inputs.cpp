// Writes the benchmark's inputs into the current directory, the same bytes on every run.
#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using line_list = std::vector<std::string>;

// The one source of chance, with a fixed seed. All inputs draw on the same sequence, so adding,
// removing or reordering a call changes everything generated after it. The bound must not be 0.
std::size_t below(std::size_t bound) {
    static std::mt19937_64 generator(1);
    return generator() % bound;
}

std::string letters(std::size_t count) {
    std::string text(count, ' ');
    for (char& c : text) c = static_cast<char>('a' + below(26));
    return text;
}

// Some 35 bytes on average. One line in four is blank or one of a few stock lines.
std::string source_line() {
    static constexpr std::array stock = {"    }", "}", "        return result;", "    else:"};
    static constexpr std::array words = {"self", "value",  "if",    "for", "index", "=",
                                         "in",   "return", "count", "+",   "name",  "None"};
    // The limits below add up: 15 in 100 lines are blank, 10 stock, 2 imports, 2 classes, and the
    // other 71 are made of words.
    const std::size_t kind = below(100);
    if (kind < 15) return "";
    if (kind < 25) return stock[below(stock.size())];
    if (kind < 27) return "import " + letters(8);
    if (kind < 29) return "class " + letters(12) + ":";
    std::string line(4 * below(4), ' ');
    // Between 4 and 10 words, each with a space after it. The eight letters that follow make
    // repeats of such a line unlikely.
    for (std::size_t n = 4 + below(7); n > 0; --n) line.append(words[below(words.size())]) += ' ';
    return line + letters(8);
}

line_list source_lines(std::size_t count) {
    line_list lines(count);
    std::ranges::generate(lines, source_line);
    return lines;
}

void save(const std::string& name, const line_list& lines) {
    std::ofstream file(name);
    for (const std::string& line : lines) file << line << '\n';
}

// One line in twenty is replaced, deleted or followed by a new one.
line_list edited(const line_list& lines) {
    line_list result;
    for (const std::string& line : lines) {
        // Of 60 values, 0 deletes the line, 1 replaces it, 2 keeps it and adds one after it, and
        // the rest keep it as it is.
        const std::size_t edit = below(60);
        if (edit >= 2) result.push_back(line);
        if (edit == 1 || edit == 2) result.push_back(source_line());
    }
    return result;
}

// One command for every tenth line: by turns an addition, a deletion and a change.
line_list commands_for(const line_list& lines) {
    line_list commands;
    for (std::size_t i = 0; i < lines.size(); i += 10) {
        // Since i grows by 10, which leaves 1 when divided by 3, the letters come in the order a,
        // d, c.
        const char letter = "adc"[i % 3];
        // The number is the line's index in the list, counted from 0. Index 10 gives "10d10" and
        // then "< " with lines[10].
        commands.push_back(std::to_string(i) + letter + std::to_string(i));
        if (letter != 'a') commands.push_back("< " + lines[i]);
        if (letter == 'c') commands.emplace_back("---");
        if (letter != 'd') commands.push_back("> " + source_line());
    }
    return commands;
}

// All five files hold the same number of lines. The one vector is sorted and reversed in place, so
// each save has to come before the step that changes the order.
void save_orders(std::size_t count) {
    line_list lines(count);
    std::ranges::generate(lines, [] { return letters(34); });
    save("random", lines);
    save("equal", line_list(count, lines.front()));
    std::ranges::sort(lines);
    save("ascending", lines);
    std::ranges::reverse(lines);
    save("descending", lines);

    line_list peak(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The lines are in descending order here, and are laid out from the middle to both sides.
        // With six lines, the places filled are 3, 2, 4, 1, 5 and 0, so the file rises up to place
        // 3 and falls after it.
        peak[i % 2 == 0 ? count / 2 + i / 2 : count / 2 - 1 - i / 2] = lines[i];
    }
    save("peak", peak);
}

}  // namespace

int main() {
    save("30mb", source_lines(860'000));
    save("100mb", source_lines(2'860'000));
    save("literal", {letters(10'000)});

    const line_list old_lines = source_lines(130'000);
    save("old", old_lines);
    save("new", edited(old_lines));

    const line_list million = source_lines(1'000'000);
    save("million", million);
    // The commands quote lines of the file saved just above, so both must come from the same list.
    // Every tenth of a million lines makes 100,000 commands.
    save("commands", commands_for(million));
    save_orders(million.size());
}
