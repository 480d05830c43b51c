/*
 * Keeps a case's survivors in the survivor file together with their companions, which are copies
 * filed under a maiden name and told apart by MAIDEN_COMPANION_SEQUENCE. A companion is filed
 * after its survivor and is found again by rebuilding the same name key, so filing and deleting
 * both rely on maiden_key_name(). Work on a whole case first collects record positions and then
 * goes through them one by one. Failures go to the caller's report function or come back as a
 * status.
 */
#include "case/survivors/survivor_file.h"

#include "office/files/catalogue.h"
#include "office/texts.h"

namespace qv::cases {

using namespace office;

namespace {

constexpr int COMPANION_MARK_INDEX = 29;
constexpr int COMPANION_NAME_WIDTH = 39;

}  // namespace

text<35> maiden_key_name(std::string_view name) {
    const std::size_t slash = name.find('/');
    const std::string_view after =
        slash == std::string_view::npos ? std::string_view() : trim(name.substr(slash + 1));
    // Fitting to 39 characters guarantees that index 29 exists even for a short name; the mark
    // overwrites whatever stood there, and the key keeps the first 35.
    std::string companion =
        fit(std::string(after) + ", " + std::string(name.substr(0, slash)), COMPANION_NAME_WIDTH);
    companion[COMPANION_MARK_INDEX] = '<';
    return text<35>::padded(companion);
}

bool has_maiden_name(const survivor_record& survivor) {
    return survivor.name.view().find('/') != std::string_view::npos;
}

survivor_record new_survivor(const case_record& owner, int sequence) {
    survivor_record survivor{};
    // Spaces suit the text members but would leave 0x20 bytes in the numeric ones, so sequence, id
    // and unused_zeros must be set after the fill.
    std::ranges::fill(writable_bytes_of(survivor), std::byte{' '});
    survivor.owner = owner.key;
    survivor.death_date = owner.death_date;
    survivor.sequence = static_cast<std::uint8_t>(sequence);
    survivor.title_code = '0';
    survivor.suffix_code = '0';
    survivor.mailing_mark = '1';
    survivor.deceased_mark = ANSWER_NO;
    survivor.id = 0;
    survivor.unused_zeros = {};
    survivor.location = owner.location;
    return survivor;
}

btrv_status list_survivors(survivor_file& file, const case_key& owner,
                           std::vector<positioned<survivor_record>>& found) {
    std::vector<positioned<survivor_record>> run;
    const btrv_status status = file.read_run(SURVIVOR_BY_CASE, owner, run);
    found.clear();
    for (const auto& survivor : run) {
        if (survivor.record.sequence != MAIDEN_COMPANION_SEQUENCE) {
            found.push_back(survivor);
        }
    }
    return status;
}

btrv_status insert_survivor(survivor_file& file, survivor_record& survivor,
                            const failure_report& report) {
    // The status is kept before the companion is filed, because that second insert changes
    // file.status(). No companion is tried when the survivor herself was not filed.
    const btrv_status status = file.btrv_insert(survivor, SURVIVOR_BY_ID);
    if (status == BTRV_OK && has_maiden_name(survivor)) {
        insert_maiden_companion(file, survivor, report);
    }
    return status;
}

void insert_maiden_companion(survivor_file& file, const survivor_record& survivor,
                             const failure_report& report) {
    if (office::is_blank(survivor.relationship)) {
        return;
    }
    survivor_record companion = survivor;
    companion.name = maiden_key_name(survivor.name.raw());
    companion.sequence = MAIDEN_COMPANION_SEQUENCE;
    // The copy brings the survivor's id along; it is cleared so that the companion does not go in
    // under that id.
    companion.id = 0;
    if (file.btrv_insert(companion, SURVIVOR_BY_CASE) != BTRV_OK) {
        report(format("Can't insert survivor maiden record - %d", file.status()));
    }
}

void delete_maiden_companions(survivor_file& file, const survivor_record& survivor,
                              const failure_report& report) {
    // The key is rebuilt from name and relationship, so the caller must pass the survivor as she
    // was when the companion was filed, not as edited since.
    const text<35> companion_name = maiden_key_name(survivor.name.raw());
    const btrv_status status = file.for_each_in_run(
        SURVIVOR_BY_NAME, make_key(companion_name, survivor.relationship),
        [&](const survivor_record& companion) {
            // The run is by name and relationship across all cases, so it can hold namesakes from
            // other cases and ordinary survivors; both tests are needed before deleting.
            const bool is_hers = companion.sequence == MAIDEN_COMPANION_SEQUENCE &&
                                 companion.owner == survivor.owner;
            if (is_hers && file.btrv_delete() != BTRV_OK) {
                report(format("Can't delete survivor maiden record - %d", file.status()));
            }
            // A failed delete is reported but not returned, so the walk goes on to the next match.
            return BTRV_OK;
        });
    if (status != BTRV_OK) {
        report(format("Error finding records - %d", status));
    }
}

void rekey_survivors(survivor_file& file, const case_key& from, const case_record& to,
                     const failure_report& report) {
    // Positions are collected first because changing the owner moves a record within
    // SURVIVOR_BY_CASE, the very index a direct walk would be following.
    std::vector<record_position> positions;
    if (file.run_positions(SURVIVOR_BY_CASE, from, positions) != BTRV_OK) {
        report(format("Error finding records - %d", file.status()));
        return;
    }
    survivor_record survivor{};
    for (const record_position position : positions) {
        const btrv_status status = file.btrv_get_direct(position, survivor);
        if (status == BTRV_POSITION_LOST) {  // deleted meanwhile
            continue;
        }
        if (status != BTRV_OK) {
            report(format("Can't get survivor record - %d", status));
            return;
        }
        survivor.owner = to.key;
        survivor.death_date = to.death_date;
        if (file.btrv_update(survivor) != BTRV_OK) {
            report(format("Error writing survivor record - %d", file.status()));
        }
    }
}

void delete_all_survivors(survivor_file& file, const case_key& owner,
                          const failure_report& report) {
    std::vector<record_position> positions;
    if (file.run_positions(SURVIVOR_BY_CASE, owner, positions) != BTRV_OK) {
        report(format("Error finding records - %d", file.status()));
        return;
    }
    survivor_record survivor{};
    for (std::size_t index = 0; index < positions.size(); ++index) {
        // Reading by position makes the record current, and btrv_delete() removes the current
        // record. A lost position means that the record is already gone, so there is nothing to
        // report.
        const btrv_status status = file.btrv_get_direct(positions[index], survivor);
        if (status == BTRV_POSITION_LOST) {
            continue;
        }
        if (status != BTRV_OK) {
            report(
                format("Can't find survivor record 'C' - %d, %d", static_cast<int>(index), status));
        } else if (file.btrv_delete() != BTRV_OK) {
            report(format("Can't delete survivor record - %d", file.status()));
        }
    }
}

}  // namespace qv::cases
