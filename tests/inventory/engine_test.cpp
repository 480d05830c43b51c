/*
 * Drives the inventory form and pick list with scripted keys on a simulated workstation and checks
 * what ends up in the caller's records. The form tests edit a small record through field
 * descriptions that name byte offsets. The list tests insert records through a separate station,
 * open the list over them and note what the buffer holds when a key reaches on_key. Runs, filters
 * and empty lists are covered because each changes which records the bar can reach.
 */
#include <gmock/gmock.h>

#include "inventory/engine/form.h"
#include "inventory/engine/pick_list.h"
#include "office/files/file_table.h"
#include "office/records/inventory.h"
#include "support/record_files.h"
#include "support/workstation.h"

namespace qv::inventory {
namespace {

using testing::cursor_at;
using testing::row_shows;
using testing::shows;

// Given in the order day, month, year. The forms here get this fixed date instead of the clock's,
// so a result doesn't vary with the day of the run.
constexpr office::packed_date TODAY{29, 12, 2026};

// The record under the form. The float takes bytes 0 to 3 and the date 4 to 7, so the notes begin
// at 8; the field tables repeat these offsets and must change with the members.
struct cost_and_date {
    le<float> cost;
    office::packed_date date;
    text<5> notes;
};
static_assert(stored_layout<cost_and_date>);

class engine_test : public ::testing::Test {
protected:
    // Runs the form over `record` through the keys and F1.
    void run_form(cost_and_date& record, std::string_view keys) {
        // After the two texts come the byte offset and the width on screen. The width isn't the
        // stored size: the cost takes 9 columns for a 4-byte float. The character \xFA is the
        // middle dot shown in places not yet filled, and the bracket after it also ends the hex
        // escape.
        static constexpr form_field FIELDS[] = {
            {2, 1, "%f+|\xFA[99999.999", "Cost: ", "Enter your cost.", 0, 9, 0, 107},
            {3, 1, "%j|\xFA[99/99/99", "Date: ", "", 4, 8, 0, 164},
            {4, 1, "%s<|\xFA[&X", "Notes", "", 8, 5, 0, 168},
        };
        station.run(
            [&](platform::machine& pc) {
                winlib::desktop ui(pc);
                // The form edits the bytes of the record directly, so the caller sees the values
                // once the run is over.
                form entry(ui, FIELDS, writable_bytes_of(record), TODAY);
                // F1 ends the form; other keys go back unchanged for the form to handle.
                entry.edit_form({},
                                [](form&, key_code key) { return key == KEY_F1 ? FORM_END : key; });
            },
            std::string(keys) + "<F1>");
    }

