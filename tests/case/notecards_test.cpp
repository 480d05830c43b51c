/*
 * Plays scripted keys into the case program and compares what the screen shows and what the
 * records hold afterwards. A test files its hospitals, doctors, clients and cases through office,
 * runs the script with its screen checks in order, and then reads the records back. A case keeps a
 * copy of a card's name beside the card's identifier or number, so the two can drift apart. The
 * tests follow a card being picked, added, renamed, cleared or lost, and look at both halves.
 */
#include "office/records/notecards.h"

#include "fixture.h"

namespace qv::cases {
namespace {

class notecards : public case_test {};

// No doctor is filed beforehand, so Ins in the list is the only source of the one doctor counted
// below. The case must take over the name and the identifier of the card just stored, without a
// second search.
TEST_F(notecards, a_certifier_added_from_the_list_is_named_in_the_case_with_its_identifier) {
    run_case_program("<Enter><Enter>DOE, JANE<Enter><Down*16>122626<Enter><Down*23>", "SM<Enter>",
                     shows("Certifier"), "<Ins>", shows("Certifier Notecard"), "SMITH, ROBERT<F1>",
                     shows("SMITH, ROBERT"), "<Enter>", row_shows(7, "SMITH, ROBERT"), "<F1>", "Y",
                     "N", "<F3>");
    const std::vector<doctor_record> doctors = office.records.all<doctor_record>();
    ASSERT_EQ(doctors.size(), 1U);
    const case_detail_record detail = office.records.all<case_detail_record>().at(0);
    EXPECT_EQ(detail.certifier.name.trimmed(), "SMITH, ROBERT");
    EXPECT_EQ(detail.certifier.id, doctors[0].id);
    // The equality above would also hold if neither record had been given an identifier, because 0
    // is what a case without a card stores.
    EXPECT_NE(doctors[0].id, 0);
}

// The first Enter, on a field that already names its card, must pass without opening the list.
// Going back up, Home and Enter empty the field, and the save must then store identifier 0.
TEST_F(notecards, a_chosen_card_is_taken_again_without_a_list_and_a_cleared_one_is_let_go) {
    hospital_record mercy{};
    mercy.name = text<30>::padded("MERCY");
    // The case below takes its identifier from the record that insert returns, so the result has
    // to replace the local copy first.
    mercy = office.records.insert(mercy);
    office.add_case("DOE, JANE", "26-001", [&](case_record& head, case_detail_record& detail) {
        head.death_date = {26, 12, 2026};
        detail.hospital = {mercy.name, mercy.id};
    });
    run_case_program("<F2>f", "DOE<Enter>", "<Enter>", "<Down*37>", row_shows(6, "MERCY"),
                     "<Enter>", lacks("Find a Hospital"), "<Up><Home><Enter>", "<F1>", "<F3>");
    EXPECT_EQ(office.records.all<case_detail_record>().at(0).hospital.id, 0);
}

}  // namespace
}  // namespace qv::cases

namespace qv::cases {
namespace {

// The two mismatches differ. The doctor's card exists under another name, so C can copy SMITH,
// ROBERT into the case. The hospital has no card to copy from, so its window lacks that choice; X
// leaves it standing, and Q goes on to the next mismatch.
TEST_F(notecards, a_found_case_whose_card_was_renamed_can_take_the_new_name) {
    doctor_record doctor{};
    doctor.name = text<30>::padded("SMITH, ROBERT");
    doctor = office.records.insert(doctor);
    office.add_case("DOE, JANE", "26-001", [&](case_record&, case_detail_record& detail) {
        detail.certifier = {text<30>::padded("SMITH, BOB"), doctor.id};
        // No hospital is filed here, so identifier 9 leads to no card.
        detail.hospital = {text<30>::padded("GONE"), 9};
    });
    run_case_program(
        "<F2>f", "DOE<Enter>", "<Enter>", shows(" Hospital record mismatch "),
        shows("RECORD NOT FOUND"), lacks("C = Correct"), "X",
        row_shows(
            12, "║Died▌│   What would you like to do?                                    │····  ║"),
        "Q", shows(" Certifier record mismatch "), "C", row_shows(7, "SMITH, ROBERT"), "<F3>", "Y");
}

}  // namespace
}  // namespace qv::cases

