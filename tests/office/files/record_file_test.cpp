/*
 * Exercises the record files through typed and raw handles, often with two stations on one home
 * directory that act as two workstations. One station changes, locks or closes a file, and the
 * test checks what the other may still do. A handle works on its current record, so a get or
 * locate comes before an update or a btrv_delete. Results are mostly checked by reading the stored
 * records back.
 */
#include <gmock/gmock.h>

#include "office/files/file_creation.h"
#include "office/records/ar_transaction.h"
#include "office/records/case_record.h"
#include "office/records/inventory.h"
#include "office/records/location_record.h"
#include "office/records/notecards.h"
#include "support/record_files.h"

namespace qv::office {
namespace {

using ::testing::ElementsAre;

case_key key_for(std::string_view name, std::string_view number = "26-001") {
    return {text<30>::padded(name), text<9>::padded(number)};
}

case_record case_for(std::string_view name) {
    case_record record{};
    record.key = key_for(name);
    return record;
}

class record_file_test : public ::testing::Test {
protected:
    record_file_test() { testing::create_record_files(home); }

    void add_line(const case_key& owner, std::uint8_t day, std::string_view explanation) {
        ar_transaction line{};
        line.owner = owner;
        line.date = {day, 1, 2026};
        line.explanation = text<44>(explanation);
        here.insert(line);
    }

    // Reads the records whose key begins with the case, in key order: by date, and in the order of
    // insertion where dates are equal.
    std::vector<std::string> lines_of(const case_key& owner) {
        std::vector<positioned<ar_transaction>> run;
        EXPECT_EQ(files.open<ar_transaction>().read_run(AR_BY_CASE, owner, run), BTRV_OK);
        std::vector<std::string> explanations;
        for (const auto& line : run) {
            explanations.push_back(line.record.explanation.str());
        }
        return explanations;
    }

