/*
 * Checks field tables by themselves and together with the screen files that ship with them. One
 * function lists the faults of a table: formats, widths, help lines, and fields that leave their
 * area or cover each other. The screen check builds the table on a workstation in a temporary
 * home, compares its size with the file, loads the screen and passes the loaded table to the
 * first. The shipped data must be installed before the workstation starts.
 */
#include "support/shipped_screen.h"

#include <gmock/gmock.h>

#include "reclib/entry/mask.h"
#include "reclib/entry/screen_files.h"
#include "support/workstation.h"

namespace qv::testing {
namespace {

using namespace reclib;

constexpr std::size_t LONGEST_HELP_LINE = 78;

// The cells of a field's label and value.
platform::box extent_of(const field_def& field) {
    const field_mask mask = parse_mask(field.mask, field.data.width());
    const int label = static_cast<int>(field.label.size());
    // A prompt in place shares its cells with the value; otherwise the two stand side by side. A
    // label of 6 and a mask of 10 take 10 cells in place and 16 side by side. At column 5 those 16
    // end at column 20, as the box includes its right edge.
    const int length = mask.in_place_prompt ? std::max(label, mask.size()) : label + mask.size();
    return {field.column, field.row, field.column + length - 1, field.row};
}

// Fields that are disabled or that stand for a screen of their own take no cells, so the rules of
// place pass them by.
bool is_drawn(const field_def& field) {
    return field.is_enabled() && !field.data.screen();
}

// Neighbours in the table may take turns in one place.
bool are_alternatives(const field_table& fields, std::size_t first, std::size_t last) {
    // Every field from `first` to `last`, both included, must start at the same cell; one in
    // between that starts elsewhere makes the two no alternatives. `first` must not come after
    // `last`.
    return std::all_of(&fields[first], &fields[last] + 1, [&](const field_def& field) {
        return field.row == fields[first].row && field.column == fields[first].column;
    });
}

}  // namespace

std::vector<std::string> faults_of(const field_table& fields, const platform::box& area) {
    std::vector<std::string> faults;
    for (std::size_t number = 0; number < fields.size(); ++number) {
        const field_def& field = fields[number];
        // Adds a line and goes on, so a field with several faults gets a line for each.
        const auto fault_if = [&](bool is_faulty, const std::string& fault) {
            if (is_faulty) {
                faults.push_back(format("field %zu '%s': ", number, field.label.c_str()) + fault);
            }
        };
        const field_mask mask = parse_mask(field.mask, field.data.width());
        fault_if(!field.data.fits(mask.format), "the format letter does not fit the member");
        // A field that stands for a screen has no value to fill the positions, so its width is not
        // compared.
        fault_if(!field.data.screen() && mask.size() != field.data.width(),
                 format("%d positions for a width of %d", mask.size(), field.data.width()));
        fault_if(field.help_line.size() > LONGEST_HELP_LINE, "the help line is too long");
        // Typing replaces a label in the field only as far as the value reaches.
        fault_if(mask.in_place_prompt && std::ssize(field.label) > mask.size(),
                 "the label is wider than the field that it stands in");
        if (!is_drawn(field)) {
            continue;
        }
        const platform::box mine = extent_of(field);
        fault_if(mine.left < area.left || mine.right > area.right || mine.top < area.top ||
                     mine.top > area.bottom,
                 "runs out of its area");
        // Looking back only at earlier fields takes each pair once and reports it at the later
        // field.
        for (std::size_t earlier = 0; earlier < number; ++earlier) {
            const platform::box other = extent_of(fields[earlier]);
            // Both edges belong to a field: beside one in columns 5 to 20, a field from column 20
            // collides and one from column 21 does not.
            fault_if(is_drawn(fields[earlier]) && other.top == mine.top &&
                         other.left <= mine.right && mine.left <= other.right &&
                         !are_alternatives(fields, earlier, number),
                     format("runs into field %zu", earlier));
        }
    }
    return faults;
}

void expect_sound_fields(const field_table& fields, const platform::box& area) {
    EXPECT_THAT(faults_of(fields, area), ::testing::IsEmpty());
}

// For a table that needs no machine: wraps it in a builder and goes the same way as the others.
void expect_sound_screen(screen_id screen, field_table fields, int count,
                         const platform::box& area) {
    expect_sound_screen(
        screen, count, [&](platform::machine&, const table_check& check) { check(fields); }, area);
}

// The builder passes its table to a callback and does not return it, so whatever the table refers
// to inside the builder is still alive during the check.
void expect_sound_screen(screen_id screen, int count, const table_builder& build,
                         const platform::box& area) {
    // Puts the name of the screen file on every failure below, which would otherwise not tell
    // which screen it is about.
    SCOPED_TRACE(std::string(screen_file_name(screen)));
    const temporary_home home;
    install_shipped_data(home);
    workstation(home).run([&](platform::machine& pc) {
        build(pc, [&](field_table fields) {
            ASSERT_EQ(std::ssize(fields), count);
            // The file holds three lines for each field, so 20 fields need 60. A failed assertion
            // leaves the callback, and the screen is then not loaded.
            ASSERT_EQ(split_lines(home.read(screen_file_name(screen))).size(), 3 * fields.size());
            console ui(pc);
            screen_files files(ui);
            ASSERT_TRUE(files.init_screens({screen}));
            // The table is moved away here, so the sizes had to be compared before. What gets
            // checked is the table as load_screen() returns it.
            expect_sound_fields(files.load_screen(screen, std::move(fields)), area);
        });
    });
}

}  // namespace qv::testing
