/*
 * Works out the suite's directories and turns the user's choice into arguments for BACKUP.
 * read_backup_dirs fills the directory table from the environment, selection_items makes the list
 * rows from it and from the station's program commands, and backup_commands builds the sets for
 * the row chosen. The functions keep no state between calls, and a program without a usable
 * directory shows up as a notice in its row's path instead of an error.
 */
#include "backup/backup_sets.h"

#include "platform/files/paths.h"

namespace qv::backup {
namespace {

// A name's position is its index in backup_dirs, so the order is fixed; the program directory has
// no variable and takes the slot after these.
constexpr std::array<std::string_view, PROGRAM_DIRECTORY> VARIABLES = {
    "QVREST", "QVINFO", "QVDATA", "QVARPT", "QVSURV", "QVXTRA", "QVIVTY"};
constexpr std::size_t PATH_TEXT_WIDTH = 38;  // and a backslash

// A command's drive and directory with a backslash, or why there is none.
std::string program_directory_text(const office::menu_command& command,
                                   const platform::file_system& files) {
    const std::vector<std::string> words = split_words(command.view());
    if (words.empty()) {
        return std::string(NOT_INSTALLED);
    }
    std::string directory = platform::split_path(platform::upper_case_path(words.front())).folder();
    // A lone backslash is kept, as without it the root would become an empty text and be reported
    // as invalid.
    if (directory.size() > 1 && (directory.ends_with('\\') || directory.ends_with('/'))) {
        directory.pop_back();
    }
    if (directory.empty() || !files.is_directory(directory)) {
        return std::string(INVALID_DIRECTORY);
    }
    return platform::join_path(directory, "");
}

// Each distinct directory once, where it is mentioned last.
std::vector<backup_command> suite_sets(const backup_dirs& directories, int last) {
    // With no variables set and C: current, entries 1 to 6 all hold C:\QV. If the program
    // directory is C:\QV as well and last is 7, only entry 7 has no later match, and one set
    // remains.
    std::vector<std::string> paths;
    for (int entry = 1; entry <= last; ++entry) {
        bool named_later = false;
        for (int later = entry + 1; later <= last; ++later) {
            named_later =
                named_later || equal_ignoring_case(directories[entry], directories[later]);
        }
        if (!named_later) {
            // "*." matches names without an extension, while "*.*" matches all names. As the
            // program directory comes last, a data directory equal to it is covered by the wider
            // pattern.
            paths.push_back(
                platform::join_path(directories[entry], entry == PROGRAM_DIRECTORY ? "*.*" : "*."));
        }
    }
    std::vector<backup_command> sets;
    for (std::string& path : paths) {
        sets.push_back({.path = std::move(path)});
    }
    return sets;
}

}  // namespace

backup_dirs read_backup_dirs(const platform::environment& variables,
                             const platform::file_system& files) {
    backup_dirs directories;
    directories[0] = variables.get(VARIABLES[0]).value_or(format("%c:\\QV", files.current_drive()));
    for (std::size_t entry = 1; entry < VARIABLES.size(); ++entry) {
        directories[entry] = variables.get(VARIABLES[entry]).value_or(directories[0]);
    }
    directories[PROGRAM_DIRECTORY] = files.current_directory();
    return directories;
}

std::array<selection_item, SELECTION_COUNT> selection_items(const backup_dirs& directories,
                                                            const office::user_settings& station,
                                                            const platform::file_system& files) {
    // The rows stand in the order of the selection enum, which indexes them. The cut to 38
    // characters affects only the list, since the suite's sets are built from the full
    // directories.
    return {{
        {"Quarrow", "QUARROW",
         platform::join_path(platform::upper_case_path(directories[0].substr(0, PATH_TEXT_WIDTH)),
                             "")},
        {"Word Processing", "WORD PROCESSING",
         program_directory_text(station.word_processing_command, files)},
        {"Bookkeeping", "BOOKKEEPING", program_directory_text(station.bookkeeping_command, files)},
        {"Spreadsheet", "SPREADSHEET", program_directory_text(station.data_finder_command, files)},
        {"Entire Drive", "DRIVES", "Backup one or more drives"},
    }};
}

std::string_view option_text(int data_only) {
    return data_only == 0 ? "(DATA & PROGRAMS) " : "(DATA ONLY) ";
}

std::vector<backup_command> backup_commands(selection item, const selection_item& chosen,
                                            const backup_dirs& directories,
                                            const office::backup_options& options,
                                            std::string_view marked_drives) {
    std::vector<backup_command> sets;
    if (item == ITEM_SUITE) {
        sets = suite_sets(directories,
                          options.data_only == 1 ? PROGRAM_DIRECTORY - 1 : PROGRAM_DIRECTORY);
    } else if (item == ITEM_DRIVES) {
        for (const char letter : marked_drives) {
            sets.push_back({.path = format("%c:\\*.*", letter)});
        }
    } else {
        // The path already ends in a backslash, so the pattern can follow directly; a row that
        // holds a notice must not get this far.
        sets.push_back({.path = upper_case(chosen.path + "*.*")});
    }
    const char destination = options.drive == 0 ? 'A' : 'B';
    for (backup_command& set : sets) {
        const char* const path = set.path.c_str();
        if (item == ITEM_DRIVES) {
            set.shown = format("BACKUP %s %c: /s", path, destination);
        } else if (item == ITEM_BOOKKEEPING) {
            const bool whole_tree = options.bookkeeping_data_only == 0;
            set.shown = format("BACKUP %s %c: %s", path, destination, whole_tree ? "/s" : "");
        } else {
            set.shown = format("BACKUP %s %c:", path, destination);
        }
        // The same words as a vector, which no shell reads.
        set.words = {set.path, format("%c:", destination)};
        // This test has to agree with the branches above, or the command shown would differ from
        // the one run. Drive C backed up to A: gives the words C:\*.*, A: and /s, where /s makes
        // BACKUP take subdirectories too.
        if (item == ITEM_DRIVES ||
            (item == ITEM_BOOKKEEPING && options.bookkeeping_data_only == 0)) {
            set.words.emplace_back("/s");
        }
    }
    return sets;
}

}  // namespace qv::backup
