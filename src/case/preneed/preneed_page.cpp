/*
 * Runs the preneed page of a case, from choosing a contract to storing it. open_preneed_page holds
 * the contract and ledger files open while choose_contract fills a contract_visit and
 * run_preneed_page edits it. That visit is the shared state: the fields write into its contract,
 * while its position and kept values tell the checks and store_contract what was on file before.
 * The page ends when F1 has stored the contract or the user has confirmed F3. Contract and ledger
 * lines are written as one unit of work, so a changed number cannot part them.
 */
#include "case/preneed/preneed_page.h"

#include "case/checks/ages.h"
#include "case/help_topics.h"
#include "case/notecards/notecard_lookups.h"
#include "case/pages/frames.h"
#include "case/preneed/contract_ledger.h"
#include "case/preneed/finance_codes.h"
#include "case/preneed/funding.h"
#include "office/accounting/memorandum.h"
#include "office/dates.h"
#include "office/files/catalogue.h"
#include "office/files/unit_of_work.h"
#include "office/money.h"
#include "office/texts.h"
#include "platform/keyboard.h"
#include "reclib/entry/mask.h"
#include "reclib/entry/run_screen.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

// The frame around arranger_fields, whose first field starts one row and one column inside it, at
// row 7, column 25.
constexpr box ARRANGER_WINDOW = {24, 6, 55, 13};

// A blank date holds the cursor only on the way forward; the user may still go back up to an
// earlier field.
field_result check_contract_date(const field_visit& visit) {
    if (visit.way == direction::up) {
        return field_result::accept;
    }
    if (visit.field.is_blank()) {
        visit.app.show_message("You must have an entry in this field.");
        return field_result::stay;
    }
    return field_result::accept;
}

// Accepts a number that no other contract has. The direction is not considered, so a blank or
// taken number holds the cursor on the way up too.
field_result check_contract_number(case_program& app, const contract_visit& contract,
                                   const field_visit& visit) {
    if (is_blank(visit.field.text())) {
        app.show_message("You must enter a UNIQUE contract number here.");
        return field_result::stay;
    }
    // Padded to the full nine characters, the form in which kept_number is compared and the file
    // is searched.
    const auto number = text<9>::padded(visit.field.text());
    // A stored contract that keeps its number would be found in the file as its own duplicate, so
    // it passes before the search.
    if (number == contract.kept_number && contract.position != NO_POSITION) {
        return field_result::accept;
    }
    preneed_contract found{};
    bool exists = false;
    const bool opened = app.with_file<preneed_contract>([&](contract_file& contracts) {
        exists = contracts.btrv_get(GET_EQUAL, CONTRACT_BY_NUMBER, number, found) == BTRV_OK;
    });
    // Without the file nobody can tell whether the number is free, so the field is not left.
    if (!opened) {
        return field_result::stay;
    }
    if (!exists) {
        return field_result::accept;
    }
    app.print_at(MESSAGE_ROW, 1, "This contract alread exists...", ATTR_BRIGHT);
    // The precisions keep format within the fixed widths of the raw fields, which need not end in
    // a zero byte.
    app.print_at(
        PROMPT_ROW, 1,
        format("  Check %.9s / %.30s", found.contract_number.raw().data(), found.name.raw().data()),
        ATTR_BRIGHT);
    app.print_at(LAST_ROW, 1, "    Press any key to continue...", ATTR_BRIGHT);
    app.beep();
    static_cast<void>(app.get_key());
    for (const int row : {MESSAGE_ROW, PROMPT_ROW, LAST_ROW}) {
        app.clear_row(row);
    }
    return field_result::stay;
}

