/*
 * Checks which access level a typed password earns, from the three passwords of a location record
 * and from a master password kept in a file. The fixture pads what is typed in the same way as
 * what is stored, and turns a refusal into level 0. Each test then changes the record or the file
 * and asks again, so every answer reflects the state at that moment.
 */
#include "office/passwords.h"

#include <gmock/gmock.h>

#include "platform/environment.h"
#include "support/temporary_home.h"

namespace qv::office {
namespace {

class passwords : public ::testing::Test {
protected:
    passwords() {
        location.passwords = {password::padded("Boss"), password::padded("12345678"),
                              password::padded("temp")};
    }

    // 0 for a refusal.
    int level_for(std::string_view typed) const {
        return rights_for_password(home.files(), directories, location, password::padded(typed))
            .value_or(access_rights{0})
            .level;
    }
    // A failed ASSERT leaves only this helper, not the test that called it; it also requires the
    // helper to return void.
    void set_master(std::string_view chosen) const {
        ASSERT_EQ(set_master_password(home.files(), directories, password::padded(chosen)),
                  platform::DOS_OK);
    }

    testing::temporary_home home;
    data_directories directories{platform::environment()};
    location_record location;
};

TEST_F(passwords, each_gives_its_level_and_only_an_exact_match_counts) {
    // The three places in the record give levels 1, 2 and 4, not 1, 2 and 3.
    const std::pair<std::string_view, int> attempts[] = {{"Boss", 1}, {"12345678", 2}, {"temp", 4},
                                                         {"boss", 0}, {"Bos", 0},      {"", 0}};
    for (const auto& [typed, level] : attempts) {
        EXPECT_EQ(level_for(typed), level) << typed;
    }
    // A blank stored password is matched by blank input: "" was refused while all three were
    // filled and now earns level 2.
    location.passwords[1] = password::padded();
    EXPECT_EQ(level_for(""), 2);
}

TEST_F(passwords, the_master_password_is_stored_as_a_hash_and_matches_only_while_it_is_set) {
    set_master("skeleton");
    EXPECT_EQ(level_for("skeleton"), 1);
    EXPECT_EQ(level_for("skeletoN"), 0);
    EXPECT_THAT(home.read("master.pwd"), ::testing::Not(::testing::HasSubstr("skeleton")));

    // An empty choice switches the master password off. Unlike a blank location password, it does
    // not let blank input in.
    set_master("");
    EXPECT_EQ(level_for("skeleton"), 0);
    EXPECT_EQ(level_for(""), 0);

    // Each round types the file's own contents, so a plain comparison with the file would wrongly
    // grant a level.
    for (const std::string_view damaged : {"", "*0", "skeleton"}) {
        home.write("master.pwd", damaged);
        EXPECT_EQ(level_for(damaged), 0) << damaged;
    }
}

}  // namespace
}  // namespace qv::office
