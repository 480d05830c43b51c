/*
 * Tests the INFO settings editor by typing into it and reading back the files it writes, and tests
 * the rules for single settings directly. Each run_info() is a complete session, from opening the
 * editor to leaving it, so what a later session shows must have been saved by an earlier one. The
 * cases cover refused values, two workstations editing at once, added locations, passwords, and
 * the station, master and colour files.
 */
#include <gmock/gmock.h>

#include "companions/info/info_editor.h"
#include "companions/info/setting_rules.h"
#include "office/passwords.h"
#include "office/records/master_record.h"
#include "support/test_office.h"

namespace qv::companions {
namespace {

using namespace qv::testing;
using office::location_record;
using ::testing::HasSubstr;

class info_test : public ::testing::Test {
protected:
    void SetUp() override {
        // The location needs a usable statement form, or F1 would refuse to save it in the tests
        // that change something else.
        office.change_location([](location_record& location) { location.statement_form = 20; });
    }

    template <class... Steps>
    int run_info(const Steps&... steps) {
        return station.run(info_main, {}, steps...);
    }

    // Reads the records anew at each call, so the checks see what is on file and not what an
    // editor holds.
    std::vector<location_record> locations() const { return office.records.all<location_record>(); }
    location_record first_location() const { return locations().at(0); }

    void set_passwords(std::string_view first, std::string_view second, std::string_view third) {
        office.change_location([&](location_record& location) {
            location.passwords = {text<8>::padded(first), text<8>::padded(second),
                                  text<8>::padded(third)};
        });
    }