// The fields write into `arranger` directly, so it must outlive the table. Rows 7 to 11 take one
// field each; the two codes share row 12.
field_table arranger_fields(arranger_block& arranger) {
    // Joins the flags and positions around the fill: "<" and "&X" give "%s<|", then FILL_DOT, then
    // "[^&X".
    const auto mask = [](std::string_view flags, std::string_view positions) {
        return std::string("%s") + std::string(flags) + "|" + FILL_DOT + "[^" +
               std::string(positions);
    };
    const std::string prompt = mask("<", "&X");
    const std::string line = mask("", "&X");
    const std::string code = mask("", "!");
    return {
        {7, 25, arranger.salutation, no_check, 0, prompt, "salutation",
         "Enter the salutation for the survivor"},
        {8, 25, arranger.address.line_1, no_check, 0, prompt, "Address",
         "Enter the arranger's address"},
        {9, 25, arranger.address.line_2, no_check, 0, prompt, "Address",
         "Enter the arranger's second address line"},
        {10, 25, arranger.address.city_line, no_check, 0, prompt, "City/State/ZIP",
         "Enter the arranger's city, state and ZIP"},
        {11, 25, arranger.phone, no_check, 0, line, "Phone: ", "Enter the arranger's phone number"},
        {12,
         25,
         {arranger.title_code},
         no_check,
         0,
         code,
         "Prefix: ",
         "Enter the arranger's prefix code"},
        {12,
         37,
         {arranger.suffix_code},
         no_check,
         0,
         code,
         "Suffix: ",
         "Enter the arranger's suffix code"},
    };
}

// Follows the arranger's name. It is asked on the way forward only, and either answer accepts the
// field, so the address stays optional.
field_result ask_arranger_address(arranger_block& arranger, const field_visit& visit) {
    record_program& app = visit.app;
    if (visit.way == direction::up) {
        return field_result::accept;
    }
    app.clear_row(MESSAGE_ROW);
    if (app.ask_yes_no(MESSAGE_ROW, "Enter Arranger's Address & Phone? (Y/N) N",
                       asking::default_no) == answer::yes) {
        const covered_screen covered(app);
        app.draw_window(ARRANGER_WINDOW);
        // The result is not needed: the entries are already in `arranger`, and the name is
        // accepted however the window was left.
        static_cast<void>(run_screen(app, arranger_fields(arranger)));
    }
    app.clear_row(MESSAGE_ROW);
    return field_result::accept;
}

// False after a message.
bool pn_rekey_transactions(case_program& app, contract_ledger_file& ledger,
                           const contract_visit& visit) {
    // Each line is read afresh by its position, which makes it the current record for the update
    // and leaves its other fields as they are on file. The first failure stops the loop with
    // earlier lines already renumbered; the caller's unit of work, left uncommitted, takes those
    // back.
    for (const auto& line : visit.transactions) {
        preneed_transaction stored;
        if (ledger.btrv_get_direct(line.position, stored) != BTRV_OK) {
            app.show_message(format("Error getting P/N transaction - %d", ledger.status()));
            return false;
        }
        stored.contract_number = visit.contract.contract_number;
        if (ledger.btrv_update(stored) != BTRV_OK) {
            app.show_message(format("Error updating P/N transaction - %d", ledger.status()));
            return false;
        }
    }
    return true;
}

// Stores the contract and, when its number changed, moves its ledger to the new number, as one
// unit of work. False after a message, with nothing of either changed.
bool store_contract(case_program& app, contract_file& contracts, contract_ledger_file& ledger,
                    contract_visit& visit) {
    // F1 stores without the field checks; a contract without a number could not be found again.
    if (is_blank(visit.contract.contract_number)) {
        app.show_message("You must enter a UNIQUE contract number here.");
        return false;
    }
    // Opened before the first write, so that each return below without a commit leaves both files
    // as they were.
    unit_of_work unit(app.files, {FILE_PRENEED_CONTRACTS, FILE_PRENEED_TRANSACTIONS});
    // A position means that the contract came from the file and is updated; without one it is
    // inserted.
    const bool stored = visit.position != NO_POSITION;
    const btrv_status status =
        stored ? contracts.btrv_update(visit.contract) : contracts.btrv_insert(visit.contract);
    if (status != BTRV_OK) {
        app.show_file_error(stored ? "Error updating record in" : "Error inserting record in",
                            contracts);
        return false;
    }
    // A new contract has a blank kept number, and the check above has ruled out a blank one here,
    // so the two differ and lines already in the visit receive the number. A stored contract whose
    // number is unchanged skips this.
    if (visit.contract.contract_number != visit.kept_number &&
        !pn_rekey_transactions(app, ledger, visit)) {
        return false;
    }
    // The writes can succeed and the commit still fail. Reporting false keeps the page open with
    // the user's entries in it.
    if (const btrv_status kept = unit.commit(); kept != BTRV_OK) {
        app.show_message(format("%s %s - %d",
                                stored ? "Error updating record in" : "Error inserting record in",
                                contracts.path().c_str(), kept));
        return false;
    }
    return true;
}

