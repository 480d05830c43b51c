#include "ar/selection/payor_account.h"

#include <vector>

#include "office/files/unit_of_work.h"
#include "office/money.h"
#include "office/records/notecards.h"
#include "reclib/case_detail.h"
#include "reclib/toolkit/attributes.h"

namespace qv::ar {
namespace {

using office::case_record;

// The position of the payor's summary account among the cases filed under its number: only one
// of status C counts, so that a case that happens to have the payor's number as its funeral
// number is left alone. The account is found by the number alone, since its name follows the
// payor's notecard and may have changed there since it was last made.
std::optional<record_position> find_summary_account(receivables& app, const text<9>& payor_number) {
    std::vector<record_position> positions;
    static_cast<void>(
        app.case_file.run_positions(office::CASE_BY_FUNERAL_NUMBER, payor_number, positions));
    for (const record_position position : positions) {
        case_record found{};
        if (app.case_file.btrv_get_direct(position, found) == BTRV_OK &&
            found.status == office::STATUS_PAYOR_SUMMARY) {
            return position;
        }
    }
    return std::nullopt;
}

// A summary account whose detail already bears the payor's new name while the account itself
// still has the old one, as a rename left them when the account was looked for by its name
// (perhaps with an empty detail made since under the old name): the account takes that detail,
// and the two are joined again under the new name.
bool takes_renamed_detail(receivables& app, const office::payor_record& payor) {
    const office::case_key renamed{payor.name, payor.number};
    return !(renamed == app.current_case.key) &&
           app.detail_file.btrv_get(GET_EQUAL, office::DETAIL_BY_CASE, renamed, app.case_detail) ==
               BTRV_OK;
}

void fill_from_payor(receivables& app, const office::payor_record& payor) {
    case_record& account = app.current_case;
    account.key = {payor.name, payor.number};
    account.payor_number = text<9>::padded();
    account.filing_code = text<6>::padded();
    office::case_detail_record& detail = app.case_detail;
    detail.key = account.key;
    detail.bill_to.name = payor.name;
    detail.bill_to.address = payor.billing.address;
    // The payor's 12 characters over the first 12 of the 14.
    std::string phone(detail.bill_to.phone.raw());
    phone.replace(0, payor.billing.phone.size(), payor.billing.phone.raw());
    detail.bill_to.phone = text<14>(phone);
}

bool store_summary(receivables& app, bool is_new, const office::case_detail_record& detail_before) {
    if (is_new) {
        // The account's two records are kept together or not at all.
        office::unit_of_work unit(app.files, {office::FILE_CASES, office::FILE_CASE_DETAILS});
        btrv_status status =
            app.case_file.btrv_insert(app.current_case, office::CASE_BY_FUNERAL_NUMBER);
        if (status == BTRV_OK) {
            status = app.detail_file.btrv_insert(app.case_detail, office::DETAIL_BY_CASE);
        }
        if (status == BTRV_OK) {
            status = unit.commit();
        }
        if (status != BTRV_OK) {
            app.show_message(format("error inserting TW record in %s - %d",
                                    app.case_file.path().c_str(), status));
            return false;
        }
        const record_position position = app.case_file.btrv_get_position();
        app.print_at(24, 1, "Inserting TW records...", reclib::ATTR_BRIGHT);
        app.wait_seconds(0.5);
        app.clear_row(24);
        if (position == NO_POSITION ||
            app.case_file.btrv_get_direct(position, app.current_case) != BTRV_OK) {
            static_cast<void>(app.show_file_error("Error inserting TW record in", app.case_file));
            return false;
        }
    } else if (!std::ranges::equal(bytes_of(app.case_detail), bytes_of(detail_before)) &&
               app.detail_file.btrv_update(app.case_detail, office::DETAIL_BY_CASE) != BTRV_OK) {
        static_cast<void>(app.show_file_error("error updating TW record in", app.detail_file));
        return false;
    }
    return true;
}

}  // namespace

void payor_sums::add(const case_record& account) {
    balance += office::round_cents(account.sums.balance);
    funeral_charges += office::round_cents(account.sums.memorandum_total);
    additional_charges += office::round_cents(account.sums.account_charges);
    finance_charges += office::round_cents(account.sums.finance_charges);
}

std::optional<record_position> make_payor_account(receivables& app, const text<9>& payor_number,
                                                  const payor_sums& sums) {
    office::payor_record payor{};
    bool found_payor = false;
    const bool opened = app.with_file<office::payor_record>([&](auto& payors) {
        found_payor =
            payors.btrv_get(GET_EQUAL, office::PAYOR_BY_NUMBER, payor_number, payor) == BTRV_OK;
        if (!found_payor) {
            static_cast<void>(app.show_message(
                format("Error finding TW record for %.9s in %s - %d", payor_number.str().c_str(),
                       payors.path().c_str(), int{payors.status()})));
        }
    });
    if (!opened || !found_payor) {
        return std::nullopt;
    }
    const std::optional<record_position> existing = find_summary_account(app, payor_number);
    if (existing) {
        if (app.case_file.btrv_get_direct(*existing, app.current_case) != BTRV_OK) {
            static_cast<void>(app.show_file_error("Error updating record in", app.case_file));
            return std::nullopt;
        }
        if (!takes_renamed_detail(app, payor) && !reclib::ensure_case_detail(app)) {
            return std::nullopt;
        }
    } else {
        app.current_case = {};
        app.case_detail = {};
        app.current_case.location = 1;
    }
    const office::case_detail_record detail_before = app.case_detail;
    fill_from_payor(app, payor);
    if (!store_summary(app, !existing, detail_before)) {
        return std::nullopt;
    }
    case_record& account = app.current_case;
    account.sums = {};
    account.reminder_level = 2;
    account.status = office::STATUS_PAYOR_SUMMARY;
    static_cast<void>(app.load_location(account.location - 1));
    account.sums.apr = double{app.info.location.apr};
    account.sums.memorandum_total = sums.funeral_charges;
    account.sums.account_charges = sums.additional_charges;
    account.sums.finance_charges = sums.finance_charges;
    account.sums.balance = sums.balance;
    account.case_date = {};
    // The stored account is made current again by its position, under whichever name it has.
    case_record stored{};
    const record_position filed_at = existing ? *existing : app.case_file.btrv_get_position();
    if (filed_at == NO_POSITION ||
        app.case_file.btrv_get_direct(filed_at, stored, office::CASE_BY_FUNERAL_NUMBER) !=
            BTRV_OK ||
        app.case_file.btrv_update(account, office::CASE_BY_FUNERAL_NUMBER) != BTRV_OK) {
        static_cast<void>(app.show_file_error("Error updating record in", app.case_file));
        return std::nullopt;
    }
    const record_position position = app.case_file.btrv_get_position();
    if (position == NO_POSITION || app.case_file.btrv_get_direct(position, account) != BTRV_OK) {
        static_cast<void>(app.show_file_error("Error re-finding record in", app.case_file));
        return std::nullopt;
    }
    return position;
}

}  // namespace qv::ar