    test_office office;
    workstation station{office};
};

TEST(setting_rules, take_only_what_the_programs_can_use) {
    for (const int form : {10, 20, 40, 50, 55}) {
        EXPECT_TRUE(is_statement_form(form)) << form;
    }
    for (const int form : {0, 11, 30, 56}) {
        EXPECT_FALSE(is_statement_form(form)) << form;
    }
    // The values mark the edges: 99 is refused and 100 taken, 204 taken and 205 refused, 299
    // refused and 300 taken, 399 taken and 400 refused.
    for (const int method : {0, 100, 150, 200, 204, 300, 399}) {
        EXPECT_TRUE(is_bookkeeping_method(method)) << method;
    }
    for (const int method : {1, 99, 205, 299, 400, -100}) {
        EXPECT_FALSE(is_bookkeeping_method(method)) << method;
    }
    EXPECT_TRUE(is_reference_date(2));
    EXPECT_FALSE(is_reference_date(3));
    // An id may be shorter than its field, so blanks at the end pass; blanks in front or between
    // letters do not.
    for (const std::string_view id : {"", "A1", "ABC", "A  "}) {
        EXPECT_TRUE(is_company_id(id)) << id;
    }
    for (const std::string_view id : {"A-1", " AB", "A B", "É"}) {
        EXPECT_FALSE(is_company_id(id)) << id;
    }
    location_record location{};
    location.statement_form = 20;
    location.company_id = text<3>("AB");
    // Method 0 passes by itself above, but not in a location that has a company id; 201 satisfies
    // both.
    EXPECT_THAT(location_fault(location)->message, HasSubstr("bookkeeping method 0"));
    // Addresses are compared, not contents: the fault points at the bytes of the wrong member
    // inside the location itself, so it must not be used after that location is gone.
    EXPECT_EQ(location_fault(location)->member.data(),
              bytes_of(location.bookkeeping_method).data());
    location.bookkeeping_method = 201;
    EXPECT_EQ(location_fault(location), std::nullopt);
}

TEST_F(info_test, the_firm_name_comes_first_and_f1_saves_the_location) {
    // The Enters after the save walk through the remaining fields and on to the page of passwords.
    run_info(cursor_at({2, 22}), "Hollis & Sons<Enter>12 Elm Street<F1>", "<Enter*20>",
             shows("INFO: Passwords of location 0"), "<F3>");
    EXPECT_EQ(first_location().firm_name.view(), "Hollis & Sons");
    EXPECT_EQ(first_location().address.trimmed(), "12 Elm Street");
    // Nothing is written without F1, and F3 asks before it drops a change.
    run_info("Other<Enter><F3>", shows("Leave without saving the changes? (Y/N)"), "y");
    EXPECT_EQ(first_location().firm_name.view(), "Hollis & Sons");
}

TEST_F(info_test, a_value_that_the_programs_cannot_use_is_not_saved) {
    // The wrong value is put straight into the record, past the editor's own check, to show that
    // F1 checks fields the user never touched.
    office.change_location([](location_record& location) { location.statement_form = 30; });
    // The cursor goes to the field at fault, and the new firm name is not saved either: a location
    // is written whole or not at all.
    run_info("Hollis<F1>", shows("Location 0: the statement form must be 10, 20, 40, 50 or 55."),
             " ", cursor_at({14, 24}), "<F3>y");
    EXPECT_EQ(first_location().firm_name.view(), "");
    // In the field itself the value is refused at once.
    run_info("<Down*15><Home>45<Enter>", "<Home>40<Enter><F1><F3>");
    EXPECT_TRUE(station.ever_showed("The statement form is 10, 20, 40, 50 or 55."));
    EXPECT_EQ(first_location().statement_form.value(), 40);
}

TEST_F(info_test, an_editor_opened_earlier_does_not_save_over_what_another_saved_meanwhile) {
    workstation other{office, 1};
    // Runs as a step of the first session, when that editor has already read its settings, so the
    // other's save falls between the reading and the F1.
    const auto other_saves_an_address = [&](const screen_text&) {
        other.run(info_main, {}, "<Enter>12 Elm Street<F1><F3>");
        EXPECT_TRUE(other.ever_showed("The settings are saved."));
    };
    run_info(other_saves_an_address, "Hollis & Sons<F1>",
             shows("Another workstation saved the settings meanwhile; reopen INFO to change them."),
             " <F3>Y");
    EXPECT_EQ(first_location().address.trimmed(), "12 Elm Street");
    // A session opened after the other save starts from the new address, so saving the firm name
    // now keeps both changes.
    run_info("Hollis & Sons<F1><F3>");
    EXPECT_EQ(first_location().address.trimmed(), "12 Elm Street");
    EXPECT_EQ(first_location().firm_name.trimmed(), "Hollis & Sons");
}

TEST_F(info_test, f8_adds_a_location_under_the_next_number) {
    run_info("<F8>", shows("INFO: Location 1"), "Hillside Chapel<F1>", "<F7>",
             shows("INFO: Location 0"), "<F3>");
    ASSERT_EQ(locations().size(), 2U);
    EXPECT_EQ(locations()[1].number.value(), 1);
    EXPECT_EQ(locations()[1].firm_name.view(), "Hillside Chapel");
    // Nobody typed this form: the new location starts with 20, as location 0 has. With 0 it could
    // not have been saved.
    EXPECT_EQ(locations()[1].statement_form.value(), 20);
}

TEST_F(info_test, passwords_are_never_shown_and_a_blank_one_is_warned_of) {
    set_passwords("", "", "");
    // Typed letters appear as asterisks, four for boss in a field of eight. The first F1 is
    // answered with n and saves nothing; the second goes through despite the blank passwords.
    run_info("<PgDn>", shows("Password 1, level 1........ ········    (not set)"), "boss",
             shows("Password 1, level 1........ ****····"), lacks("boss"), "<Enter>", "<F1>",
             shows("Location 0: password 2 is blank, so Enter alone signs on. Save?"), "n", "<F1>",
             "y", "<F3>");
    EXPECT_EQ(first_location().passwords[0], text<8>::padded("boss"));
    // Now INFO asks for it, and shows only that it is set.
    run_info(shows("Enter the level-1 password:"), "boss<Enter>", "<PgDn>",
             shows("Password 1, level 1........ ········    (set)"), lacks("boss"), "<Down*3>",
             "master1<Up*3>-<Enter><F1><F3>");
    EXPECT_EQ(first_location().passwords[0], text<8>::padded(""));
    EXPECT_TRUE(office::has_master_password(office.files(), office::data_directories({})));
    // The master password must not stand in its file as typed.
    EXPECT_THAT(office.read("master.pwd"), ::testing::Not(HasSubstr("master1")));
    run_info("<PgDn>", shows("Master password, level 1... ········    (set)"), "<Down*3>-<F1><F3>");
    EXPECT_FALSE(office::has_master_password(office.files(), office::data_directories({})));
}

TEST_F(info_test, it_asks_for_the_level_one_password_and_no_other) {
    set_passwords("OWNER", "STAFF", "CLERK");
    // STAFF and CLERK are valid passwords, but of other levels, so they count as wrong tries like
    // x. After the third INFO gives up with exit code 1.
    EXPECT_EQ(run_info("STAFF<Enter>CLERK<Enter>x<Enter>",
                       shows("INFO needs the level-1 password."), " "),
              1);
    EXPECT_EQ(run_info("OWNER<Enter>", shows("INFO: Location 0"), "<F3>"), 0);
}

TEST_F(info_test, it_writes_the_station_file_the_master_file_and_the_colour_set_whole) {
    run_info("<PgDn*2>", shows("INFO: Workstation 000"), "3<Enter>15<Enter>2<Enter>wp letter<F1>",
             "<PgDn>", shows("INFO: Printers"), "<PgDn*2>", shows("INFO: Folders"),
             "<Down*2>Urns<F1><F3>");
    office::info_area station{};
    // The file is copied byte for byte over the struct, so its size must match first; a longer one
    // would write past the end.
    ASSERT_EQ(office.read("info.000").size(), sizeof(station));
    std::ranges::copy(office.read("info.000"), reinterpret_cast<char*>(&station));
    EXPECT_EQ(station.user.statement_copies.value(), 3);
    EXPECT_EQ(station.user.idle_minutes.value(), 15);
    EXPECT_EQ(station.user.word_processing_command.view(), "wp letter");
    office::master_record master{};
    ASSERT_EQ(office.read("master").size(), sizeof(master));
    std::ranges::copy(office.read("master"), reinterpret_cast<char*>(&master));
    // Two lines down is the third folder, index 2. The first keeps its standard name, so changing
    // one entry leaves the others alone.
    EXPECT_EQ(master.folder_names[2].view(), "Urns         ");
    EXPECT_EQ(master.folder_names[0].view(), "Explanations ");
    // The third value typed on the workstation page, 2, is kept as a plain byte at offset 16 of
    // qvcfg, not as a digit.
    EXPECT_EQ(static_cast<int>(office.read("qvcfg").at(16)), 2);
}

}  // namespace
}  // namespace qv::companions
