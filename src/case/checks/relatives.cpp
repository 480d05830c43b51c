// Carrying the informant and the parents over to the survivors page and the responsible party.
#include "case/checks/field_checks.h"
#include "case/survivors/survivor_file.h"
#include "office/files/catalogue.h"
#include "office/names.h"
#include "office/texts.h"
#include "reclib/entry/field_slots.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

// Runs `use` on the open survivor file; false after a message.
template <class Use>
bool with_survivors(case_program& app, Use use) {
    return app.with_file<survivor_record>([&](survivor_file& file) { use(file); });
}

void copy_informant_to_survivor(case_program& app) {
    const case_record& current = app.current_case;
    // The survivor is filed under the key of the case, so the case needs a name first.
    if (is_blank(current.key.name)) {
        app.show_message("Can't copy survivor without a NAME for this arrangement.");
        return;
    }
    const informant_block& informant = app.case_detail.informant;
    with_survivors(app, [&](survivor_file& file) {
        std::vector<positioned<survivor_record>> listed;
        static_cast<void>(list_survivors(file, app.dependents_key(), listed));
        // The new survivor is numbered after those on file: with two listed, new_survivor is given
        // 3. The status of the listing is dropped, and an empty list gives 1.
        survivor_record survivor = new_survivor(current, static_cast<int>(listed.size()) + 1);
        survivor.owner = app.dependents_key();
        survivor.name = informant.name;
        // The survivor record has its own field widths, so the salutation and phone are padded
        // again to 35 and 15 characters instead of being assigned directly.
        survivor.salutation = text<35>::padded(informant.salutation.view());
        survivor.address = informant.address;
        survivor.relationship = informant.relationship;
        survivor.phone = text<15>::padded(informant.phone.view());
        survivor.obituary_mark = ' ';
        survivor.title_code = informant.title_code;
        survivor.suffix_code = informant.suffix_code;
        if (insert_survivor(file, survivor, app.reporter()) != BTRV_OK) {
            app.show_message(format("Error inserting survivor record - %d", file.status()));
            // This leaves only the lambda, but it keeps note_filed from recording a survivor that
            // was not inserted.
            return;
        }
        app.note_filed(dependent::survivors);
    });
}

// Changes only the detail block in memory, unlike the survivor copy, which writes its record at
// once.
void copy_informant_to_payor(case_program& app) {
    const informant_block& informant = app.case_detail.informant;
    bill_to_block& payor = app.case_detail.bill_to;
    const std::string_view name = informant.name.raw();
    // The name is taken up to the first slash: "SMITH, ANN/X" becomes "SMITH, ANN", padded to 30
    // characters. Without a slash, find gives npos and the whole name is taken, still ending at a
    // zero byte if there is one.
    payor.name = text<30>::padded(until_zero(name.substr(0, name.find('/'))));
    payor.address = informant.address;
    payor.salutation = informant.salutation;
    // The informant's relationship is a code, while the payor's field holds words, so the code is
    // translated first.
    payor.relationship = text<16>::padded(relationship_text(informant.relationship.raw()));
    payor.phone = informant.phone;
    payor.title_code = informant.title_code;
    payor.suffix_code = informant.suffix_code;
}

// Holds a reference and views, not copies. It is built within the call to transfer_parent and must
// not be kept longer than the record it points into.
struct parent {
    const parent_block& block;
    std::string_view code;  // the relationship
    std::string_view question;
};

