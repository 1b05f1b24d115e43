/*
 * Reads, tests and prints one line at a time, so matches found before a failure are still printed.
 */
#include "sift/scan.h"

#include <string>

#include "common/input_file.h"
#include "common/line_reader.h"
#include "common/messages.h"
#include "common/output.h"

namespace vell {
namespace {

void scan_lines(line_matcher& matcher, std::string_view prefix, input_file& input) {
    line_reader reader(input);
    while (const auto line = reader.next_line()) {
        if (matcher.matches_line(*line)) {
            write_buffered(prefix);
            write_buffered(*line);
        }
    }
}

}  // namespace

exit_status scan_file(line_matcher& matcher, std::string_view name) {
    try {
        input_file input(name);
        // This must precede the reading, or matches appended to the same file could be read back
        // as new lines.
        input.refuse_own_output();
        scan_lines(matcher, std::string(name) + ':', input);
        // Closing inside the try lets a failure to close count against the file.
        input.close();
        return exit_status::Success;
    } catch (const open_error&) {
        return fail(no_file_message(name));
    } catch (const read_error& error) {
        report(error.what());
        return exit_status::Failure;
    }
}

}  // namespace vell
