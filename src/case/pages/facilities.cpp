/*
 * Reads the location records into a list of its own and lets the user pick one from a window of
 * nine rows. The arrows move within a page, PgUp and PgDn turn it, Enter answers with the position
 * in the whole list and F3 with nothing.
 */
#include "case/pages/facilities.h"

#include "office/files/catalogue.h"
#include "office/records/location_record.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

constexpr box FACILITY_WINDOW = {30, 6, 75, 14};
// Equals the rows of FACILITY_WINDOW, 6 to 14; a larger value would print below the window.
constexpr int PER_PAGE = 9;

}  // namespace

std::optional<int> select_facility(case_program& app) {
    std::vector<positioned<location_record>> locations;
    auto file = app.files.open<location_record>(OPEN_READ_ONLY);
    if (!file.is_open()) {
        app.show_message(format("Error opening %s - %d", file.path().c_str(), file.status()));
        return std::nullopt;
    }
    if (file.read_run(INFO_BY_LOCATION, {}, locations) != BTRV_OK) {
        app.show_message(
            format("Error finding record in %s - %d", file.path().c_str(), file.status()));
    }
    // After a failed read, whatever the run has put in the list is still offered. From here on
    // count is at least 1, so the first page has a line to stand on and the modulo below does not
    // divide by 0.
    if (locations.empty()) {
        return std::nullopt;
    }
    const covered_screen covered(app, FACILITY_WINDOW);
    app.draw_frame_caption(FACILITY_WINDOW.top, FACILITY_WINDOW.left, "Facilities");
    const int count = static_cast<int>(locations.size());
    int page = 0;
    int line = 0;
    // The pages that PgDn brings right-align their names; the first and those of PgUp do not.
    bool right_aligned = false;
    for (bool redraw = true;;) {
        const int on_page = std::min(PER_PAGE, count - page * PER_PAGE);
        if (redraw) {
            app.clear_window(FACILITY_WINDOW);
            for (int row = 0; row < on_page; ++row) {
                const int number = page * PER_PAGE + row;
                app.print_at(FACILITY_WINDOW.top + row, 31,
                             format(right_aligned ? "%2d: %40.40s" : "%2d: %.40s", number + 1,
                                    locations[number].record.address.str().c_str()),
                             ATTR_TEXT);
            }
            redraw = false;
        }
        app.highlight(FACILITY_WINDOW.top + line, 31, 2, true);
        app.park_cursor();
        const key_code key = app.get_key();
        app.highlight(FACILITY_WINDOW.top + line, 31, 2, false);
        if (key == KEY_UP || key == KEY_DOWN) {
            line = (line + (key == KEY_DOWN ? 1 : -1) + on_page) % on_page;
        } else if (key == KEY_PGDN && (page + 1) * PER_PAGE < count) {
            // Reached only if the next page has a record: with exactly 9 locations, 9 < 9 fails
            // and PgDn does nothing.
            ++page;
            line = 0;
            right_aligned = true;
            redraw = true;
        } else if (key == KEY_PGUP && page > 0) {
            --page;
            line = 0;
            right_aligned = false;
            redraw = true;
        } else if (key == KEY_ENTER) {
            return page * PER_PAGE + line;
        } else if (key == KEY_F3) {
            return std::nullopt;
        }
    }
}

}  // namespace qv::cases