    testing::temporary_home home;
    testing::record_station here{home};
    // Shares the directory with here but has a file table of its own, so it behaves as a second
    // workstation within the same process.
    testing::record_station there{home};
    const file_table& files = here.files();
};

TEST_F(record_file_test, a_new_office_has_its_first_location_and_the_standard_gl_codes) {
    EXPECT_EQ(ensure_first_location(files).status, BTRV_OK);
    EXPECT_EQ(create_file(files, FILE_INFO).status, BTRV_FILE_EXISTS);
    const std::vector<location_record> locations = here.all<location_record>();
    ASSERT_EQ(locations.size(), 1U);
    EXPECT_EQ(locations[0].passwords[2].raw(), "        ");
    EXPECT_EQ(locations[0].veteran_codes.view(), "3500333");

    const std::vector<gl_code_record> codes = here.all<gl_code_record>(GL_CODE_BY_ID);
    ASSERT_EQ(codes.size(), 14U);
    EXPECT_EQ(codes[0].attribute_captions[2].raw(), "Material");
    EXPECT_EQ(codes[13].code.raw(), "4890");
    EXPECT_EQ(codes[13].id, 14);

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(home.files().host_path("qv1")).permissions(),
              perms::owner_read | perms::owner_write | perms::group_read | perms::group_write);
}

TEST_F(record_file_test, a_run_can_be_read_rekeyed_and_deleted_without_touching_its_neighbours) {
    // 26-000 sorts just before the run of DOE, and POE between its old and its new place, so a run
    // that reached too far would take them along.
    const case_key before = key_for("DOE", "26-000"), doe = key_for("DOE"), roe = key_for("ROE");
    add_line(before, 9, "other");
    add_line(doe, 2, "second");
    add_line(doe, 1, "first");
    add_line(doe, 2, "third");
    add_line(key_for("POE"), 1, "between");

    record_file<ar_transaction> ar = files.open<ar_transaction>();
    // The update moves the current record out of the run being walked; the walk must still come to
    // each record of it.
    const auto rekey = [&](ar_transaction& line) {
        line.owner = roe;
        return ar.btrv_update(line);
    };
    ASSERT_EQ(ar.for_each_in_run(AR_BY_CASE, doe, rekey), BTRV_OK);
    EXPECT_THAT(lines_of(doe), ElementsAre());
    EXPECT_THAT(lines_of(roe), ElementsAre("first", "second", "third"));

    ar_transaction line{};
    ASSERT_EQ(ar.btrv_get(GET_EQUAL, AR_BY_CASE, make_key(roe, packed_date{2, 1, 2026}), line),
              BTRV_OK);
    EXPECT_EQ(line.explanation.view(), "second");
    // A key may end after a whole segment, but a single byte after the case ends inside the date
    // and is refused.
    EXPECT_EQ(ar.btrv_locate(GET_EQUAL, AR_BY_CASE, make_key(roe, 'x')), BTRV_KEY_TOO_SHORT);

    ASSERT_EQ(ar.delete_run(AR_BY_CASE, roe), BTRV_OK);
    EXPECT_EQ(here.all<ar_transaction>().size(), 2U);
}

TEST_F(record_file_test, a_folder_keeps_a_text_of_any_length) {
    folder_file folders = files.open_folders();
    const folder_record folder{3, key_for("DOE")};
    ASSERT_EQ(folders.btrv_insert(folder, ""), BTRV_OK);
    // The long text goes first, so that the short one shows that nothing of the 9000 characters
    // remains.
    for (const std::string& written : {std::string(9000, 'x'), std::string("short")}) {
        ASSERT_EQ(folders.btrv_update(folder, written), BTRV_OK);
        std::string read;
        ASSERT_EQ(folders.btrv_get(GET_EQUAL, folder, read), BTRV_OK);
        EXPECT_EQ(read, written);
    }
    // The text alone has the greatest length and the folder's key is stored with it, so the record
    // is too long.
    EXPECT_EQ(folders.btrv_update(folder, std::string(MAX_RECORD_LENGTH, 'x')), BTRV_DATA_LENGTH);
}

TEST_F(record_file_test, a_short_buffer_is_filled_and_the_record_still_becomes_current) {
    case_record jane = here.insert(case_for("DOE, JANE"));
    btrv_file cases = files.open(FILE_CASES);
    text<4> start;
    EXPECT_EQ(
        cases.btrv_get(GET_EQUAL, CASE_BY_NAME, key_for("doe, jane"), writable_bytes_of(start)),
        BTRV_DATA_LENGTH);
    // The four bytes take the byte before the name and its first three letters. The search was in
    // small letters, so the key matches without regard to case.
    EXPECT_EQ(start.raw().substr(1), "DOE");
    EXPECT_EQ(from_bytes<case_key>(cases.key()), jane.key);
    // The record stays current after this refusal, which the full update below relies on.
    EXPECT_EQ(cases.btrv_update(bytes_of(start)), BTRV_DATA_LENGTH);
    jane.status = STATUS_AT_NEED;
    EXPECT_EQ(cases.btrv_update(bytes_of(jane)), BTRV_OK);
}

TEST_F(record_file_test, identifiers_are_never_given_twice_and_do_not_wrap) {
    record_file<doctor_record> doctors = files.open<doctor_record>();
    EXPECT_EQ(here.insert(doctor_record{}).id, 1);
    // The next number does not depend on the records still present: after the only one is deleted,
    // the other station gets 2 and not 1.
    ASSERT_EQ(doctors.delete_run(DOCTOR_BY_ID, {}), BTRV_OK);
    EXPECT_EQ(there.insert(doctor_record{}).id, 2);

    doctor_record doctor{};
    // A given identifier moves the counter on. 32767 is the greatest signed 16-bit value, and the
    // insert after it is refused rather than wrapped to a negative number.
    doctor.id = 32766;
    here.insert(doctor);
    EXPECT_EQ(here.insert(doctor_record{}).id, 32767);
    EXPECT_EQ(doctors.btrv_insert(doctor_record{}), BTRV_COUNTER_FULL);
}

TEST_F(record_file_test, a_lock_keeps_others_from_locking_and_writing_until_it_ends) {
    const case_record doe = here.insert(case_for("DOE")), roe = here.insert(case_for("ROE"));
    record_file<case_record> mine = files.file<case_record>();
    record_file<case_record> theirs = there.files().open<case_record>();
    const auto lock = [](btrv_file& file, const case_key& key) {
        return file.btrv_locate(GET_EQUAL + NO_WAIT_LOCK, CASE_BY_NAME, key);
    };
    // Locking another record, failing to find one, closing the file and a reset each end the lock.
    // The second turns its expected failure into BTRV_OK, so that the loop can check all four
    // alike.
    const std::function<btrv_status()> endings[] = {
        [&] { return lock(mine, roe.key); },
        [&] {
            return lock(mine, key_for("NOBODY")) == BTRV_KEY_NOT_FOUND ? BTRV_OK : mine.status();
        },
        [&] { return mine.btrv_close(); },
        [&] { return btrv_reset(files.manager()); },
    };
    for (const auto& end_lock : endings) {
        ASSERT_EQ(mine.btrv_open(), BTRV_OK);
        ASSERT_EQ(lock(mine, doe.key), BTRV_OK);
        ASSERT_EQ(mine.btrv_update(doe), BTRV_OK);
        // Closing any descriptor of a file drops the POSIX record locks that its process holds
        // there, so this step checks that the lock outlasts such a close.
        EXPECT_EQ(here.all<case_record>().size(), 2U);  // opens and closes the file once more

        EXPECT_EQ(lock(theirs, doe.key), BTRV_RECORD_LOCKED);
        EXPECT_EQ(theirs.btrv_locate(GET_EQUAL, CASE_BY_NAME, doe.key), BTRV_OK);
        EXPECT_EQ(theirs.btrv_update(doe), BTRV_RECORD_LOCKED);
        EXPECT_EQ(theirs.btrv_delete(), BTRV_RECORD_LOCKED);
        ASSERT_EQ(end_lock(), BTRV_OK);
        // This handle still stands on DOE, located after the last change, so no new read is needed
        // once the lock is gone.
        EXPECT_EQ(theirs.btrv_update(doe), BTRV_OK);
    }
}

TEST_F(record_file_test, an_update_after_another_stations_change_reads_again_and_overwrites) {
    here.insert(case_for("DOE"));
    record_file<case_record> mine = files.open<case_record>();
    record_file<case_record> theirs = there.files().open<case_record>();
    case_record ours{}, their_copy{};
    ASSERT_EQ(mine.btrv_get(GET_EQUAL, CASE_BY_NAME, key_for("DOE"), ours), BTRV_OK);
    ASSERT_EQ(theirs.btrv_get(GET_EQUAL, CASE_BY_NAME, key_for("DOE"), their_copy), BTRV_OK);
    their_copy.director_code = text<3>("XY");
    ASSERT_EQ(theirs.btrv_update(their_copy), BTRV_OK);

    ours.sums.balance = 75;
    EXPECT_EQ(mine.btrv_update(ours), BTRV_CONFLICT);
    using step = record_file<case_record>::update_step;
    step last = step::update;
    // Finds the record again by its key and writes ours over it whole, so the other station's
    // director code is lost; last tells which step was reached.
    EXPECT_EQ(mine.btrv_update_over_change(ours, ours.key, last), BTRV_OK);
    EXPECT_EQ(last, step::update_again);
    ASSERT_EQ(here.all<case_record>().size(), 1U);
    EXPECT_DOUBLE_EQ(here.all<case_record>()[0].sums.balance, 75);
    EXPECT_EQ(here.all<case_record>()[0].director_code, ours.director_code);

    // Gone meanwhile: the read again tells.
    ASSERT_EQ(theirs.btrv_get(GET_EQUAL, CASE_BY_NAME, key_for("DOE"), their_copy), BTRV_OK);
    ASSERT_EQ(theirs.btrv_delete(), BTRV_OK);
    // A record deleted meanwhile is not inserted anew; the call ends at the search.
    EXPECT_EQ(mine.btrv_update_over_change(ours, ours.key, last), BTRV_KEY_NOT_FOUND);
    EXPECT_EQ(last, step::find_again);
    EXPECT_THAT(here.all<case_record>(), ::testing::IsEmpty());
}

TEST_F(record_file_test, open_modes_are_kept) {
    btrv_file mine = files.open(FILE_GL_CODES, OPEN_READ_ONLY);
    ASSERT_EQ(mine.btrv_locate(GET_FIRST, GL_CODE_BY_CODE), BTRV_OK);
    EXPECT_EQ(mine.btrv_delete(), BTRV_READ_ONLY);
    // Even a read-only opening elsewhere stands in the way of an exclusive one.
    EXPECT_EQ(there.files().open(FILE_GL_CODES, OPEN_EXCLUSIVE).status(), BTRV_FILE_LOCKED);

    ASSERT_EQ(mine.btrv_open(OPEN_EXCLUSIVE), BTRV_OK);
    EXPECT_EQ(there.files().open(FILE_GL_CODES).status(), BTRV_FILE_LOCKED);
    // An exclusive opening also holds against further handles of the same station.
    EXPECT_EQ(files.open(FILE_GL_CODES).status(), BTRV_FILE_LOCKED);
    ASSERT_EQ(mine.btrv_close(), BTRV_OK);
    EXPECT_TRUE(there.files().open(FILE_GL_CODES).is_open());
}

TEST_F(record_file_test, reset_closes_the_files_and_stop_ends_all_calls) {
    btrv_file codes = files.open(FILE_GL_CODES);
    platform::record_manager_version version;
    ASSERT_EQ(btrv_reset(files.manager()), BTRV_OK);
    EXPECT_EQ(codes.btrv_locate(GET_FIRST, GL_CODE_BY_CODE), BTRV_NOT_OPEN);
    EXPECT_EQ(codes.btrv_close(), BTRV_NOT_OPEN);
    // After a reset the files are closed but the manager still answers; after a stop not even the
    // version call works.
    EXPECT_EQ(btrv_version(files.manager(), version), BTRV_OK);

    ASSERT_EQ(btrv_stop(files.manager()), BTRV_OK);
    EXPECT_EQ(codes.btrv_open(), BTRV_NOT_LOADED);
    EXPECT_EQ(btrv_version(files.manager(), version), BTRV_NOT_LOADED);
}

}  // namespace
}  // namespace qv::office
