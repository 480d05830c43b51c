// A unit of work within one program: what it keeps, what it undoes, and what it reads meanwhile.
#include "office/files/unit_of_work.h"

#include <gmock/gmock.h>

#include "office/records/ar_transaction.h"
#include "office/records/case_record.h"
#include "support/record_files.h"

namespace qv::office {
namespace {

case_record case_named(std::string_view name) {
    case_record record{};
    record.key = {text<30>::padded(name), text<9>::padded("26-001")};
    return record;
}

// The line carries the owner's whole key, by which AR_BY_CASE finds it again.
ar_transaction line_of(const case_record& owner, float amount) {
    ar_transaction line{};
    line.owner = owner.key;
    line.amount = amount;
    return line;
}

class unit_of_work_test : public ::testing::Test {
protected:
    unit_of_work_test() { testing::create_record_files(home); }

    // The order of these members matters: the station works in the home, and `files` refers to
    // what the station holds.
    testing::temporary_home home;
    testing::record_station here{home};
    const file_table& files = here.files();
};

TEST_F(unit_of_work_test, a_commit_keeps_every_file_and_the_end_of_the_scope_none) {
    // The undone run comes first, so that the kept line can get number 1 only if the undone insert
    // gave its number back.
    for (const bool committed : {false, true}) {
        SCOPED_TRACE(committed);
        const case_record jane = case_named(committed ? "KEPT" : "UNDONE");
        {
            unit_of_work unit(files, {FILE_AR, FILE_CASES});  // any order: the catalogue's
            case_record head = jane;
            ar_transaction line = line_of(jane, 10);
            ASSERT_EQ(files.open<case_record>().btrv_insert(head), BTRV_OK);
            ASSERT_EQ(files.open<ar_transaction>().btrv_insert(line), BTRV_OK);
            // What the unit wrote is read back within it, through files opened afresh.
            EXPECT_EQ(here.all<ar_transaction>(AR_BY_CASE, jane.key).size(), 1U);
            // Without a commit the unit ends with its scope, which must undo both inserts.
            if (committed) {
                EXPECT_EQ(unit.commit(), BTRV_OK);
            }
        }
        const std::size_t expected = committed ? 1 : 0;
        EXPECT_EQ(here.all<case_record>(0, jane.key).size(), expected);
        EXPECT_EQ(here.all<ar_transaction>(AR_BY_CASE, jane.key).size(), expected);
    }
    // The numbers given within the undone unit are given again.
    EXPECT_EQ(here.all<ar_transaction>(AR_BY_ID).at(0).id, 1);
}

TEST_F(unit_of_work_test, a_refused_write_changes_nothing_and_the_unit_goes_on) {
    here.insert(case_named("DOE, JANE"));
    unit_of_work unit(files, {FILE_CASES, FILE_AR});
    case_record twin = case_named("DOE, JANE");
    // The first DOE, JANE was kept before the unit began, so only this insert is refused. The line
    // written after it must still be committed.
    EXPECT_EQ(files.open<case_record>().btrv_insert(twin), BTRV_DUPLICATE_KEY);
    ar_transaction line = line_of(twin, 5);
    EXPECT_EQ(files.open<ar_transaction>().btrv_insert(line), BTRV_OK);
    EXPECT_EQ(unit.commit(), BTRV_OK);
    EXPECT_EQ(here.all<case_record>().size(), 1U);
    EXPECT_EQ(here.all<ar_transaction>().size(), 1U);
}

TEST_F(unit_of_work_test, an_inner_unit_joins_and_its_abort_undoes_only_its_own_writes) {
    const case_record jane = case_named("DOE, JANE");
    unit_of_work outer(files, {FILE_CASES, FILE_AR});
    here.insert(jane);
    {
        unit_of_work inner(files, {FILE_AR});
        here.insert(line_of(jane, 1));
        // This commit only hands the line over to the outer unit, whose own commit keeps it.
        EXPECT_EQ(inner.commit(), BTRV_OK);
    }
    {
        // This unit ends without a commit, so its line of 2 goes, while the case and the line of 1
        // written earlier in the outer unit stay.
        unit_of_work inner(files, {FILE_AR});
        here.insert(line_of(jane, 2));
    }
    EXPECT_EQ(outer.commit(), BTRV_OK);
    EXPECT_EQ(here.all<case_record>().size(), 1U);
    ASSERT_EQ(here.all<ar_transaction>().size(), 1U);
    // The amount tells which of the two lines was kept.
    EXPECT_EQ(here.all<ar_transaction>().at(0).amount, 1);
}

TEST_F(unit_of_work_test, an_inner_unit_before_the_first_write_undoes_what_it_wrote) {
    unit_of_work outer(files, {FILE_CASES, FILE_AR});
    {
        // The outer unit has written nothing yet, so the undo goes back to its very start. The
        // outer unit must still be open afterwards to take the case inserted next.
        unit_of_work inner(files, {FILE_AR});
        here.insert(line_of(case_named("DOE, JANE"), 1));
    }
    here.insert(case_named("DOE, JANE"));
    EXPECT_EQ(outer.commit(), BTRV_OK);
    EXPECT_EQ(here.all<case_record>().size(), 1U);
    EXPECT_TRUE(here.all<ar_transaction>().empty());
}

TEST_F(unit_of_work_test, a_file_the_unit_does_not_name_is_written_on_its_own) {
    {
        unit_of_work unit(files, {FILE_CASES});
        here.insert(case_named("DOE, JANE"));
        // FILE_AR is not among the unit's files, so this line is kept at once and outlives the
        // undoing of the case.
        here.insert(line_of(case_named("DOE, JANE"), 1));
    }
    EXPECT_TRUE(here.all<case_record>().empty());
    EXPECT_EQ(here.all<ar_transaction>().size(), 1U);
}

}  // namespace
}  // namespace qv::office
