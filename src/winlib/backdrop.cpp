/*
 * Paints the bars, the shading, the title and the clock through desktop. Row 0 is shared: the
 * title takes columns 25 to 54, the version starts at 55 and the time at 69. draw_backdrop has to
 * come first, as its bar blanks the whole row.
 */
#include "winlib/backdrop.h"

#include "office/dates.h"
#include "platform/base/code_page.h"

namespace qv::winlib {

void draw_bar(desktop& ui, int row, std::string_view characters) {
    ui.put_text(row, 0, fit(characters, platform::SCREEN_COLUMNS), BAR_COLOUR);
}

void draw_backdrop(desktop& ui) {
    ui.fill_screen(U'░'_cp, CYAN);
    draw_bar(ui, 0);
    draw_bar(ui, platform::SCREEN_ROWS - 1);
}

void draw_program_title(desktop& ui, std::string_view title, std::string_view version) {
    ui.put_text(0, 25, centered(title, 30), BAR_COLOUR);
    ui.put_text(0, 55, version, BAR_COLOUR);
}

milliseconds show_clock(desktop& ui, int date_column, colour index) {
    // Nine letters for Wednesday, three for the month, two digits for the day, four for the year
    // and four separators.
    constexpr int LONGEST_DATE = 22;  // a shorter one must cover it after midnight
    // put_text moves the cursor, and a clock that runs during a key wait must not pull it out of
    // an entry field.
    const platform::saved_cursor cursor = ui.push_cursor();
    const platform::local_time now = ui.pc.clock.now();
    const std::string date =
        format("%s %-3.3s %02d, %4d", std::string(office::weekday_name(now.weekday)).c_str(),
               std::string(office::month_name(now.month)).c_str(), now.day, now.year);
    ui.put_text(0, date_column, fit(date, LONGEST_DATE), index);
    ui.put_text(0, 69,
                format("%2d:%02d:%02d%cm", now.hour > 12 ? now.hour - 12 : now.hour, now.minute,
                       now.second, now.hour < 12 ? 'a' : 'p'),
                index);
    return now.until_next_second();
}

}  // namespace qv::winlib
