/*
 * Draws a window that lists the catalogue's record files in two columns, each with its number of
 * records, and waits for a key. f10info_main goes through the file ids in order and puts whatever
 * text record_count returns behind the name, so a file that is absent or cannot be read still gets
 * its line.
 */
#include "companions/f10info/record_counts.h"

#include "office/files/file_table.h"
#include "reclib/toolkit/console.h"

namespace qv::companions {
namespace {

using namespace reclib;

constexpr box WINDOW = {6, 3, 73, 19};
// Rounded up, so with an odd number of files the first column holds one more than the second.
constexpr int ROWS = (office::FILE_COUNT + 1) / 2;
constexpr int COLUMN_WIDTH = 34;
constexpr int ENTRY_WIDTH = 31;  // the name, dots and the count

// Its number of records, or why there is none to give.
std::string record_count(const office::file_table& files, office::file_id id) {
    office::btrv_file file = files.open(id, OPEN_READ_ONLY);
    // Asked first, so that an absent file shows a word and not an error number.
    if (file.status() == BTRV_FILE_NOT_FOUND) {
        return "missing";
    }
    platform::file_spec found;
    if (!file.is_open() || file.btrv_stat(found) != BTRV_OK) {
        return format("error %d", file.status());
    }
    return format("%u", found.header.record_count.value());
}

}  // namespace

int f10info_main(platform::machine& pc, const platform::arguments&) {
    console ui(pc);
    const office::file_table files(pc.records, office::data_directories(pc.variables));
    const covered_screen behind(ui, WINDOW);
    ui.print_at(WINDOW.top, WINDOW.left + 1, "Records in each file", ATTR_BRIGHT);
    for (int id = 0; id < office::FILE_COUNT; ++id) {
        const auto file = static_cast<office::file_id>(id);
        const std::string name = upper_case(office::record_file_catalogue[file].name);
        const std::string count = record_count(files, file);
        // The 2 stands for the blanks around the dots: a name of 5 and a count of 4 characters
        // leave 20 dots. A longer pair still gets one dot and runs past ENTRY_WIDTH.
        const int filler = ENTRY_WIDTH - 2 - static_cast<int>(name.size() + count.size());
        ui.print_at(WINDOW.top + 2 + id % ROWS, WINDOW.left + 1 + COLUMN_WIDTH * (id / ROWS),
                    name + ' ' + std::string(std::max(filler, 1), '.') + ' ' + count, ATTR_TEXT);
    }
    ui.print_at(WINDOW.bottom, WINDOW.left + 1, "Press any key to continue...", ATTR_HINT);
    ui.park_cursor();
    ui.read_key();
    return 0;
}

}  // namespace qv::companions
