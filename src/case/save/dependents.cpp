/*
 * Carries a case's dependents along when its key changes, deletes them with the case, and warns
 * before a new case that already has some is dropped. Most steps look for records first, announce
 * themselves if there are any, and show a failure without stopping the steps after them.
 * rekey_dependents expects the current case to hold the new key and opens no unit of work, leaving
 * that to its caller. delete_dependents commits the unit it is given, and a failed commit there
 * ends the work before the contracts are touched.
 */
#include "case/save/dependents.h"

#include <array>
#include <vector>

#include "case/folders/folder_records.h"
#include "case/preneed/contract_list.h"
#include "case/survivors/survivor_file.h"
#include "case/todo/todo_list.h"
#include "office/files/catalogue.h"
#include "office/records/ar_transaction.h"
#include "office/records/todo_record.h"
#include "office/texts.h"
#include "platform/screen/screen.h"
#include "reclib/inventory_link.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

// The callers go straight on into file work without waiting for a key, so the screen is refreshed
// here.
void announce(case_program& app, int row, std::string_view step) {
    app.print_row(row, step);
    app.pc.refresh();
}

// Whether the walk over the survivors filed under the key has anything to do. A list that cannot
// be read counts as yes: the walk then tells of the failure.
bool has_survivors(survivor_file& file, const case_key& owner) {
    std::vector<positioned<survivor_record>> listed;
    return list_survivors(file, owner, listed) != BTRV_OK || !listed.empty();
}

// What failed, in words that go before the status.
void report(case_program& app, btrv_status status, std::string_view failure) {
    // BTRV_OK stays silent, so a call can be wrapped in this without a test of its own. A status
    // of 5 from the A/R delete reads "Error deleting A/R record - 5".
    if (status != BTRV_OK) {
        app.show_message(std::string(failure) + format(" - %d", status));
    }
}

// Writes the case's name, funeral number and payor number into every transaction filed under
// `from`. One that cannot be read or written is told of, and the others still follow the case.
void ar_rekey_transaction(case_program& app, const case_key& from, const case_record& to) {
    app.with_file<ar_transaction>([&](record_file<ar_transaction>& file) {
        // The positions are gathered before the first write. Setting a new owner takes a record
        // out of the run under `from` in AR_BY_CASE, so a walk along that index could lose its
        // place between updates.
        std::vector<record_position> positions;
        if (file.run_positions(AR_BY_CASE, from, positions) != BTRV_OK || positions.empty()) {
            return;
        }
        announce(app, PROMPT_ROW, "Updating A/R records...");
        for (const record_position position : positions) {
            ar_transaction line;
            if (file.btrv_get_direct(position, line) != BTRV_OK) {
                app.show_message(format("Can't get A/R record - %d", file.status()));
                continue;
            }
            line.owner = to.key;
            line.payor_number = to.payor_number;
            if (file.btrv_update(line) != BTRV_OK) {
                app.show_message(format("Error writing A/R record - %d", file.status()));
            }
        }
    });
}

// GET_EQUAL fetches one record, so this moves a single to-do list per case. A case without a list
// ends the step with nothing announced.
void rekey_todo(case_program& app, const case_key& from, const case_key& to) {
    app.with_file<todo_record>([&](record_file<todo_record>& file) {
        todo_record list{};
        if (file.btrv_get(GET_EQUAL, TODO_BY_CASE, from, list) == BTRV_OK) {
            announce(app, PROMPT_ROW, "Updating TO-DO records...");
            list.owner = to;
            if (file.btrv_update(list) != BTRV_OK) {
                app.show_message(format("Error updating record in %s - code %d",
                                        file.path().c_str(), file.status()));
            }
        }
    });
}

// The folder file is opened here, so it must be closed here too, whether or not any folders were
// found. After a failed open the function returns before the close.
void rekey_folder_records(case_program& app, const case_key& from, const case_key& to) {
    folder_file file = app.files.open_folders();
    if (!file.is_open()) {
        app.show_file_error("error opening", file);
        return;
    }
    if (!find_folders(file, from, app.reporter()).empty()) {
        announce(app, LAST_ROW, "Updating FOLDERS...");
        rekey_folders(file, from, to, app.reporter());
    }
    app.close_side_file(file);
}