// Picks or creates the contract for the page. False when there is none to edit.
bool choose_contract(case_program& app, contract_file& contracts, contract_ledger_file& ledger,
                     std::uint32_t case_id, contract_visit& visit) {
    // The table holds the case's contracts, and its size decides the path: empty offers to create
    // the first, otherwise the user picks from the list.
    std::vector<contract_entry> table;
    if (!list_contracts(app, contracts, ledger, case_id, table)) {
        return false;
    }
    if (table.empty()) {
        app.clear_row(MESSAGE_ROW);
        app.beep();
        const answer given = app.ask_yes_no(
            MESSAGE_ROW, "Do you want to CREATE a PRENEED record now? (Y/N) ", asking::strict);
        app.clear_row(MESSAGE_ROW);
        if (given != answer::yes) {
            return false;
        }
        // The first contract takes value, arranger and date from the case. Position and kept
        // values keep their defaults, which marks it as never stored.
        visit.contract = pn_new_contract(app, true);
        return true;
    }
    const std::optional<int> chosen = pn_contract_list(app, contracts, ledger, table);
    if (!chosen) {
        return false;
    }
    // An index just past the table asks for a new contract: with three contracts, 0 to 2 pick one
    // and 3 creates a fourth. This must be tested before the table is indexed.
    if (*chosen == static_cast<int>(table.size())) {
        visit.contract = pn_new_contract(app, false);
        return true;
    }
    const contract_entry& entry = table[*chosen];
    if (contracts.btrv_get_direct(entry.position, visit.contract) != BTRV_OK) {
        app.show_message(format("Error getting PN record - %d", contracts.status()));
        return false;
    }
    // Taken right after the read, before any field can change the contract: the position for
    // storing, the number to detect a renumbering, the finance code to detect a change of
    // financing.
    visit.position = entry.position;
    visit.kept_number = visit.contract.contract_number;
    visit.kept_finance_code = visit.contract.finance_code;
    // The call needs somewhere to put its total, which is not used here.
    double total = 0;
    visit.transactions = pn_load_transactions(app, ledger, visit.kept_number, total);
    return true;
}

// True when the user agrees to leave the page without storing the contract. Transactions
// added to it on this visit must go first, or the contract be stored.
bool may_quit(case_program& app, const contract_ledger& list) {
    // Added lines are already in the ledger file, so quitting could leave them under a contract
    // that was never stored. The question is not even asked.
    if (list.has_added()) {
        app.print_row(
            MESSAGE_ROW,
            "You must save this P/N Contract since dependent transactions have been added.");
        app.print_row(PROMPT_ROW, "  To QUIT without saving delete all the transactions first.");
        app.beep();
        app.wait_seconds(2.0);
        app.clear_row(MESSAGE_ROW);
        return false;
    }
    const answer given = app.ask_yes_no(
        MESSAGE_ROW, "Are you SURE you want to QUIT without saving? (Y/N) N", asking::default_no);
    app.clear_row(MESSAGE_ROW);
    return given == answer::yes;
}

// F10 on the arranger's name takes the case's responsible party, and on the contract number the
// case's funeral number; other fields take nothing.
int repeat_on_preneed_page(case_program& app, preneed_contract& contract,
                           const field_visit& visit) {
    // The field is recognised by the contract member it edits, not by its number on the screen.
    if (visit.field.edits(contract.arranger.name)) {
        const bill_to_block& bill_to = app.case_detail.bill_to;
        if (!is_blank(bill_to.name)) {
            // Only the name is a field of this page and goes through the visit. Salutation,
            // address and codes belong to the arranger window and are set in the contract
            // directly.
            static_cast<void>(visit.field.fill(bill_to.name.view()));
            contract.arranger.salutation = bill_to.salutation;
            contract.arranger.address = bill_to.address;
            contract.arranger.title_code = bill_to.title_code;
            contract.arranger.suffix_code = bill_to.suffix_code;
        }
        // The result is 1 for the arranger's name even when the case has no responsible party and
        // nothing was copied.
        return 1;
    }
    if (visit.field.edits(contract.contract_number)) {
        static_cast<void>(visit.field.fill(app.current_case.key.funeral_number.view()));
    }
    return 0;
}

