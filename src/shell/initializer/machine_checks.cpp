/*
 * Judges the clock, the memory and the disk space against fixed limits. Below a hard limit the
 * user gets an error notice and the program ends; between the hard and the recommended limit,
 * memory and disk space give a warning and the result marginal. The figures are taken apart from
 * the judging: check_memory gets them from its caller, and check_disk gets the list that
 * measure_drives builds.
 */
#include "shell/initializer/checks.h"
#include "shell/initializer/notices.h"

namespace qv::shell {
namespace {

using winlib::desktop;

constexpr std::int64_t KILOBYTE = 1024;
// The two limits measure different things, so the recommended one may be the smaller: the required
// figure is compared with total memory, the recommended one with what is free.
constexpr int REQUIRED_MEMORY_K = 448;
constexpr int RECOMMENDED_MEMORY_K = 300;
constexpr std::int64_t OWN_MEMORY = 60'000;  // free again once the initializer has ended

// Both are in bytes and hold for each measured drive by itself, not for their sum.
constexpr std::int64_t REQUIRED_SPACE = 50'000;
constexpr std::int64_t RECOMMENDED_SPACE = 500'000;

// Takes numbers from zero up. 1234567 gets commas at places 4 and then 1, and becomes 1,234,567.
std::string format_thousands(std::int64_t number) {
    std::string digits = std::to_string(number);
    // The size is signed, so a number of one or two digits starts below zero and the loop does not
    // run. 500 starts at 0 and gets no comma.
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) {
        digits.insert(place, 1, ',');
    }
    return digits;
}

measured_drive measure(const platform::file_system& files, const std::string& directory) {
    measured_drive drive{platform::is_host_path(directory) ? directory : directory.substr(0, 2),
                         {}};
    // The directory may be a link to another disk than its drive's.
    if (const auto space =
            files.space(files.is_directory(directory) ? directory : drive.name + '\\')) {
        drive.free_bytes = space->free_bytes;
    }
    return drive;
}

// Needs one or two drives in the list, which is as many as measure_drives returns.
[[noreturn]] void refuse_full_drives(desktop& ui, const std::vector<measured_drive>& low) {
    const bool both = low.size() > 1;
    const std::string names = both ? low[0].name + " and " + low[1].name : low[0].name;
    fatal_notice(
        ui, {13, 3, 66, 13}, "A10",
        {format("Your disk space on your data drive%s (%s) is", both ? "s" : "", names.c_str()),
         format("below the minimum space required (%s bytes)",
                format_thousands(REQUIRED_SPACE).c_str()),
         "by QUARROW.", "You can remedy this by removing unused files from",
         "your hard disk.  If you require assistancein this",
         "matter, please contact your technical support and", "report this error number."});
}

}  // namespace

check_result check_clock(desktop& ui) {
    // 1990 is still refused, and 1991 is the first year that passes.
    if (ui.pc.clock.now().year <= 1990) {
        fatal_notice(ui, {14, 3, 68, 11}, "D40",
                     {"  Clock error.  Your system clock has not been set or",
                      "is incorrect.  Please use the DOS commands DATE and",
                      "TIME to remedy this problem.  For more information on",
                      "these commands, please refer to your DOS operations", "manual."});
    }
    return check_result::passed;
}

check_result check_memory(desktop& ui, const platform::memory_figures& memory) {
    // The limit is 458,752 bytes, and a machine with exactly that much goes on.
    if (memory.total_bytes < REQUIRED_MEMORY_K * KILOBYTE) {
        fatal_notice(
            ui, {10, 3, 70, 12}, "D41",
            {format("Memory checking has determined this system has %03dK bytes",
                    static_cast<int>(memory.total_bytes / KILOBYTE)),
             format("of memory.  The minimum requirement is %03dK Bytes.  Please",
                    REQUIRED_MEMORY_K),
             "remedy the problem by adding memory to this system.  If you",
             "require assistance in this matter, please contact your",
             "technical support and, when you do so, be sure to", "report this error number."});
    }
    // The limit of 307,200 bytes is thus met from 247,200 free bytes. With 200,000 free, the sum
    // is 260,000 and the warning shows 253K.
    const std::int64_t available = memory.free_bytes + OWN_MEMORY;
    if (available >= RECOMMENDED_MEMORY_K * KILOBYTE) {
        return check_result::passed;
    }
    show_warning(ui, {9, 3, 70, 15},
                 {format("The available DOS memory, %03dK bytes, has been determined",
                         static_cast<int>(available / KILOBYTE)),
                  format("to be less than the minimum recommended amount (%03dK bytes).",
                         RECOMMENDED_MEMORY_K),
                  "Errors may occur when opening or closing windows due to the",
                  "shortage of available memory.", "",
                  "Possible remedies include adding more memory to your system,",
                  "adjusting paramaters in your QV.BAT and CONFIG.SYS files, or",
                  "removing memory resident programs."});
    return check_result::marginal;
}

std::vector<measured_drive> measure_drives(const platform::file_system& files,
                                           const office::data_directories& directories) {
    // QVREST comes first, so its figure is the one in the warning when both drives are low. The
    // directories are compared without regard to case, so that one directory spelt two ways is
    // measured once.
    std::vector<measured_drive> drives = {measure(files, directories[office::QVREST])};
    if (!equal_ignoring_case(directories[office::QVDATA], directories[office::QVREST])) {
        drives.push_back(measure(files, directories[office::QVDATA]));
    }
    return drives;
}

check_result check_disk(desktop& ui, const std::vector<measured_drive>& drives) {
    std::vector<measured_drive> low;
    for (const measured_drive& drive : drives) {
        // One drive that cannot be measured settles the result, even if another is low. No notice
        // is shown and the program goes on.
        if (!drive.free_bytes) {
            return check_result::failed;
        }
        if (*drive.free_bytes < RECOMMENDED_SPACE) {
            low.push_back(drive);
        }
    }
    if (low.empty()) {
        return check_result::passed;
    }
    // The list is not empty here, as min requires. Its figures are all present too: an empty one
    // would compare as less than any number and end the program. With 40,000 and 300,000 bytes
    // free, the smaller decides and both drives are named.
    if (std::ranges::min(low, {}, &measured_drive::free_bytes).free_bytes < REQUIRED_SPACE) {
        refuse_full_drives(ui, low);
    }
    show_warning(ui, {15, 3, 67, 12},
                 {format("Your disk space (%s bytes) is below the",
                         format_thousands(*low.front().free_bytes).c_str()),
                  format("minimum recommended (%s bytes) by QUARROW.",
                         format_thousands(RECOMMENDED_SPACE).c_str()),
                  "You can remedy this by removing unused files from",
                  "your hard disk.  If you require assistance in this",
                  "matter, please contact your technical support and", "mention this warning."});
    return check_result::marginal;
}

}  // namespace qv::shell
