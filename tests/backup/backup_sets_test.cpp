#include "backup/backup_sets.h"

#include <gmock/gmock.h>

#include "backup/drive_table.h"
#include "support/temporary_home.h"

namespace qv::backup {
namespace {

using ::testing::ElementsAreArray;

struct set_case {
    std::vector<std::pair<std::string, std::string>> variables;
    selection item;
    office::backup_options options;
    std::vector<std::string> shown;
};

std::string join_words(const platform::arguments& words) {
    std::string joined;
    for (const std::string& word : words) {
        joined += (joined.empty() ? "" : " ") + word;
    }
    return joined;
}

TEST(backup_sets, the_sets_of_each_choice) {
    testing::temporary_home home;
    const office::backup_options data_only{.data_only = 1, .bookkeeping_data_only = 1, .drive = 1};
    const office::backup_options everything{};
    // clang-format off
    const set_case cases[] = {
        {{}, ITEM_SUITE, data_only, {"BACKUP C:\\QV\\*. B:"}},
        {{}, ITEM_SUITE, everything, {"BACKUP C:\\QV\\*.* A:"}},
        {{{"QVDATA", "D:\\DATA"}, {"QVIVTY", "d:\\data"}}, ITEM_SUITE, data_only,
         {"BACKUP C:\\QV\\*. B:", "BACKUP d:\\data\\*. B:"}},
        {{{"QVREST", "C:\\OFFICE"}, {"QVINFO", "C:\\QV"}, {"QVDATA", "C:\\QV"}, {"QVARPT", "C:\\QV"},
          {"QVSURV", "C:\\QV"}, {"QVXTRA", "C:\\QV"}, {"QVIVTY", "C:\\QV"}}, ITEM_SUITE, data_only,
         {"BACKUP C:\\QV\\*. B:"}},
        {{{"QVDATA", "D:\\DATA"}}, ITEM_SUITE, everything,
         {"BACKUP D:\\DATA\\*. A:", "BACKUP C:\\QV\\*.* A:"}},
        {{}, ITEM_BOOKKEEPING, everything, {"BACKUP C:\\BOOKS\\*.* A: /s"}},
        {{}, ITEM_BOOKKEEPING, data_only, {"BACKUP C:\\BOOKS\\*.* B: "}},
        {{}, ITEM_WORD_PROCESSING, everything, {"BACKUP C:\\BOOKS\\*.* A:"}},
        {{}, ITEM_DRIVES, data_only, {"BACKUP C:\\*.* B: /s", "BACKUP E:\\*.* B: /s"}},
    };
    // clang-format on
    const selection_item books{"Bookkeeping", "BOOKKEEPING", "C:\\BOOKS\\"};
    for (const auto& [variables, item, options, shown] : cases) {
        platform::environment environment;
        for (const auto& [name, value] : variables) {
            environment.set(name, value);
        }
        const backup_dirs directories = read_backup_dirs(environment, home.files());
        std::vector<std::string> commands;
        for (const backup_command& set : backup_commands(item, books, directories, options, "CE")) {
            commands.push_back(set.shown);
            EXPECT_EQ(join_words(set.words), trim_right(set.shown.substr(7)));
        }
        EXPECT_THAT(commands, ElementsAreArray(shown)) << shown.front();
    }
    EXPECT_TRUE(backup_commands(ITEM_DRIVES, books, {}, everything, "").empty());

    platform::environment spaced;
    spaced.set("QVREST", "C:\\MY OFFICE");
    const std::vector<backup_command> sets =
        backup_commands(ITEM_SUITE, books, read_backup_dirs(spaced, home.files()), data_only, "");
    ASSERT_EQ(sets.size(), 1U);
    EXPECT_THAT(sets[0].words, ElementsAreArray({"C:\\MY OFFICE\\*.", "B:"}));
}

TEST(backup_sets, the_other_programs_are_found_by_their_commands) {
    testing::temporary_home home;
    home.write("C:\\WP\\WP.EXE", "");
    office::user_settings station{};
    station.word_processing_command = office::menu_command("c:\\wp\\wp.exe /nb");
    station.bookkeeping_command = office::menu_command("C:\\GONE\\BOOKS.EXE");
    station.data_finder_command = office::menu_command::padded("");
    const auto items = selection_items(read_backup_dirs({}, home.files()), station, home.files());
    EXPECT_EQ(items[ITEM_SUITE].path, "C:\\QV\\");
    EXPECT_EQ(items[ITEM_WORD_PROCESSING].path, "C:\\WP\\");
    EXPECT_EQ(items[ITEM_BOOKKEEPING].path, INVALID_DIRECTORY);
    EXPECT_EQ(items[ITEM_SPREADSHEET].path, NOT_INSTALLED);
    EXPECT_EQ(items[ITEM_DRIVES].path, "Backup one or more drives");

    // A host path keeps its case and its slashes.
    platform::environment on_host;
    on_host.set("QVREST", "/srv/Office");
    station.data_finder_command = office::menu_command("/tmp/finder -x");
    const auto host_items =
        selection_items(read_backup_dirs(on_host, home.files()), station, home.files());
    EXPECT_EQ(host_items[ITEM_SUITE].path, "/srv/Office/");
    EXPECT_EQ(host_items[ITEM_SPREADSHEET].path, "/tmp/");
}

TEST(drive_table, sizes_stay_in_their_columns) {
    constexpr std::int64_t MB = 1'024'000;
    // clang-format off
    const std::pair<std::int64_t, std::string_view> sizes[] = {
        {0, "   0M"}, {9999 * MB, "9999M"}, {10'000 * MB, "  10G"}, {4'000'000'000'000, "3906G"},
        {16'000'000'000'000, "  15T"}, {INT64_MAX, "9999T"},
    };
    // clang-format on
    for (const auto& [bytes, shown] : sizes) {
        EXPECT_EQ(size_text(bytes), shown) << bytes;
    }
    const drive_entry big{'D', "ARCHIVE-STICK", INT64_MAX, INT64_MAX / 2, true, true};
    EXPECT_EQ(drive_line(big), " \x02   D:   ARCHIVE-STIC  9999T  9999T    Remote  ");
}

}  // namespace
}  // namespace qv::backup