namespace qv::cases {
namespace {

// The whole file is gone here, not one card in it. The blank answers the message, and the name on
// row 2 shows that loading went on past it.
TEST_F(notecards, a_notecard_file_that_is_gone_is_named_and_the_case_still_opens) {
    office.add_case("DOE, JANE", "26-001", [&](case_record&, case_detail_record& detail) {
        detail.hospital = {text<30>::padded("MERCY"), 9};
    });
    office.remove("hosp");
    run_case_program("<F2>f", "DOE<Enter>", "<Enter>", shows("Can't open "), " ",
                     row_shows(2, "DOE, JANE"), "<F3>");
}

// One choice fills two records: the client's number goes into the case, and its name and address
// go into the billing part of the detail.
TEST_F(notecards, a_trade_work_case_bills_the_client_it_picks) {
    payor_record client{};
    client.number = text<9>::padded("TW100");
    client.name = text<30>::padded("ACME FUNERAL SERVICE");
    client.billing.address.line_1 = text<30>::padded("PO Box 9");
    client.billing.phone = text<12>::padded("555-0100");
    office.records.insert(client);
    office.add_case("DOE, JANE", "26-001", [](case_record& head, case_detail_record&) {
        head.case_type = text<2>("TW");
        head.death_date = {26, 12, 2026};
    });
    run_case_program("<F2>f", "DOE<Enter>", "<Enter>", "<PgDn>", "<Down*35>", "TW<Enter>",
                     shows("TW Client"), "<Enter>", row_shows(10, "ACME FUNERAL SERVICE"), "<F1>",
                     "<F3>");
    const case_record head = office.records.all<case_record>().at(0);
    const case_detail_record detail = office.records.all<case_detail_record>().at(0);
    EXPECT_EQ(head.payor_number.trimmed(), "TW100");
    EXPECT_EQ(detail.bill_to.name.trimmed(), "ACME FUNERAL SERVICE");
    EXPECT_EQ(detail.bill_to.address.line_1.trimmed(), "PO Box 9");
}

// F2 in the list opens the client's notecard. The blank after ACME CO in the check matters: it
// keeps a leftover of the longer old name from passing as the new one.
TEST_F(notecards, a_client_renamed_from_the_list_is_listed_under_its_new_name) {
    payor_record client{};
    client.number = text<9>::padded("TW100");
    client.name = text<30>::padded("ACME FUNERAL SERVICE");
    office.records.insert(client);
    office.add_case("DOE, JANE", "26-001", [](case_record& head, case_detail_record&) {
        head.case_type = text<2>("TW");
        head.death_date = {26, 12, 2026};
    });
    run_case_program("<F2>f", "DOE<Enter>", "<Enter>", "<PgDn>", "<Down*35>", "TW<Enter>",
                     shows("ACME FUNERAL SERVICE"), "<F2>", shows("TW Client Notecard"),
                     "<Up><Home>ACME CO<F1>", lacks("TW Client Notecard"), shows("ACME CO "),
                     lacks("ACME FUNERAL SERVICE"), "<F3>", "<F3>", "Y");
    EXPECT_EQ(office.records.all<payor_record>().at(0).name.trimmed(), "ACME CO");
}

TEST_F(notecards, a_trade_work_case_whose_client_is_not_known_yet_leaves_the_payor_field_blank) {
    office.add_case("DOE, JANE", "26-001", [](case_record& head, case_detail_record&) {
        head.case_type = text<2>("TW");
        head.death_date = {26, 12, 2026};
    });
    run_case_program("<F2>f", "DOE<Enter>", "<Enter>", "<PgDn>", "<Down*35>", cursor_at({12, 69}),
                     "<Enter>", cursor_at({13, 71}), "<F3>");
    // This asks about the whole run, since a list that opened and closed between the two cursor
    // checks would not be on the last screen.
    EXPECT_FALSE(station.ever_showed("TW Client"));
}

}  // namespace
}  // namespace qv::cases
