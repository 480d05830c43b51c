#include "case/find/find_case.h"
#include "case/save/save_case.h"
#include "fixture.h"

namespace qv::cases {
namespace {

class survivors : public case_test {
protected:
    case_key add_case_with(const std::vector<std::pair<std::string, int>>& named) {
        const case_key key =
            office.add_case("DOE, JANE", "26-001", [](case_record& head, case_detail_record&) {
                head.death_date = {26, 12, 2026};
            });
        for (const auto& [name, sequence] : named) {
            survivor_record survivor{};
            survivor.owner = key;
            survivor.sequence = static_cast<std::uint8_t>(sequence);
            survivor.name = text<35>::padded(name);
            office.records.insert(survivor);
        }
        return key;
    }
};

TEST_F(survivors, a_move_stores_the_order_shown_even_over_gaps_in_the_numbers) {
    const case_key key = add_case_with({{"ANN", 1}, {"BEN", 4}, {"CAL", 9}});
    run_case_program("<F2>f", "DOE<Enter>", "<Enter>", "<PgUp>", "<Ctrl-End><Shift-Up>",
                     row_shows(5, "CAL"), "<Down>8", row_shows(4, "ANN"), row_shows(5, "BEN"),
                     "<F3>");
    EXPECT_THAT(survivors_of(key), ::testing::ElementsAre("ANN", "BEN", "CAL"));
    EXPECT_EQ(office.records.all<survivor_record>(0, key).at(2).sequence, 3);
}

TEST_F(survivors, a_rename_takes_every_survivor_along_not_only_those_listed) {
    std::vector<std::pair<std::string, int>> many;
    for (int number = 1; number <= 60; ++number) {
        many.emplace_back(format("KIN %02d", number), number);
    }
    const case_key key = add_case_with(many);
    run_piece(
        [&](case_program& app) {
            bool in_use = false;
            ASSERT_TRUE(read_locked(app, key, in_use));
            ASSERT_TRUE(ensure_case_detail(app));
            app.take_loaded_case();
            app.current_case.key.name = text<30>::padded("DOE, JANET");
            save_case(app, KEY_F1);
        },
        shows("Can't execute INVEMP"), " ");
    EXPECT_EQ(survivors_of(key_of("DOE, JANET", "26-001")).size(), 60U);
    EXPECT_THAT(survivors_of(key), ::testing::IsEmpty());
}

}  // namespace
}  // namespace qv::cases