// What the notice calls each kind of dependent, in the order it names them, and the word alone for
// when the row has no room for the article.
struct dependent_noun {
    dependent kind;
    std::string_view with_article;
    std::string_view alone;
};
// One row per kind: DEPENDENT_KINDS sets the size, and a kind added without a row would leave an
// entry with empty words.
constexpr std::array<dependent_noun, DEPENDENT_KINDS> DEPENDENT_NOUNS = {{
    {dependent::survivors, "survivors", "survivors"},
    {dependent::todo_list, "a to-do list", "to-do list"},
    {dependent::folder, "a folder", "folder"},
    {dependent::reservation, "a reservation", "reservation"},
    {dependent::account, "an account", "account"},
}};

// "Survivors and a folder have been added", naming what was filed.
std::string dependents_added(const case_program& app, std::string_view dependent_noun::*noun) {
    // `noun` selects the column of the table to read, so one loop serves both the wording with
    // articles and the shorter one.
    std::vector<std::string_view> filed;
    for (const dependent_noun& kind : DEPENDENT_NOUNS) {
        if (app.has_unsaved(kind.kind)) {
            filed.push_back(kind.*noun);
        }
    }
    std::string named;
    for (std::size_t index = 0; index < filed.size(); ++index) {
        // With three kinds the separators are nothing, a comma and "and": "survivors, a folder and
        // an account". The test for the first comes first, so a single kind gets no "and".
        named += index == 0 ? "" : index + 1 == filed.size() ? " and " : ", ";
        named += filed[index];
    }
    // Needs at least one filed kind, or there is no first letter to raise.
    // keeps_unsaved_dependents gets here after has_unsaved_dependents has said yes.
    named[0] = to_upper(named[0]);
    // Survivors take "have" even when they are alone; a single other kind takes "has", as in "A
    // folder has been added".
    const bool plural = filed.size() > 1 || app.has_unsaved(dependent::survivors);
    return named + (plural ? " have" : " has") + " been added";
}

// "Survivors and a folder have been added to this new case.", shortened until it fits its row
// from column 1 when many kinds were filed.
std::string unsaved_dependents_line(const case_program& app) {
    const std::string named = dependents_added(app, &dependent_noun::with_article);
    // Longest wording first. With all five kinds filed these are 97, 80 and 71 characters long.
    const std::string candidates[] = {
        named + " to this new case.",
        named + ".",
        dependents_added(app, &dependent_noun::alone) + ".",
    };
    for (const std::string& line : candidates) {
        // The text starts in column 1 and leaves the last column free. On 80 columns a line of 78
        // characters still passes, since 1 + 78 is 79, so five filed kinds get the third wording.
        if (1 + line.size() <= platform::SCREEN_COLUMNS - 1) {
            return line;
        }
    }
    return candidates[std::size(candidates) - 1];
}

// The notice, which names all that a new case has filed, survivors or others.
void warn_unsaved_survivors(case_program& app) {
    app.clear_status_rows();
    app.print_at(MESSAGE_ROW, 1, unsaved_dependents_line(app), ATTR_BRIGHT);
    app.print_at(PROMPT_ROW, 1,
                 "  SAVE this arrangement first, then FIND it for DELETE if not wanted.",
                 ATTR_BRIGHT);
    app.print_at(LAST_ROW, 2, "    Press any key to continue...", ATTR_BRIGHT);
    app.get_key();
    app.clear_status_rows();
}

}  // namespace

bool keeps_unsaved_dependents(case_program& app) {
    if (!app.has_unsaved_dependents()) {
        return false;
    }
    warn_unsaved_survivors(app);
    return true;
}

