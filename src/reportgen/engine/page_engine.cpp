/*
 * Lays out a report as pages of characters and sends each finished page to the output. The run
 * reads the first record, places header, flow and footer, and leaves the repeating to run_group,
 * which places its members, breaks the page when needed and then reads the next record. Fields go
 * through place_field, which moves one shared row and column and writes into a single page buffer
 * that flush_page sends and blanks. A failed read or write deep in the groups comes back to run as
 * a run_stop, with its reason already in the outcome.
 */
#include "reportgen/engine/page_engine.h"

#include <algorithm>
#include <variant>

#include "platform/base/strings.h"

namespace qv::reportgen {
namespace {

constexpr int MAX_LEFT_BLANKS = 100;
// Relative places add up record by record; beyond this no field is on any page.
constexpr int FARTHEST_PLACE = 1 << 20;

// Stops the run at a Get or a write that failed.
struct run_stop {};

// Refers to the caller's report, setup, records, view and output, which must outlive it;
// run_report uses it within one expression. The break limit takes off the blank lines above the
// page and the footer: 66 lines with a top offset of 4 and a footer of 3 give 66 - 4 - 3 - 1 = 58.
class page_engine {
public:
    page_engine(const report_description& report, const page_setup& setup, record_buffers& records,
                record_walk& view, page_output& output, const platform::local_time& started)
        : report_(report),
          setup_(setup),
          view_(view),
          output_(output),
          context_{records, started, 1},
          page_(static_cast<std::size_t>(report.page_width) * report.page_length, ' '),
          break_limit_(report.page_length - setup.top_offset - report.footer_height - 1) {}

    run_outcome run() {
        try {
            // The first record is read before the header, so that the header of page 1 shows it.
            const btrv_status first = view_.get_first();
            // An empty view is no error and still yields a page; another failure returns here
            // before anything is written.
            if (first != BTRV_OK && !is_not_found(first)) {
                outcome_.read_status = first;
                return outcome_;
            }
            place_all(report_.header);
            for (const flow_member& member : report_.flow) {
                // Without records the groups have nothing to place; the form's own fields stay.
                if (first == BTRV_OK || std::holds_alternative<report_field>(member.item)) {
                    place_member(member);
                }
            }
            place_all(report_.footer);
            flush_page();
        } catch (const run_stop&) {
        }
        return outcome_;
    }

private:
    void place_member(const flow_member& member) {
        if (const auto* const field = std::get_if<report_field>(&member.item)) {
            place_field(*field);
        } else {
            run_group(std::get<report_group>(member.item));
        }
    }

    // Expects a record in the buffers already, since it places before it reads. Groups share one
    // walk, so a group within a group moves the same view on.
    void run_group(const report_group& group) {
        for (;;) {
            for (const flow_member& member : group.members) {
                place_member(member);
            }
            // With a limit of 58 and a height of 2 the page breaks once the row reaches 56. The
            // break comes before the next Get, so the footer, and the header of the new page too,
            // show the record just placed; the new page is begun even when no record follows.
            if (row_ + group.height >= break_limit_) {
                place_all(report_.footer);
                flush_page();
                context_.page += 1;
                row_ = 0;
                column_ = 0;
                place_all(report_.header);
            }
            const btrv_status next = view_.get_next();
            if (is_not_found(next)) {
                return;
            }
            if (next != BTRV_OK) {
                // Stored before the throw, as run_stop itself carries nothing.
                outcome_.read_status = next;
                throw run_stop{};
            }
        }
    }

    void place_all(const std::vector<report_field>& fields) {
        for (const report_field& field : fields) {
            place_field(field);
        }
    }

    static int moved(int current, const place& to) {
        return std::min(FARTHEST_PLACE, to.relative ? current + to.value : to.value);
    }

    void place_field(const report_field& field) {
        row_ = moved(row_, field.row);
        column_ = moved(column_, field.column);
        // The fill goes down first, so that the value overwrites it and the rest of the field
        // keeps it.
        if (field.fill != '\0') {
            put(column_, std::string(static_cast<std::size_t>(field.size), field.fill));
        }
        const std::string value = format_value(field, context_);
        std::string_view shown = trim_right(value);
        const int length = static_cast<int>(shown.size());
        int start = column_;
        if (field.justification == 'C' && field.size >= length) {
            // Each half is rounded down by itself: 5 characters in a field of 10 start 5 - 2 = 3
            // cells in.
            start += field.size / 2 - length / 2;
        } else if (field.justification == 'R') {
            if (field.size >= length) {
                start += field.size - length;
            } else {
                // A right-justified value that is too long loses its left end: 123456 in 4 cells
                // shows 3456. Other values are cut on the right below.
                shown = shown.substr(shown.size() - static_cast<std::size_t>(field.size));
            }
        }
        shown = shown.substr(0, static_cast<std::size_t>(field.size));
        put(start, shown);
        // Moves on by the characters shown, counted from the field's left edge even when the value
        // stood further right; a relative column in the next field builds on that.
        column_ = std::min(FARTHEST_PLACE, column_ + static_cast<int>(shown.size()));
    }

    // Into the current row, with what falls outside the page left out.
    void put(int column, std::string_view characters) {
        if (row_ >= report_.page_length) {
            return;
        }
        const int width = report_.page_width;
        const std::size_t line = static_cast<std::size_t>(row_) * width;
        for (std::size_t index = 0; index < characters.size(); ++index) {
            const int at = column + static_cast<int>(index);
            if (at >= width) {
                break;
            }
            page_[line + at] = characters[index];
        }
    }

    void flush_page() {
        // The bytes are taken before the buffer is blanked for the next page. The page counts even
        // when its write fails, or when a serial channel yields no bytes to write.
        const std::string bytes = page_bytes(page_, report_.page_width, setup_);
        std::ranges::fill(page_, ' ');
        outcome_.pages += 1;
        if (!bytes.empty() && !output_.write_page(bytes)) {
            outcome_.output_failed = true;
            throw run_stop{};
        }
    }

    const report_description& report_;
    const page_setup& setup_;
    record_walk& view_;
    page_output& output_;
    value_context context_;
    std::string page_;
    int break_limit_;
    int row_ = 0;
    int column_ = 0;
    run_outcome outcome_;
};

}  // namespace

run_outcome run_report(const report_description& report, const page_setup& setup,
                       record_buffers& records, record_walk& view, page_output& output,
                       const platform::local_time& started) {
    return page_engine(report, setup, records, view, output, started).run();
}

std::string page_bytes(std::string_view page, int width, const page_setup& setup) {
    if (setup.kind == channel_kind::serial) {
        return {};
    }
    const bool printer = setup.kind == channel_kind::printer;
    const std::string_view line_end = printer ? "\r\n" : "\n";
    const std::size_t last_mark = page.find_last_not_of(' ');
    // Blank lines at the foot are dropped: at width 80 a last mark at 165 gives 165 / 80 + 1 = 3
    // lines. A wholly blank page still has one.
    const std::size_t lines =
        last_mark == std::string_view::npos ? 1 : last_mark / static_cast<std::size_t>(width) + 1;
    // A negative offset would turn into a huge string length, so it is clamped first.
    const std::string left(std::clamp(setup.left_offset, 0, MAX_LEFT_BLANKS), ' ');
    std::string bytes;
    for (int blank = 0; blank < setup.top_offset; ++blank) {
        bytes += line_end;
    }
    for (std::size_t line = 0; line < lines; ++line) {
        bytes += left;
        bytes += page.substr(line * width, width);
        bytes += line_end;
    }
    if (printer) {
        bytes += "\f\r";
    }
    return bytes;
}

}  // namespace qv::reportgen
