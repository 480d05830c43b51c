// Each file that a program reads, missing, empty, cut to half or filled with noise: the program
// names the file or goes on as it does with the file whole, never crashes or hangs, and leaves
// every other file as it was. The programs run in this process, under the sanitizers.
#include <gmock/gmock.h>
#include <unistd.h>

#include <map>
#include <random>

#include "ar/ar_main.h"
#include "backup/backup_utility.h"
#include "case/case_main.h"
#include "companions/info/info_editor.h"
#include "inventory/inventory.h"
#include "office/files/catalogue.h"
#include "office/texts.h"
#include "platform/base/strings.h"
#include "reportgen/program/report_program.h"
#include "shell/initializer/initializer.h"
#include "shell/menu/menu_main.h"
#include "support/test_office.h"
#include "support/tmux_session.h"
#include "support/whole_files.h"

namespace qv::testing {
namespace {

namespace fs = std::filesystem;

enum class damage { missing, empty, halved, noise };
constexpr damage DAMAGES[] = {damage::missing, damage::empty, damage::halved, damage::noise};
constexpr std::string_view DAMAGE_NAMES[] = {"missing", "empty", "cut to half", "noise"};

// A program as the menu starts it, the keys that take it past the reading of its files, and a
// text that its screens show when it works.
struct program_start {
    platform::program_entry entry;
    platform::arguments words;
    std::string keys;
    std::string_view working;
};

const std::map<std::string_view, program_start>& programs() {
    static const std::map<std::string_view, program_start> table = {
        {"QVINITIALIZER",
         {shell::init_main, {"NOANIM", "NOMEMY", "NODISK", "NOCFIG"}, "", "Database Files"}},
        {"QVINITIALIZER with its splash and CONFIG.SYS",
         {shell::init_main, {"NOMEMY", "NODISK"}, "", "Database Files"}},
        {"QV", {shell::menu_main, {}, "C<F3>H<F3>B<F3>", "Select a Report"}},
        {"QVNAMES",
         {cases::case_main, {"1"}, "<PgDn><PgDn>4010<Enter>", "Add/Change a record - pg 3"}},
        {"QVAR", {ar::ar_main, {"1"}, "", "A/R selection method"}},
        {"QVINV", {inventory::inventory_main, {"4"}, "", " Main Menu "}},
        {"QVR", {reportgen::report_main, {"CASEREG"}, "", "Your current printer is:"}},
        {"QVBACKER", {backup::backup_main, {}, "y", "Backup Selection List"}},
        {"INFO", {companions::info_main, {}, "", "INFO"}},
    };
    return table;
}

// Each file that a program reads on its way, as a path from C:\QV, and the program's own words
// where they stand in for the file's name.
struct read_file {
    std::string_view program;
    std::string_view path;
    std::string_view said = {};
};

constexpr std::string_view NO_SCREENS = "Can't initialize screens or except file.";
constexpr std::string_view NO_CONFIGURATION = "Open File Failure for configuration.";
constexpr std::string_view NO_PRINTER = "Error reading printer file";

// clang-format off
constexpr read_file READ_FILES[] = {
    {"QVINITIALIZER", "sizes.scr"}, {"QVINITIALIZER", "master"}, {"QVINITIALIZER", "info.000"},
    {"QVINITIALIZER", "qv1"},       {"QVINITIALIZER", "info"},   {"QVINITIALIZER", "idfglc"},
    {"QVINITIALIZER with its splash and CONFIG.SYS", "C:\\CONFIG.SYS", "CONFIG.SYS"},
    {"QVINITIALIZER with its splash and CONFIG.SYS", "9x3fon.scr"},
    {"QV", "QVCFG", NO_CONFIGURATION}, {"QV", "info.000"}, {"QV", "info"},
    {"QV", "report.opt"}, {"QV", "option.opt"}, {"QV", "document.opt"},
    {"QVNAMES", "sizes.scr", NO_SCREENS}, {"QVNAMES", "except.dat"}, {"QVNAMES", "scrn1.scr"},
    {"QVNAMES", "scrn3.scr"}, {"QVNAMES", "info.000"},   {"QVNAMES", "info"},
    {"QVNAMES", "qvcodes.dat"}, {"QVNAMES", "qv1"},     {"QVNAMES", "qv2"},
    {"QVNAMES", "status"}, {"QVNAMES", "scrn2.scr"}, {"QVNAMES", "master"},
    {"QVAR", "arscr1.scr"}, {"QVAR", "master"}, {"QVAR", "info.000"}, {"QVAR", "info"},
    {"QVAR", "qv1"}, {"QVAR", "ar"}, {"QVAR", "arscr2.scr"}, {"QVAR", "arpage.scr"},
    {"QVINV", "info.000"}, {"QVINV", "info"}, {"QVINV", "idfmch"}, {"QVINV", "idfstk"},
    {"QVR", "casereg.rsf"}, {"QVR", "docdata"}, {"QVR", "qv.prn", NO_PRINTER}, {"QVR", "info.000", NO_PRINTER},
    {"QVR", "qv1"},
    {"QVBACKER", "info.000"}, {"QVBACKER", "QVCFG"},
    {"INFO", "QVCFG"}, {"INFO", "master"}, {"INFO", "info.000"}, {"INFO", "info"},
};
// clang-format on

bool is_record_file(std::string_view path) {
    return std::ranges::any_of(
        office::record_file_catalogue,
        [&](const office::catalogue_entry& entry) { return entry.name == path; });
}

// Every plain file of the home, by its path there. Record files, their journals and locks change
// as programs use them, and are checked by walking them instead; the inventory writes its
// needs-order flag at every exit.
std::map<fs::path, std::string> plain_files(const temporary_home& home) {
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
        const fs::path path = entry.path();
        if (!entry.is_regular_file() || is_record_file(path.filename().native()) ||
            path.extension() == ".lck" || path.native().ends_with("-journal") ||
            path.filename() == "qvinvcfg") {
            continue;
        }
        contents[fs::relative(path, home.path())] =
            home.read(fs::relative(path, home.files().host_path("")).native());
    }
    return contents;
}

class damaged_files : public ::testing::Test {
protected:
    void SetUp() override { alarm(120); }  // a hang ends the test
    void TearDown() override { alarm(0); }