    testing::temporary_home home;
    testing::workstation station{home};
};

TEST_F(engine_test, a_decimal_field_takes_digits_at_the_point_and_m_for_thousands) {
    // "12m" multiplies by 1000. In the last case the first backspace takes the 5 and the second
    // the point, so the 3 follows the 9 and makes 93.
    const struct {
        std::string_view keys;
        float cost;
    } cases[] = {
        {"12m", 12000},
        {"7.25", 7.25F},
        {"45<Backspace>", 4},
        {"9.5<Backspace><Backspace>3", 93},
    };
    for (const auto& [keys, cost] : cases) {
        cost_and_date record{};
        run_form(record, keys);
        EXPECT_FLOAT_EQ(record.cost, cost) << keys;
    }
}

TEST_F(engine_test, a_date_moves_by_a_day_with_the_arrows_and_a_bad_one_is_refused) {
    cost_and_date record{};
    record.date = {31, 12, 1999};
    // Enter leaves the cost for the date, and one day more carries over into the next month and
    // year.
    run_form(record, "<Enter><Right>");
    EXPECT_EQ(record.date, (office::packed_date{1, 1, 2000}));
    cost_and_date typed{};
    station.may_end_early = true;
    // Dates are typed month first, so both month 13 and day 45 are impossible.
    run_form(typed, "<Enter>13/45/26<Enter>");
    // Looks at what was shown at any time in the run, not just at its last screen.
    EXPECT_TRUE(station.ever_showed("Bad date detected, try again"));
}

TEST_F(engine_test, a_placeholder_shows_until_the_first_character_replaces_it) {
    cost_and_date record{};
    const auto keys = "<Enter><Enter>";
    // The caption has no colon and stands inside the field itself, which makes it the placeholder.
    static constexpr form_field FIELDS[] = {
        {4, 1, "%s<|\xFA[&X", "Notes", "", 8, 5, 0, 168},
    };
    // The form has a single field, so the two Enters stay on it and leave the placeholder alone.
    // The x then replaces the caption, with dots for the four free places.
    station.run(
        [&](platform::machine& pc) {
            winlib::desktop ui(pc);
            form entry(ui, FIELDS, writable_bytes_of(record), TODAY);
            entry.edit_form({}, [](form&, key_code key) { return key == KEY_F1 ? FORM_END : key; });
        },
        row_shows(4, " Notes"), keys, "x", row_shows(4, " x····"), "<F1>");
    // The dots belong to the screen; the stored text is filled up to 5 with spaces.
    EXPECT_EQ(record.notes.view(), "x    ");
}

TEST_F(engine_test, f1_and_tab_keep_what_was_typed_in_the_field_being_left) {
    cost_and_date record{};
    // No Enter follows "oak", so F1 itself has to store the field before the form ends.
    run_form(record, "<Enter><Enter>oak");
    EXPECT_EQ(record.notes.trimmed(), "oak");
    cost_and_date tabbed{};
    // Tab must store the date in the same way; 12/01/26 is 1 December 2026.
    run_form(tabbed, "<Enter>12/01/26<Tab>");
    EXPECT_EQ(tabbed.date, (office::packed_date{1, 12, 2026}));
}

TEST_F(engine_test, a_list_shows_its_run_and_the_bar_stops_at_its_end) {
    // The files have to exist before a station opens them.
    testing::create_record_files(home);
    testing::record_station here(home);
    for (const char* number : {"A1", "B2", "C3"}) {
        office::category_record category{};
        category.number = text<4>::padded(number);
        category.short_name = text<26>::padded(std::string("CASKET ") + number);
        here.insert(category);
    }
    static constexpr list_column COLUMNS[] = {
        {column_type::text, true, offsetof(office::category_record, number), 4},
        {column_type::text, true, offsetof(office::category_record, short_name), 26},
    };
    std::vector<std::string> chosen;
    station.run(
        [&](platform::machine& pc) {
            winlib::desktop ui(pc);
            office::record_file<office::category_record> file =
                here.files().open<office::category_record>();
            office::category_record buffer{};
            list_descriptor list;
            list.top = 5;
            list.left = 7;
            list.title = " Categories ";
            list.header = " Stk#  Short Name";
            list.columns = COLUMNS;
            list.file = &file;
            // The list reads the record under the bar into this buffer, which is why on_key can
            // take the choice from it. The buffer and the file have to live until pick_list
            // returns.
            list.record = writable_bytes_of(buffer);
            list.on_key = [&](key_code key) {
                if (key == KEY_ENTER) {
                    chosen.push_back(buffer.number.str());
                }
                // LIST_CLOSE ends pick_list; LIST_KEY_TAKEN keeps the list open.
                return key == KEY_F3 ? LIST_CLOSE : LIST_KEY_TAKEN;
            };
            pick_list(ui, {}, list);
        },
        shows("CASKET A1"), shows("CASKET C3"), "<Down><Down><Down><Enter><Ctrl-Home><Enter>",
        "<F3>");
    // The third Down has nowhere to go and stays on C3, and Ctrl-Home returns to A1. The spaces
    // are the padding of the 4-byte number.
    EXPECT_THAT(chosen, ::testing::ElementsAre("C3  ", "A1  "));
}

TEST_F(engine_test, a_list_reads_no_further_than_its_run) {
    testing::create_record_files(home);
    testing::record_station here(home);
    // A run of three records in category 1, followed by nine of category 2 that a list reading too
    // far would meet.
    for (const std::uint16_t category : {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}) {
        office::stock_record item{};
        item.category_id = category;
        item.quantity = 1;
        here.insert(item);
    }
    static constexpr list_column COLUMNS[] = {
        {column_type::long_number, true, offsetof(office::stock_record, quantity), 8},
    };
    int looked_at = 0;
    station.run(
        [&](platform::machine& pc) {
            winlib::desktop ui(pc);
            office::record_file<office::stock_record> file =
                here.files().open<office::stock_record>();
            office::stock_record buffer{};
            list_descriptor list;
            list.top = 5;
            list.left = 7;
            list.columns = COLUMNS;
            list.file = &file;
            list.record = writable_bytes_of(buffer);
            // Category 1 as a 16-bit number, low byte first. The length is given because the text
            // contains a zero byte.
            list.key_template = std::string("\x01\x00", 2);
            list.in_run = [&] { return buffer.category_id == 1; };
            // Counts its calls. The total of 3 shows both that in_run is asked first and that
            // paging about doesn't filter the same records again.
            list.filter = [&] {
                ++looked_at;
                return true;
            };
            pick_list(ui, {}, list);
        },
        "<PgDn><Down><Down><Down><Down><PgDn><F3>");
    EXPECT_EQ(looked_at, 3);  // the records of the run, and none after them
}

// An empty list, of an empty file or of a run without records, moves nothing with its own keys
// and hands every other key to its owner with an empty buffer.
TEST_F(engine_test, an_empty_list_hands_its_owner_no_record) {
    testing::create_record_files(home);
    testing::record_station here(home);
    static constexpr list_column COLUMNS[] = {
        {column_type::text, true, offsetof(office::category_record, short_name), 26},
    };
    const std::string keys =
        "<Up><Down><Home><End><PgUp><PgDn><Ctrl-Home><Ctrl-End><Enter><Ins><Del><F2>x<Down><Enter>";
    // The empty file has to come first, since the second pass inserts a record that remains in it.
    for (const bool file_is_empty : {true, false}) {
        SCOPED_TRACE(file_is_empty ? "an empty file" : "an empty run");
        if (!file_is_empty) {
            office::category_record category{};
            category.number = text<4>::padded("A1");
            category.short_name = text<26>::padded("CASKET A1");
            here.insert(category);
        }
        std::vector<bool> buffer_empty;
        station.run(
            [&](platform::machine& pc) {
                winlib::desktop ui(pc);
                office::record_file<office::category_record> file =
                    here.files().open<office::category_record>();
                office::category_record buffer{};
                list_descriptor list;
                list.top = 5;
                list.left = 7;
                list.columns = COLUMNS;
                list.file = &file;
                list.record = writable_bytes_of(buffer);
                list.key_number = office::CATEGORY_BY_NUMBER;
                // Rejects every record, so the run is empty although the file has one.
                list.in_run = [] { return false; };
                list.on_key = [&](key_code key) {
                    // In the second pass the list has a real record within reach, so this also
                    // shows that a rejected record isn't left in the buffer.
                    buffer_empty.push_back(same_bytes(buffer, office::category_record{}));
                    // The x starts the list afresh, and the Down and Enter after it check that it
                    // is still empty.
                    return key == KEY_F3 ? LIST_CLOSE : key == 'x' ? LIST_RESTART : LIST_KEY_TAKEN;
                };
                pick_list(ui, {}, list);
            },
            keys, testing::lacks("CASKET"), "<F3>");
        // Enter, Ins, Del, F2, x, the second Enter and F3 make seven keys for the owner. The size
        // is checked because Each also passes on an empty vector.
        EXPECT_THAT(buffer_empty, ::testing::SizeIs(::testing::Ge(7U)));
        EXPECT_THAT(buffer_empty, ::testing::Each(true));
    }
}

TEST_F(engine_test, every_record_that_the_filter_passes_can_be_reached_by_scrolling) {
    testing::create_record_files(home);
    testing::record_station here(home);
    // Quantity 0 stands for a record of the run that the list does not show, as a stock order
    // among the reservations; the last record belongs to the next run.
    for (const std::int32_t quantity : {1, 2, 3, 4, 5, 0, 6, 0, 0, 7}) {
        office::stock_record item{};
        item.category_id = 1;
        item.quantity = quantity;
        here.insert(item);
    }
    office::stock_record next_run{};
    next_run.category_id = 2;
    // Would show up as an 8 among the choices if the list ran on into category 2.
    next_run.quantity = 8;
    here.insert(next_run);
    static constexpr list_column COLUMNS[] = {
        {column_type::long_number, true, offsetof(office::stock_record, quantity), 8},
    };
    std::vector<int> chosen;
    station.run(
        [&](platform::machine& pc) {
            winlib::desktop ui(pc);
            office::record_file<office::stock_record> file =
                here.files().open<office::stock_record>();
            office::stock_record buffer{};
            list_descriptor list;
            list.top = 5;
            list.left = 7;
            list.columns = COLUMNS;
            list.file = &file;
            list.record = writable_bytes_of(buffer);
            list.key_template = std::string("\x01\x00", 2);
            list.in_run = [&] { return buffer.category_id == 1; };
            // Hides records without ending the run, whereas a false from in_run ends it.
            list.filter = [&] { return buffer.quantity != 0; };
            list.on_key = [&](key_code key) {
                if (key == KEY_ENTER) {
                    chosen.push_back(buffer.quantity);
                }
                return key == KEY_F3 ? LIST_CLOSE : LIST_KEY_TAKEN;
            };
            pick_list(ui, {}, list);
        },
        "<Down><Down><Down><Down><Down><Enter><PgDn><Enter><PgDn><Enter><PgUp><PgUp><Enter><F3>");
    // Five Downs go from 1 to 6 past the hidden record. PgDn reaches 7, a second one stays there,
    // and two PgUps return to 1.
    EXPECT_THAT(chosen, ::testing::ElementsAre(6, 7, 7, 1));
}

}  // namespace
}  // namespace qv::inventory