// Runs the screen until the contract is stored or given up. The frame comes first, because the
// ledger list and the funding box are drawn into it.
void run_preneed_page(case_program& app, contract_file& contracts, contract_ledger_file& ledger,
                      contract_visit& visit) {
    draw_preneed_frame(app);
    // Declared before the screen, whose last field calls it by reference, so that it outlives the
    // table.
    contract_ledger list(app, ledger, visit);
    const loaded_screen screen(app, SCREEN_PRENEED_PAGE,
                               preneed_page_fields(app, visit, [&list](std::string_view help) {
                                   return list.pn_screen(help);
                               }));
    const screen_options options{
        .on_start =
            [&](field_slots&) {
                list.open();
                // show_funding_box requires a code; a contract without one leaves that part of the
                // page empty.
                if (!is_blank(visit.contract.finance_code)) {
                    show_funding_box(app, visit.contract);
                }
            },
        .repeat_field =
            [&](const field_visit& field) {
                return repeat_on_preneed_page(app, visit.contract, field);
            },
    };
    try {
        // A refused F1 or F3, like any other key that ends the run, starts the screen again on the
        // same visit, so nothing typed is lost.
        for (;;) {
            const key_code key = screen.run(options);
            if ((key == KEY_F1 && store_contract(app, contracts, ledger, visit)) ||
                (key == KEY_F3 && may_quit(app, list))) {
                break;
            }
        }
    } catch (const platform::terminal_lost&) {
        // Nobody can store the contract any more, so what was filed for it goes with it.
        if (visit.position == NO_POSITION) {
            list.withdraw_added();
        }
        throw;
    }
    for (const int row : {MESSAGE_ROW, PROMPT_ROW, LAST_ROW}) {
        app.clear_row(row);
    }
}

}  // namespace

// Lines go first and their crossings after, since a later character replaces an earlier one in the
// same cell.
void draw_preneed_frame(display& ui) {
    ui.draw_frame("Pre-Arrangement Manager", "PN7.0");
    // Column 31 lies just left of FUNDING_BOX, so clearing the box leaves this rule standing.
    for (int row = 1; row <= 7; ++row) {
        ui.put_chars_attr(row, 31, '\xBA', ATTR_FRAME);
    }
    ui.put_chars_attr(8, 0, '\xCC', ATTR_FRAME);
    // 78 characters from column 1 end at column 78, leaving columns 0 and 79 to the joints with
    // the frame.
    ui.put_chars_attr(8, 1, '\xCD', ATTR_FRAME, 78);
    ui.put_chars_attr(8, 79, '\xB9', ATTR_FRAME);
    ui.put_chars_attr(8, 31, '\xCA', ATTR_FRAME);
    ui.put_chars_attr(10, 1, '\xC4', ATTR_FRAME, 78);
    // The column rules of the ledger run from the double line to the key line. Their character
    // changes where they start, cross the line in row 10 and end; elsewhere it is plain.
    for (int row = 8; row <= KEY_LINE_ROW; ++row) {
        const char rule = row == 8              ? '\xD1'
                          : row == 10           ? '\xC5'
                          : row == KEY_LINE_ROW ? '\xCF'
                                                : '\xB3';
        for (const int column : {9, 55, 60, 70}) {
            ui.put_chars_attr(row, column, rule, ATTR_FRAME);
        }
    }
    // Each heading starts one column right of its rule: 10 after 9, 56 after 55, 61 after 60, 71
    // after 70.
    ui.print_at(9, 1, "  Date", ATTR_TEXT);
    ui.print_at(9, 10, "Description", ATTR_TEXT);
    ui.print_at(9, 56, "Code", ATTR_TEXT);
    ui.print_at(9, 61, "  Amount", ATTR_TEXT);
    ui.print_at(9, 71, " Balance", ATTR_TEXT);
}