    void inflict(std::string_view path, damage how, const std::string& whole) {
        if (how == damage::missing) {
            office.remove(path);
            return;
        }
        std::string contents;
        if (how == damage::halved) {
            contents = whole.substr(0, whole.size() / 2);
        } else if (how == damage::noise) {
            contents.resize(whole.size());
            for (char& byte : contents) {
                byte = static_cast<char>(noise());
            }
        }
        office.write(path, contents);
    }

    // Runs each program over each damage to each file that it reads.
    void check_program(std::string_view name) {
        const program_start& start = programs().at(name);
        for (const read_file& file : READ_FILES) {
            if (file.program != name) {
                continue;
            }
            const std::string whole = office.read(file.path);
            for (const damage how : DAMAGES) {
                SCOPED_TRACE(std::string(file.path) + ", " +
                             std::string(DAMAGE_NAMES[static_cast<int>(how)]));
                const std::map<fs::path, std::string> before = plain_files(office);
                inflict(file.path, how, whole);
                run(start);
                const bool told = saw(upper_case(file.path)) || saw(lower_case(file.path)) ||
                                  (!file.said.empty() && saw(file.said));
                EXPECT_TRUE(told || saw(start.working)) << shown_rows() << station->last_words();
                restore(file.path, whole);
                expect_unchanged(before, plain_files(office));
                expect_record_files_whole(office);
            }
        }
    }

    // A record file's journal, had the program left one, belongs to the damaged file.
    void restore(std::string_view path, const std::string& whole) {
        office.write(path, whole);
        std::error_code ignored;
        fs::remove(office.files().host_path(std::string(path) + "-journal"), ignored);
    }

    static void expect_unchanged(const std::map<fs::path, std::string>& before,
                                 const std::map<fs::path, std::string>& after) {
        for (const auto& [path, contents] : after) {
            EXPECT_TRUE(before.contains(path) && before.at(path) == contents) << path << " changed";
        }
        for (const auto& [path, contents] : before) {
            EXPECT_TRUE(after.contains(path)) << path << " is gone";
        }
    }

    // At any time, or on the console that the program left.
    bool saw(std::string_view wanted) const {
        const std::string last = station->screen().all() + station->last_words();
        return station->ever_showed(wanted) || last.find(wanted) != std::string::npos;
    }

    // The rows of the last screen that hold something.
    std::string shown_rows() const {
        std::string rows;
        for (int row = 0; row < 25; ++row) {
            if (const std::string line = station->screen().row(row); !office::is_blank(line)) {
                rows += line + '\n';
            }
        }
        return rows;
    }

    void run(const program_start& start) {
        station.emplace(office);
        station->may_end_early = true;
        station->run(start.entry, start.words, start.keys);
    }

    test_office office;
    std::optional<workstation> station;
    std::mt19937 noise{7};
};

TEST_F(damaged_files, the_initializer) {
    check_program("QVINITIALIZER");
}
TEST_F(damaged_files, the_initializer_with_its_splash) {
    check_program("QVINITIALIZER with its splash and CONFIG.SYS");
}
TEST_F(damaged_files, the_menu) {
    check_program("QV");
}
TEST_F(damaged_files, the_case_program) {
    check_program("QVNAMES");
}
TEST_F(damaged_files, the_receivables) {
    check_program("QVAR");
}
TEST_F(damaged_files, the_inventory) {
    check_program("QVINV");
}
TEST_F(damaged_files, the_report_generator) {
    check_program("QVR");
}
TEST_F(damaged_files, the_backup_utility) {
    check_program("QVBACKER");
}
TEST_F(damaged_files, the_settings_editor) {
    check_program("INFO");
}

// A few of the same on the real executables: the program ends as the user asks, and leaves the
// terminal's settings as it found them, with the cursor shown.
TEST(damaged_files_in_a_real_terminal, leave_it_usable) {
    const struct {
        std::string_view path;
        std::string_view contents;
        std::string command;
        std::string_view message;
        std::string keys;
    } runs[] = {
        {"sizes.scr", {}, "QVNAMES 1", NO_SCREENS, " "},
        {"QVCFG", "", "QV", NO_CONFIGURATION, ""},
        {"qv1", "noise of no record file", "QVAR 1", "qv1", " <F3>"},
        {"idfmch", "", "QVINV 4", " Main Menu ", "<F3>"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.command);
        const test_office office;
        if (run.contents.data() == nullptr) {
            office.remove(run.path);
        } else {
            office.write(run.path, run.contents);
        }
        tmux_session user(office, "before=$(stty -g); " + run.command +
                                      "; code=$?; [ \"$(stty -g)\" = \"$before\" ] && "
                                      "echo '[as found]'; (exit $code)");
        user.sees(run.message).types(run.keys).sees("[as found]").sees("[exit");
        EXPECT_EQ(user.tmux({"display-message", "-p", "#{cursor_flag}"}), "1\n");
    }
}

}  // namespace
}  // namespace qv::testing
