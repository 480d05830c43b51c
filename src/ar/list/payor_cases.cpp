/*
 * Lets the user pick one case of a payor from a scrolling window. The positions are collected
 * first, each case is then read once to make its line of text, and the key loop moves a bar over
 * those lines. Lines and positions share their index, which is how the bar's place leads back to a
 * record when Enter reads the chosen case into the caller's variable.
 */
#include "ar/list/payor_cases.h"

#include <algorithm>
#include <string>
#include <vector>

#include "office/dates.h"
#include "office/money.h"

namespace qv::ar {
namespace {

using office::case_record;
using namespace reclib;

constexpr box WINDOW{13, 5, 66, 16};
constexpr int FIRST_ROW = 6;  // the window's first row stays empty
// Rows 6 to 16, so 11 cases show at once.
constexpr int VISIBLE = WINDOW.bottom - FIRST_ROW + 1;
constexpr int LINE_COLUMN = 14;
constexpr std::size_t MOST_CASES = 256;

std::vector<record_position> collect_payor_cases(receivables& app, const text<9>& payor_number) {
    std::vector<record_position> positions;
    // A failed scan is reported but does not end the pick; the positions that are there are still
    // offered.
    if (app.case_file.run_positions(office::CASE_BY_PAYOR, payor_number, positions) != BTRV_OK) {
        static_cast<void>(app.show_file_error("error ending scan of", app.case_file));
    }
    // The cut keeps the front of the scan's order: of 300 cases the last 44 are left out.
    if (positions.size() > MOST_CASES) {
        positions.resize(MOST_CASES);
    }
    return positions;
}

bool read_case(receivables& app, record_position position, case_record& found) {
    if (app.case_file.btrv_get_direct(position, found) == BTRV_OK) {
        return true;
    }
    static_cast<void>(
        app.show_message(format("Error getting TW record - %d", int{app.case_file.status()})));
    return false;
}

// More cases than rows scroll, keeping the current one in sight.
void draw_lines(receivables& app, const std::vector<std::string>& lines, int top) {
    // Each row is blanked even when no line falls on it, so nothing of an earlier drawing remains.
    for (int row = 0; row < VISIBLE; ++row) {
        const int index = top + row;
        app.put_chars_attr(FIRST_ROW + row, WINDOW.left, ' ', ATTR_TEXT, WINDOW.width());
        if (index < std::ssize(lines)) {
            app.print_at(FIRST_ROW + row, LINE_COLUMN, lines[index], ATTR_TEXT);
        }
    }
}

}  // namespace

bool choose_payor_case(receivables& app, const text<9>& payor_number, case_record& picked) {
    // payor_number may refer into picked, as it does when read_for_page passes found for both, so
    // it must not be used once a case has been read into picked.
    const std::vector<record_position> positions = collect_payor_cases(app, payor_number);
    if (positions.empty()) {
        return false;
    }
    const covered_screen behind(app, WINDOW);
    app.print_at(WINDOW.top - 1, WINDOW.left,
                 " Deceased                 Funeral #   Date    Amount  ", ATTR_CAPTION);
    std::vector<std::string> lines;
    for (const record_position position : positions) {
        case_record listed{};
        if (!read_case(app, position, listed)) {
            // Stopping here, rather than skipping the case, keeps lines[i] belonging to
            // positions[i]; after a skip Enter would open a different case from the one under the
            // bar.
            break;
        }
        lines.push_back(format("%.24s %.9s %s %s", listed.key.name.str().c_str(),
                               listed.key.funeral_number.str().c_str(),
                               office::date_to_text(listed.death_date).c_str(),
                               office::amount_cell(listed.sums.balance, 8).c_str()));
    }
    if (lines.empty()) {
        return false;
    }
    const int count = static_cast<int>(lines.size());
    int current = 0;
    int top = 0;
    for (;;) {
        // Moves top only as far as needed to keep the bar in the window. With current 13 and top 0
        // the lower bound is 3, so the bar lands on row 16; after wrapping to 0, top returns to 0.
        top = std::clamp(top, std::max(0, current - VISIBLE + 1), current);
        draw_lines(app, lines, top);
        app.highlight(FIRST_ROW + current - top, WINDOW.left, WINDOW.width(), true);
        app.park_cursor();
        const key_code key = app.get_key();
        if (key == KEY_UP) {
            // Adding count first keeps the remainder from going negative: with 5 cases, up from 0
            // gives 4.
            current = (current + count - 1) % count;
        } else if (key == KEY_DOWN) {
            current = (current + 1) % count;
        } else if (key == KEY_ENTER && read_case(app, positions[current], picked)) {
            // Only text was kept for the list, so the case is read again on Enter. If that read
            // fails, the message is shown and the list stays open.
            return true;
        } else if (key == KEY_F3) {
            return false;
        }
    }
}

}  // namespace qv::ar