// Builds the contract in memory and stores nothing. Number and finance code stay blank:
// check_contract_number demands the one, and the funding box waits for the other.
preneed_contract pn_new_contract(case_program& app, bool from_case) {
    const case_record& deceased = app.current_case;
    preneed_contract contract{};
    contract.name = deceased.key.name;
    // The case's contracts are found by this number, so it must be formed just as in
    // open_preneed_page, which has refused zero before coming here.
    contract.case_id = static_cast<std::uint32_t>(digits_to_long(deceased.ssn.raw()));
    contract.director_code = deceased.director_code;
    const packed_date today = app.today();
    // Without a date of birth there is no age to give.
    if (deceased.birth_date != packed_date{}) {
        contract.age = static_cast<std::int16_t>(age_between(deceased.birth_date, today).years);
    }
    contract.date = today;
    // Taken for the first contract of a case only; a further one starts with no value or arranger
    // and with today's date.
    if (from_case) {
        contract.value = static_cast<float>(
            memorandum_totals(app.case_detail,
                              tax_settings_for(deceased, app.info.location, has_transactions(app)))
                .memorandum_total);
        const bill_to_block& bill_to = app.case_detail.bill_to;
        contract.arranger.name = bill_to.name;
        contract.arranger.salutation = bill_to.salutation;
        contract.arranger.address = bill_to.address;
        contract.arranger.title_code = bill_to.title_code;
        contract.arranger.suffix_code = bill_to.suffix_code;
        // Replaces today's date set above.
        contract.date = deceased.death_date;
    }
    return contract;
}

// The checks hold `app` and `visit` by reference, so both must outlive the table. The first two
// fields are bound to the current case and not to the contract.
field_table preneed_page_fields(case_program& app, contract_visit& visit, sub_screen ledger) {
    case_record& deceased = app.current_case;
    preneed_contract& contract = visit.contract;
    // clang-format off
    return {
        {1, 1, deceased.key.name, no_check, TOPIC_FROM_CASE},
        {2, 1, deceased.key.funeral_number, no_check, TOPIC_FROM_CASE},
        {2, 23, {contract.age, 3}, no_check, TOPIC_NUMBER},
        {3, 1, contract.contract_number,
         [&app, &visit](const field_visit& field) {
             return check_contract_number(app, visit, field);
         },
         TOPIC_TEXT},
        {3, 23, contract.date, check_contract_date, TOPIC_DATE},
        {4, 1, contract.arranger.name, with(contract.arranger, ask_arranger_address), TOPIC_PERSON},
        {5, 1, {contract.interest_tax}, no_check, TOPIC_TEXT},
        {5, 8, contract.taxpayer_number, no_check, TOPIC_NUMBER},
        {5, 21, contract.finance_code,
         [&app, &visit](const field_visit& field) {
             // The kept code is passed to be changed: after an agreed change of financing, the
             // next choice is compared with the new code.
             return check_finance_code(app, visit.contract, visit.kept_finance_code, field);
         },
         TOPIC_FROM_LIST},
        {6, 1, contract.lead_source, no_check, TOPIC_TEXT},
        {6, 12, {contract.irrevocable}, no_check, TOPIC_TEXT},
        {6, 20, contract.director_code, with(app, lookup_director), TOPIC_FROM_LIST},
        {7, 1, {contract.value, 8}, no_check, TOPIC_NUMBER},
        {7, 18, {contract.guaranteed_amount, 8}, no_check, TOPIC_GUARANTEED},
        {11, 1, std::move(ledger), no_check, TOPIC_TEXT},
    };
    // clang-format on
}

// Without a number there is no key to list contracts by or to give a new one, so the page is
// refused before a file is opened.
void open_preneed_page(case_program& app) {
    const auto case_id = static_cast<std::uint32_t>(digits_to_long(app.current_case.ssn.raw()));
    if (case_id == 0) {
        app.show_message("Can't CREATE a PRENEED record without a valid Social Security Number.");
        return;
    }
    // The files are nested so that both stay open for the whole visit; if either does not open,
    // the page does not run. The visit is made inside and starts empty each time.
    static_cast<void>(app.with_file<preneed_contract>([&](contract_file& contracts) {
        static_cast<void>(app.with_file<preneed_transaction>([&](contract_ledger_file& ledger) {
            contract_visit visit;
            if (choose_contract(app, contracts, ledger, case_id, visit)) {
                run_preneed_page(app, contracts, ledger, visit);
            }
        }));
    }));
}

}  // namespace qv::cases
