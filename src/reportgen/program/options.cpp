/*
 * Asks for the script's options one after another and leaves one choice for each in the session,
 * at the option's own index. An option's type decides which prompt it gets: a two-digit number, a
 * text, or a chain of pickers for a period whose result is turned into two dates. The pickers loop
 * over drawing and a keystroke and give an empty optional for F3, which the asking functions turn
 * into a program exit. Rows are counted along the way, since the line that announces the run is
 * placed below them.
 */
#include "reportgen/program/options.h"

#include <array>

#include "platform/program.h"
#include "reportgen/program/entry_fields.h"

namespace qv::reportgen {
namespace {

using namespace winlib;

constexpr colour PROMPT_COLOUR = GREY_ON_BLUE;
constexpr colour EDIT_COLOUR = BLACK_ON_CYAN;
constexpr colour HIGHLIGHT_COLOUR = CYAN;
// The blanks behind the word paint over cells of the entry field that it replaces.
constexpr std::string_view ALL = "-ALL-                ";

constexpr std::array<std::string_view, 12> MONTHS = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 4> QUARTERS = {
    "First  (Jan Feb Mar)", "Second (Apr May Jun)", "Third  (Jul Aug Sep)", "Fourth (Oct Nov Dec)"};
// Padded to seven characters, so that a shorter word wipes a longer one when the selection moves.
constexpr std::array<std::string_view, 4> PERIOD_WORDS = {"Month  ", "Quarter", "Year   ",
                                                          "Range  "};
// One index serves the words, the letters, the parts and period_kind, so their order has to stay
// the same.
constexpr std::string_view PERIOD_LETTERS = "MQYR";

// Where each kind's words lie in the period prompt.
struct prompt_part {
    int offset;
    int length;
};
// Offsets count from the start of the menu's prompt: "Select " is 7 characters, so "(M)onth" lies
// at 7 with 7 cells, and behind the comma and blank "(Q)uarter" lies at 16. A change of that
// wording must be followed here.
constexpr std::array<prompt_part, 4> PERIOD_PARTS = {{{7, 7}, {16, 9}, {27, 6}, {37, 7}}};

[[noreturn]] void quit() {
    throw platform::program_exit{1};
}

void ask_number(desktop& ui, int row, int column, option_choice& choice) {
    constexpr std::string_view PROMPT = "Select Location to process: ";
    ui.put_text(row, column, PROMPT, PROMPT_COLOUR);
    const int field = column + static_cast<int>(PROMPT.size());
    const field_end end = edit_number(ui, row, field, 2, 0, PROMPT_COLOUR, EDIT_COLOUR);
    if (end.key == KEY_F3) {
        quit();
    }
    // F1 means all locations. The value is stored in that case too, so a reader has to look at the
    // flag first.
    choice.all = end.key == KEY_F1;
    choice.location = end.value;
    if (choice.all) {
        ui.put_text(row, field, ALL, PROMPT_COLOUR);
    }
}

void ask_text(desktop& ui, int row, int column, option_type type, option_choice& choice) {
    struct text_prompt {
        std::string_view prompt;
        int length;
    };
    constexpr text_prompt GROUP = {"Select Group to process: ", 15};
    constexpr text_prompt NAME = {"Select Name to process: ", 30};
    constexpr text_prompt FUNERAL_NUMBER = {"Select Funeral number to process: ", 9};
    const text_prompt& asked = type == option_type::group  ? GROUP
                               : type == option_type::name ? NAME
                                                           : FUNERAL_NUMBER;
    ui.put_text(row, column, asked.prompt, PROMPT_COLOUR);
    const int field = column + static_cast<int>(asked.prompt.size());
    const key_code key =
        edit_text(ui, row, field, choice.text, asked.length, PROMPT_COLOUR, EDIT_COLOUR);
    if (key == KEY_F3) {
        quit();
    }
    // After F1 the text is still the empty one that ask_options put there, because the entry field
    // stores on Enter alone.
    choice.all = key == KEY_F1;
    if (choice.all) {
        ui.put_text(row, field, ALL, PROMPT_COLOUR);
    }
}

// Returns how many rows the pickers took below the menu's row.
int ask_period(report_session& session, int row, int column, option_choice& choice) {
    desktop& ui = session.ui;
    const std::optional<period_kind> kind = date_kind_menu(ui, row, column);
    if (!kind) {
        quit();
    }
    // Stays 0 for a year or a range, which have no picker of their own.
    int index = 0;
    int rows = 0;
    if (kind == period_kind::month || kind == period_kind::quarter) {
        // The row is counted before it is used, so the first picker stands one row below the menu.
        // A month takes two rows (month and year), a year one and a range none.
        const std::optional<int> picked = pick_month_or_quarter(ui, row + ++rows, column, *kind);
        if (!picked) {
            quit();
        }
        index = *picked;
    }
    int year = session.started.year;
    if (kind != period_kind::range) {
        const std::optional<int> picked = pick_year(ui, row + ++rows, column, year);
        if (!picked) {
            quit();
        }
        year = *picked;
    }
    date_option_range(*kind, index, year, choice);
    return rows;
}

}  // namespace

void ask_options(report_session& session) {
    desktop& ui = session.ui;
    const box& area = RUN_WINDOW;
    ui.fill_area(area, PROMPT_COLOUR);
    const auto hidden = ui.set_cursor_shape(cursor_shape::hidden);
    // Replaces what an earlier round chose by defaults and gives the list the length of the
    // options, which the loop's indexing needs.
    session.choices.assign(session.report.options.size(), {});
    int row = area.top;
    for (std::size_t index = 0; index < session.report.options.size(); ++index) {
        option_choice& choice = session.choices[index];
        switch (const option_type type = session.report.options[index].type) {
            case option_type::location: ask_number(ui, row++, area.left, choice); break;
            // The menu gets the present row; its own row and those of the pickers are added
            // afterwards. With a month asked at row 5, the next prompt stands at 5 + 1 + 2 = 8.
            case option_type::date: row += 1 + ask_period(session, row, area.left, choice); break;
            case option_type::group:
            case option_type::name:
            case option_type::funeral_number: ask_text(ui, row++, area.left, type, choice); break;
            // A status has no prompt: its choice keeps the defaults and no row is used.
            case option_type::status: break;
        }
    }
    session.prompt_rows = row - area.top;
    session.options_asked = true;
}

std::optional<period_kind> date_kind_menu(desktop& ui, int row, int column) {
    const std::string prompt =
        "Select (M)onth, (Q)uarter, (Y)ear or (R)ange then " + std::string("\x11\xD9") + ":";
    int current = static_cast<int>(period_kind::year);
    for (;;) {
        // Writing the whole prompt again also takes the highlight off the part that was current
        // before.
        ui.put_text(row, column, prompt, PROMPT_COLOUR);
        const prompt_part part = PERIOD_PARTS[current];
        ui.recolor_cells(row, column + part.offset, part.length, HIGHLIGHT_COLOUR);
        ui.put_text(row, column + static_cast<int>(prompt.size()) + 1, PERIOD_WORDS[current],
                    PROMPT_COLOUR);
        const key_code key = ui.get_keystroke();
        const std::size_t letter = PERIOD_LETTERS.find(static_cast<char>(to_upper(key)));
        if (key == KEY_LEFT || key == KEY_UP) {
            // Adding 3 modulo 4 is one step back without a negative index: from 0 it goes to 3.
            current = (current + 3) % 4;
        } else if (key == KEY_RIGHT || key == KEY_DOWN) {
            current = (current + 1) % 4;
        } else if (key == KEY_ENTER) {
            return static_cast<period_kind>(current);
        } else if (key == KEY_F3) {
            // The letter test below also requires a key under KEY_EXT, because narrowing a larger
            // code to a character could make it look like one of the letters.
            return std::nullopt;
        } else if (key < KEY_EXT && letter != std::string_view::npos) {
            // A letter returns at once without another pass of the loop, so the highlight is
            // removed and the chosen word written here.
            ui.recolor_cells(row, column + part.offset, part.length, PROMPT_COLOUR);
            ui.put_text(row, column + static_cast<int>(prompt.size()) + 1, PERIOD_WORDS[letter],
                        PROMPT_COLOUR);
            return static_cast<period_kind>(letter);
        } else {
            ui.tone(250);
        }
    }
}

std::optional<int> pick_month_or_quarter(desktop& ui, int row, int column, period_kind kind) {
    const bool months = kind == period_kind::month;
    const std::span<const std::string_view> names =
        months ? std::span<const std::string_view>(MONTHS) : std::span(QUARTERS);
    const std::string_view prompt = months ? "Which Month: " : "Which Quarter: ";
    const int count = static_cast<int>(names.size());
    const int field = column + static_cast<int>(prompt.size());
    ui.put_text(row, column, prompt, PROMPT_COLOUR);
    int current = 0;
    for (;;) {
        // Nine blanks wipe the longest month, September, before a shorter one is written. The
        // quarters are equally long and cover each other.
        ui.put_text(row, field, repeated(9, ' '), PROMPT_COLOUR);
        ui.put_text(row, field, names[current], PROMPT_COLOUR);
        const key_code key = ui.get_keystroke();
        if (key == KEY_UP || key == KEY_LEFT) {
            current = (current + count - 1) % count;
        } else if (key == KEY_RIGHT || key == KEY_DOWN) {
            current = (current + 1) % count;
        } else if (key == KEY_ENTER) {
            return current;
        } else if (key == KEY_F3) {
            return std::nullopt;
        } else if (is_letter(key)) {
            // The search starts behind the current name and wraps round, so repeating a letter
            // goes through the names that share it: from January, J leads to June, then July, then
            // January again.
            for (int step = 1; step < count; ++step) {
                const int next = (current + step) % count;
                if (names[next].front() == to_upper(static_cast<char>(key))) {
                    current = next;
                    break;
                }
            }
        }
    }
}

std::optional<int> pick_year(desktop& ui, int row, int column, int year) {
    constexpr std::string_view PROMPT = "For year: ";
    ui.put_text(row, column, PROMPT, PROMPT_COLOUR);
    for (;;) {
        // Padded to four cells, left-aligned, so that the digits of the previous year are covered.
        ui.put_text(row, column + static_cast<int>(PROMPT.size()), format("%-4d", year),
                    PROMPT_COLOUR);
        const key_code key = ui.get_keystroke();
        if (key == KEY_UP) {
            ++year;
        } else if (key == KEY_DOWN) {
            --year;
        } else if (key == KEY_ENTER) {
            return year;
        } else if (key == KEY_F3) {
            return std::nullopt;
        }
    }
}

// The index counts from 0. Quarter 1 of 2024 gives months 4 to 6, hence 1 April to 30 June; a year
// keeps the initial months 1 and 12. A range returns before the choice is touched.
void date_option_range(period_kind kind, int index, int year, option_choice& choice) {
    int first_month = 1;
    int last_month = 12;
    if (kind == period_kind::range) {
        return;
    }
    if (kind == period_kind::month) {
        first_month = last_month = index + 1;
    } else if (kind == period_kind::quarter) {
        first_month = 3 * index + 1;
        last_month = 3 * index + 3;
    }
    const auto year_word = static_cast<std::uint16_t>(year);
    choice.from = {1, static_cast<std::uint8_t>(first_month), year_word};
    choice.to = {static_cast<std::uint8_t>(office::days_in_month(last_month, year)),
                 static_cast<std::uint8_t>(last_month), year_word};
}

}  // namespace qv::reportgen
