/*
 * Runs ensure_case_detail against real record files and checks, from a second station, what it
 * stored. SetUp stores only the head of Jane's case, so each test decides whether the other half
 * exists before the call. The scripted steps answer the messages on the way.
 */
#include "reclib/case_detail.h"

#include "fixture.h"
#include "support/record_files.h"

namespace qv::reclib {
namespace {

class case_detail_test : public reclib_test {
protected:
    void SetUp() override {
        create_record_files(home);
        case_record head{};
        head.key = JANE;
        other.insert(head);
    }

    // What ensure_case_detail answers for Jane's case at an access level. The steps end with a
    // look at the screen that it leaves.
    template <class... Steps>
    bool ensured(int level, const Steps&... steps) {
        bool found = false;
        run(
            [&](record_program& app) {
                app.access_level.level = level;
                ASSERT_TRUE(app.open_db());
                app.current_case.key = JANE;
                found = ensure_case_detail(app);
                // Success must leave the detail of this very case loaded and failure must not, so
                // an answer that disagrees with the key fails here.
                EXPECT_EQ(found, app.case_detail.key == JANE);
                app.read_key();
            },
            steps..., " ");
        return found;
    }

    std::size_t details_stored() const { return other.all<case_detail_record>().size(); }

    const case_key JANE{text<30>::padded("DOE, JANE"), text<9>::padded("26-001")};
    record_station other{home};
};

TEST_F(case_detail_test, the_second_half_is_read_when_it_is_there) {
    case_detail_record detail{};
    detail.key = JANE;
    detail.account_notes[0] = text<75>("Flowers from the family");
    other.insert(detail);
    EXPECT_TRUE(ensured(LEVEL_RESTRICTED, lacks("Can't find")));
    EXPECT_EQ(details_stored(), 1U);
}

TEST_F(case_detail_test, a_missing_half_is_created_only_at_full_rights_and_when_asked_for) {
    // The name is shown at its full width of 30: the 9 characters of "DOE, JANE" and 21 blanks.
    const std::string missing =
        "Can't find record for DOE, JANE" + std::string(21, ' ') + " in \\qv\\qv2 - 4";
    // The blank dismisses the message; at this level no question follows it.
    EXPECT_FALSE(ensured(LEVEL_RESTRICTED, row_shows(22, missing), " ", lacks("Create one")));
    // Any key but a yes declines: the "x" must store nothing, which the count below confirms.
    EXPECT_FALSE(ensured(LEVEL_STAFF, row_shows(22, missing), " ",
                         row_shows(22, "Create one and proceed? (Y/N) "), "x"));
    EXPECT_EQ(details_stored(), 0U);

    EXPECT_TRUE(ensured(LEVEL_STAFF, row_shows(22, missing), " ", "y", lacks("Create one")));
    EXPECT_EQ(details_stored(), 1U);
    EXPECT_EQ(other.all<case_detail_record>().at(0).key, JANE);
}

}  // namespace
}  // namespace qv::reclib
