/*
 * Collects the drives with their sizes and labels, and turns each into a line of fixed width.
 * scan_drives takes every letter the file system reports from C on, drops those whose space cannot
 * be read, and gets the label from label_of. drive_line later formats an entry, with size_text for
 * both size columns.
 */
#include "backup/drive_table.h"

#include <array>

#include "platform/base/code_page.h"

namespace qv::backup {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t MEGABYTE = 1'024'000;  // as the list has always counted
constexpr std::size_t LABEL_WIDTH = 11;

// A drive that is a link, as a mounted stick or share is, bears the name of what it leads to.
std::string label_of(const platform::file_system& files, char letter) {
    std::error_code error;
    const fs::path drive = platform::match_name(files.home(), std::string(1, to_lower(letter)));
    // With an error code nothing is thrown: a path that is missing or cannot be read counts as no
    // link.
    if (!fs::is_symlink(drive, error)) {
        return "No Label";
    }
    // A link that cannot be read gives an empty path and so "No Label". A target of
    // /media/my_usb_stick gives "MY_USB_STIC", cut to 11 characters.
    const std::string name = fs::read_symlink(drive, error).lexically_normal().filename();
    return name.empty() ? "No Label" : upper_case(name.substr(0, LABEL_WIDTH));
}

}  // namespace

std::vector<drive_entry> scan_drives(const platform::file_system& files) {
    std::vector<drive_entry> drives;
    for (const char letter : files.drives()) {
        if (letter < 'C') {
            continue;
        }
        const auto space = files.space(format("%c:\\", letter));
        if (!space) {
            continue;
        }
        drives.push_back({.letter = letter,
                          .label = label_of(files, letter),
                          .size_bytes = space->total_bytes,
                          .used_bytes = space->total_bytes - space->free_bytes,
                          .is_remote = space->is_remote});
    }
    return drives;
}

std::string size_text(std::int64_t bytes) {
    constexpr std::int64_t MOST_IN_FOUR_DIGITS = 9999;
    std::int64_t amount = bytes / MEGABYTE;
    for (const char unit : {'M', 'G', 'T'}) {
        // For 12,288,000,000 bytes the amount is 12000, too long for M, so it becomes 12 and
        // prints as "  12G". T takes whatever is left, capped at 9999, so the loop always returns.
        if (amount <= MOST_IN_FOUR_DIGITS || unit == 'T') {
            return format("%4lld%c", static_cast<long long>(std::min(amount, MOST_IN_FOUR_DIGITS)),
                          unit);
        }
        amount /= 1000;
    }
    return {};
}

std::string drive_line(const drive_entry& drive) {
    const char mark = drive.marked ? U'☻'_cp : ' ';
    // Comes to 48 characters, the width the list window fits its lines to. "Local " carries a
    // space to match "Remote".
    return format(" %c   %c:   %-12.12s  %s  %s    %s  ", mark, drive.letter, drive.label.c_str(),
                  size_text(drive.size_bytes).c_str(), size_text(drive.used_bytes).c_str(),
                  drive.is_remote ? "Remote" : "Local ");
}

}  // namespace qv::backup
