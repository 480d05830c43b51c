// Every entry screen file that an installation ships is checked against the table that a program
// binds to it. A program that adds a screen adds its table here.
#include <gmock/gmock.h>

#include <numeric>

#include "case/notecards/notecard_cards.h"
#include "case/pages/page_fields.h"
#include "case/preneed/contract_ledger.h"
#include "case/preneed/finance_codes.h"
#include "case/preneed/funding.h"
#include "case/preneed/preneed_page.h"
#include "case/subscreens/subscreens.h"
#include "case/survivors/survivor_page.h"
#include "reclib/accounts/ar_page.h"
#include "reclib/entry/screen_files.h"
#include "support/shipped_screen.h"
#include "support/workstation.h"

namespace qv::testing {
namespace {

using namespace reclib;

// How many fields each screen has, by screen number. The insurance screen has one for the
// policy's interest rate besides its 17.
constexpr std::array<int, SCREEN_COUNT> FIELD_COUNTS = {
    75, 47, 78, 60, 2, 12, 4, 15, 17, 18, 27, 13, 41, 9, 12, 15, 10, 14, 12, 15, 10, 14, 15, 4, 11,
};
// The total catches a count that was mistyped or left out, as std::array fills missing elements
// with 0. Two counts that changed places would still give 550; those show only in the check of
// each screen.
static_assert(std::accumulate(FIELD_COUNTS.begin(), FIELD_COUNTS.end(), 0) == 550);

// Ties a screen number to the code that builds its table. A full page keeps the default area,
// while a screen that opens in a window gives the box of that window.
struct bound_screen {
    screen_id screen;
    table_builder build;
    platform::box area = INSIDE_THE_FRAME;  // where its labels and values must stay
};

// A table of the case program, on a program that has just started.
template <class Build>
table_builder case_table(Build build) {
    // The table is handed to check inside the lambda and not returned, because it is built on app,
    // which is gone when the lambda ends. The builder itself is copied into the lambda, so the
    // result can be stored and called later.
    return [build](platform::machine& pc, const table_check& check) {
        cases::case_program app(pc, office::access_rights{office::LEVEL_OWNER});
        check(build(app));
    };
}

// A notecard's table, in its window.
template <class Card>
bound_screen card_table(cases::card_screen (*build)(Card&)) {
    // This first card serves only to learn the screen number and the window. It dies when the
    // function returns, so its fields must not be kept; the lambda below builds the table again on
    // a card of its own. The screen and window therefore have to be the same for every card of the
    // type.
    Card sample{};
    const cases::card_screen card = build(sample);
    return {card.screen,
            [build](platform::machine&, const table_check& check) {
                Card card{};
                check(build(card).fields);
            },
            card.window};
}

// The screens whose tables are built, in screen order.
const std::vector<bound_screen>& bound_screens() {
    // Built once, on the first call, and returned by reference. Callers may thus compare an
    // iterator from one call with the end from another. The rows are looked up by screen number,
    // so their order is for the reader only, but of two rows with one number the second would
    // never be checked.
    static const std::vector<bound_screen> screens = {
        {SCREEN_PAGE_1, case_table(cases::page1_fields)},
        {SCREEN_PAGE_2, case_table(cases::page2_fields)},
        {SCREEN_PAGE_3, case_table(cases::page3_fields)},
        {SCREEN_PAGE_4, case_table(cases::page4_fields)},
        card_table(cases::group_card),
        {SCREEN_VETERAN, case_table(cases::veteran_table), {3, 4, 69, 18}},
        {SCREEN_ENLISTMENT,
         [](platform::machine& pc, const table_check& check) {
             cases::case_program app(pc, office::access_rights{office::LEVEL_OWNER});
             // The number passed here equals the index of the enlistment, 2 for element 2. The
             // disposition screen below differs: it passes 2 for element 1.
             check(cases::enlistment_fields(app.case_detail.veteran.enlistments[2], 2));
         },
         {7, 10, 74, 16}},
        {SCREEN_NOSOLOGY, case_table(cases::nosology_table), {12, 2, 66, 19}},
        {SCREEN_DISPOSITION,
         [](platform::machine& pc, const table_check& check) {
             cases::case_program app(pc, office::access_rights{office::LEVEL_OWNER});
             check(cases::disposition_fields(app, app.case_detail.additional_dispositions[1], 2));
         },
         {19, 8, 64, 17}},
        {SCREEN_AR_PAGE, case_table([](cases::case_program& app) {
             // The callback ignores the text it is given and answers F3, which is enough to build
             // the table. The prepaid page below does the same.
             return ar_page_fields(app, [](std::string_view) { return KEY_F3; });
         })},
        {SCREEN_AR_NOTES, case_table(ar_notes_fields), {3, 12, 77, 15}},
        {SCREEN_PRENEED_PAGE,
         [](platform::machine& pc, const table_check& check) {
             cases::case_program app(pc, office::access_rights{office::LEVEL_OWNER});
             // The visit, like the program, must exist until check has returned, since the table
             // is built on both.
             cases::contract_visit visit;
             check(cases::preneed_page_fields(app, visit, [](std::string_view) { return KEY_F3; }));
         }},
        {SCREEN_PRENEED_TRUST,
         [](platform::machine&, const table_check& check) {
             // The funding tables need nothing but a contract, so no case program is started and
             // the machine goes unused. The braces start the contract from cleared values.
             office::preneed_contract contract{};
             check(cases::trust_funding_fields(contract));
         },
         cases::FUNDING_BOX},
        {SCREEN_PRENEED_INSURANCE,
         [](platform::machine&, const table_check& check) {
             office::preneed_contract contract{};
             check(cases::insurance_funding_fields(contract));
         },
         cases::FUNDING_BOX},
        {SCREEN_SURVIVOR,
         [](platform::machine& pc, const table_check& check) {
             cases::case_program app(pc, office::access_rights{office::LEVEL_OWNER});
             office::survivor_record survivor{};
             check(cases::survivor_fields(app, survivor));
         },
         {22, 6, 58, 16}},
        card_table(cases::cemetery_card),
        card_table(cases::hospital_card),
        card_table(cases::doctor_card),
        card_table(cases::director_card),
        card_table(cases::clergy_card),
        card_table(cases::payor_card),
        card_table(cases::vendor_card),
        {SCREEN_AR_TRANSACTION,
         [](platform::machine& pc, const table_check& check) {
             cases::case_program app(pc, office::access_rights{office::LEVEL_OWNER});
             office::ar_transaction transaction{};
             // The flag is no part of the transaction, so it needs a variable of its own that
             // lives as long as the check.
             char tax_flag = 'N';
             check(ar_transaction_fields(app, transaction, tax_flag));
         },
         {8, 10, 72, 15}},
        {SCREEN_PRENEED_TRANSACTION,
         [](platform::machine&, const table_check& check) {
             office::preneed_transaction transaction{};
             check(cases::pn_transaction_fields(transaction));
         },
         {8, 10, 72, 13}},
        card_table(cases::finance_card),
    };
    return screens;
}

// Goes through the screen numbers and not through the table list, so that a screen nobody bound is
// noticed as well.
TEST(shipped_screens, each_file_agrees_with_the_table_of_its_screen) {
    const temporary_home home;
    // The files have to be in the home before the loop, which reads them from there.
    install_shipped_data(home);
    for (int number = 0; number < SCREEN_COUNT; ++number) {
        const auto screen = static_cast<screen_id>(number);
        // The search and the comparison with end call bound_screens separately, which works only
        // because both calls return the same vector.
        const auto bound = std::ranges::find(bound_screens(), screen, &bound_screen::screen);
        if (bound == bound_screens().end()) {
            // A screen without a table is accepted only while its file has no contents. Once the
            // file has texts, the test asks for a table.
            EXPECT_EQ(home.read(screen_file_name(screen)), "")
                << screen_file_name(screen) << " has texts but no table";
        } else {
            // The lookup with at throws on a number beyond the counts, where plain indexing would
            // read outside the array.
            expect_sound_screen(screen, FIELD_COUNTS.at(number), bound->build, bound->area);
        }
    }
}

}  // namespace
}  // namespace qv::testing
