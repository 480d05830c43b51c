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

btrv_status insert_survivor(survivor_file& file, survivor_record& survivor) {
    const btrv_status status = file.btrv_insert(survivor, SURVIVOR_BY_ID);
    if (status == BTRV_OK && has_maiden_name(survivor)) {
        return insert_maiden_companion(file, survivor);
    }
    return status;
}

btrv_status insert_maiden_companion(survivor_file& file, const survivor_record& survivor) {
    if (office::is_blank(survivor.relationship)) {
        return BTRV_OK;
    }
    survivor_record companion = survivor;
    companion.name = maiden_key_name(survivor.name.raw());
    companion.sequence = MAIDEN_COMPANION_SEQUENCE;
    companion.id = 0;
    return file.btrv_insert(companion, SURVIVOR_BY_CASE);
}

btrv_status delete_maiden_companions(survivor_file& file, const survivor_record& survivor) {
    const text<35> companion_name = maiden_key_name(survivor.name.raw());
    return file.for_each_in_run(SURVIVOR_BY_NAME, make_key(companion_name, survivor.relationship),
                                [&](const survivor_record& companion) {
                                    const bool is_hers =
                                        companion.sequence == MAIDEN_COMPANION_SEQUENCE &&
                                        companion.owner == survivor.owner;
                                    return is_hers ? file.btrv_delete() : BTRV_OK;
                                });
}

btrv_status rekey_survivors(survivor_file& file, const case_key& from, const case_record& to) {
    return file.for_each_in_run(SURVIVOR_BY_CASE, from, [&](survivor_record& survivor) {
        survivor.owner = to.key;
        survivor.death_date = to.death_date;
        return file.btrv_update(survivor);
    });
}

btrv_status delete_all_survivors(survivor_file& file, const case_key& owner) {
    return file.delete_run(SURVIVOR_BY_CASE, owner);
}

}  // namespace qv::cases