// The parent's survivor record, filed under the case.
field_result transfer_parent(case_program& app, const field_visit& visit, const parent& who) {
    if (visit.way == direction::up || is_blank(who.block.name)) {
        return field_result::accept;
    }
    // The field under the cursor takes Y or N itself, so its own check comes first; the transfer
    // is offered only once that value is accepted.
    if (check_yes_no(app, visit) != field_result::accept) {
        return field_result::stay;
    }
    app.clear_row(MESSAGE_ROW);
    app.print_row(MESSAGE_ROW, who.question);
    // The question ends in the default answer, so its length is the column of that last N and the
    // cursor lands on it.
    app.goto_rc(MESSAGE_ROW, static_cast<int>(who.question.size()));
    const answer given = app.ask_yes_no(asking::default_no);
    if (given == answer::no) {
        app.print_row(PROMPT_ROW, "Not transfered...");
    } else {
        with_survivors(app, [&](survivor_file& file) {
            std::vector<positioned<survivor_record>> listed;
            static_cast<void>(list_survivors(file, app.dependents_key(), listed));
            // Looks for a survivor who already has the FA or MO code, so that transferring a
            // second time updates that record instead of adding another father or mother.
            const auto found = std::ranges::find_if(listed, [&](const auto& survivor) {
                return survivor.record.relationship.raw() == who.code;
            });
            survivor_record survivor;
            if (found != listed.end()) {
                // Starting from the stored record keeps its address, phone and other values; only
                // the name is replaced below. The deceased mark is likewise taken from the parent
                // only for a new record.
                survivor = found->record;
            } else {
                survivor = new_survivor(app.current_case, static_cast<int>(listed.size()) + 1);
                survivor.owner = app.dependents_key();
                survivor.obituary_mark = ' ';
                survivor.title_code = '0';
                survivor.suffix_code = '0';
                survivor.deceased_mark = who.block.deceased;
                survivor.relationship = text<2>(who.code);
            }
            survivor.name = text<35>::padded(who.block.name.view());
            btrv_status status;
            if (found != listed.end()) {
                // An update applies to the record the file is positioned on, so that record is
                // read again by its position first. The read fills found->record and not survivor,
                // which already has the new name. If it fails, the update is skipped and the
                // message shows the status of the read.
                status = file.btrv_get_direct(found->position, found->record);
                status = status == BTRV_OK ? file.btrv_update(survivor) : status;
            } else {
                status = insert_survivor(file, survivor, app.reporter());
            }
            if (status != BTRV_OK) {
                const bool father = who.code == "FA";
                app.show_message(
                    found != listed.end()
                        ? format(father ? "Error updating Father's survivor record - %d"
                                        : "Error updating Mother's survivor record - %d",
                                 status)
                        : format(father ? "Error inserting Father's survivor record - %d"
                                        : "Error inserting Mother's survivor record - %d",
                                 status));
                return;
            }
            // Reached only after a successful write, so a failed one neither counts as filed nor
            // shows "Transfered...".
            app.note_filed(dependent::survivors);
            app.print_row(PROMPT_ROW, "Transfered...");
        });
    }
    // A short pause, so that the outcome can be read before the rows are cleared.
    app.wait_seconds(0.25);
    app.clear_status_rows();
    return field_result::accept;
}

}  // namespace

field_result offer_informant_copy(case_program& app, const field_visit& visit) {
    if (visit.way == direction::up || is_blank(app.case_detail.informant.name)) {
        return field_result::accept;
    }
    app.print_row(MESSAGE_ROW, "Copy informant information into payor, survivor, both? (P/S/B) ");
    app.beep();
    // B sets both flags, P and S one each. Any other key, Enter included, copies nothing and is
    // echoed as N.
    const key_code key = to_upper(app.get_key());
    const bool to_payor = key == 'B' || key == 'P';
    const bool to_survivor = key == 'B' || key == 'S';
    app.tty_putc(to_payor || to_survivor ? static_cast<char>(key) : 'N');
    app.print_row(PROMPT_ROW, key == 'B'   ? "Copied to both!"
                              : key == 'P' ? "Copied to payor!"
                              : key == 'S' ? "Copied to survivor!"
                                           : "Didn't copy either.");
    if (to_survivor) {
        copy_informant_to_survivor(app);
    }
    if (to_payor) {
        copy_informant_to_payor(app);
    }
    app.wait_seconds(0.5);
    app.clear_status_rows();
    return field_result::accept;
}

// The code passed here is both what the survivor is searched by and what a new record is given;
// transfer_parent also compares it with "FA" to word its errors.
field_result transfer_father(case_program& app, const field_visit& visit) {
    return transfer_parent(
        app, visit,
        {app.current_case.father, "FA", "Transfer Father's Name to Survivor page? (Y/N) N"});
}

field_result transfer_mother(case_program& app, const field_visit& visit) {
    return transfer_parent(
        app, visit,
        {app.current_case.mother, "MO", "Transfer Mother's Name to Survivor page? (Y/N) N"});
}

}  // namespace qv::cases