void rekey_dependents(case_program& app, const case_key& from, const key_change& change) {
    // A reference to the live case, which must already hold the new name, number, payor and death
    // date; `from` is the key the dependents are still filed under.
    const case_record& to = app.current_case;
    // Each group is searched for if something it carries has changed. A new payor number alone
    // touches the A/R records and leaves survivors, to-do list and folders unread.
    if (change.key || change.death_date) {
        announce(app, PROMPT_ROW, "Finding Survivor records...");
        app.with_file<survivor_record>([&](survivor_file& file) {
            if (!has_survivors(file, from)) {
                return;
            }
            announce(app, LAST_ROW, "Updating Survivor records...");
            rekey_survivors(file, from, to, app.reporter());
        });
    }
    if (change.key || change.payor) {
        announce(app, PROMPT_ROW, "Finding A/R records...");
        ar_rekey_transaction(app, from, to);
    }
    if (change.key) {
        announce(app, PROMPT_ROW, "Finding TODO record...");
        rekey_todo(app, from, to.key);
        announce(app, PROMPT_ROW, "Finding FOLDERS...");
        rekey_folder_records(app, from, to.key);
    }
    // The announcements stay on these two rows until they are cleared.
    app.clear_row(PROMPT_ROW);
    app.clear_row(LAST_ROW);
}

// The words are the old name and number, then the new ones. The saves call this after their
// commit, because what the outside program does is no part of the unit and could not be taken back
// with it.
void inventory_rename(case_program& app, const case_key& from, const case_key& to) {
    tell_inventory(
        app,
        {"MOD", inventory_word(from.name.raw()), inventory_word(from.funeral_number.raw()),
         inventory_word(to.name.raw()), inventory_word(to.funeral_number.raw())},
        "Can't execute INVEMP for name change.");
}

void inventory_sell(case_program& app, const case_key& sold) {
    tell_inventory(
        app,
        {"SELL", inventory_word(sold.name.raw()), inventory_word(sold.funeral_number.raw()), "A"},
        "Can't execute INVEMP to change merchandise status.");
}

void delete_dependents(case_program& app, const case_key& owner, preneed_contracts those,
                       unit_of_work& deletion) {
    app.with_file<survivor_record>([&](survivor_file& file) {
        if (!has_survivors(file, owner)) {
            return;
        }
        announce(app, LAST_ROW, "Deleting survivors...");
        delete_all_survivors(file, owner, app.reporter());
    });
    app.with_file<ar_transaction>([&](record_file<ar_transaction>& file) {
        // The positions only answer whether there is anything to delete; delete_run then works by
        // the key itself.
        std::vector<record_position> transactions;
        if (file.run_positions(AR_BY_CASE, owner, transactions) != BTRV_OK ||
            transactions.empty()) {
            return;
        }
        announce(app, LAST_ROW, "Deleting A/R records...");
        report(app, file.delete_run(AR_BY_CASE, owner), "Error deleting A/R record");
        tell_inventory(
            app,
            {"DELAR", inventory_word(owner.name.raw()), inventory_word(owner.funeral_number.raw())},
            "Can't execute INVEMP for Stock Adjustment.");
    });
    announce(app, LAST_ROW, "Deleting To Do record...");
    delete_todo(app, owner);
    announce(app, LAST_ROW, "Deleting FOLDERS...");
    folder_file folders = app.files.open_folders();
    // A folder file that will not open is reported, and the deletion still goes on to its commit.
    if (folders.is_open()) {
        delete_all_folders(folders, owner, app.reporter());
        app.close_side_file(folders);
    } else {
        app.show_file_error("error opening", folders);
    }
    // If this fails the case has not been deleted, so its contracts stay and the inventory is not
    // sent DELCASE.
    if (const btrv_status status = deletion.commit(); status != BTRV_OK) {
        app.show_message(format("Error deleting record in QV1 - %d", status));
        return;
    }
    if (those == preneed_contracts::deleted) {
        // The contracts are looked up by the number in app.current_case, not by `owner`, so the
        // deleted case must still be in the buffers at this point.
        unit_of_work contracts(app.files, {FILE_PRENEED_CONTRACTS, FILE_PRENEED_TRANSACTIONS});
        delete_contracts(app,
                         static_cast<std::uint32_t>(digits_to_long(app.current_case.ssn.raw())));
        report(app, contracts.commit(), "Error deleting P/N contract");
    }
    announce(app, LAST_ROW, "Adjusting Inventory Merchandise...");
    tell_inventory(
        app,
        {"DELCASE", inventory_word(owner.name.raw()), inventory_word(owner.funeral_number.raw())},
        "Can't execute INVEMP for Stock Adjustment.");
}

}  // namespace qv::cases
