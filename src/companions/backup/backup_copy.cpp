/*
 * Copies a directory, with its subdirectories if asked, into a new folder that bears an
 * "-incomplete" name until the end. run() makes the folder, takes a snapshot of the record files,
 * walks the tree with copy_directory() and renames the folder last. What cannot be read is counted
 * in missing_ and the walk goes on, while a failed write or Ctrl-C sets stopped_ and ends it.
 * Either one prevents the rename and gives the exit code for an incomplete backup. Host paths do
 * the work, and the "shown" strings carry the names the user reads.
 */
#include "companions/backup/backup_copy.h"

#include <algorithm>
#include <array>
#include <vector>

#include "companions/backup/backup_set.h"
#include "office/files/catalogue.h"
#include "platform/records/record_schema.h"
#include "platform/records/record_snapshot.h"

namespace qv::companions {
namespace {

namespace fs = std::filesystem;
using platform::dos_error;
using platform::DOS_OK;

constexpr int EXIT_INCOMPLETE = 1;
constexpr std::size_t COPY_CHUNK_BYTES = 1 << 20;
constexpr char INCOMPLETE[] = "-incomplete";

// What became of one file.
enum class arrival { arrived, missing, stop };

// An object serves one run: the counters and stopped_ are never reset, and the paths are filled in
// by make_folder().
class set_copy {
public:
    set_copy(platform::machine& pc, backup_set set) : pc_(pc), set_(std::move(set)) {}

    int run();

private:
    bool make_folder();
    // The record files that copy_directory() will come to, in the catalogue's order.
    std::vector<fs::path> record_files_below(const fs::path& from) const;
    void copy_directory(const fs::path& from, const fs::path& to, const std::string& shown);
    arrival copy_entry(const fs::path& from, const fs::path& to, const std::string& shown);
    arrival copy_plain_file(const fs::path& from, const fs::path& to, const std::string& shown);
    arrival copy_record_file(const fs::path& from, const fs::path& to, const std::string& shown);
    arrival write_failure(const std::string& shown, dos_error error);
    bool is_destination(const fs::path& directory) const;
    bool interrupted();
    void say(const std::string& words) {
        pc_.screen.print(words);
        pc_.refresh();
    }

    platform::machine& pc_;
    backup_set set_;
    // Host paths of the backup drive's root and of the "-incomplete" folder. is_destination()
    // compares against both, so they must be set before any directory is walked.
    fs::path destination_root_;
    fs::path folder_;
    std::string folder_name_;  // as the user reads it: A:\BACKUP-2026-12-29-1609
    platform::record_snapshot snapshot_;
    int copied_ = 0;
    // Counts files and also whole directories that could not be read; an unreadable directory adds
    // one, whatever it holds.
    int missing_ = 0;
    bool stopped_ = false;
};

bool set_copy::make_folder() {
    const std::string root = format("%c:\\", set_.destination);
    if (!pc_.files.is_directory(root)) {
        say(format("Drive %c: is not ready.\n", set_.destination));
        return false;
    }
    destination_root_ = pc_.files.host_path(root);
    const platform::local_time now = pc_.clock.now();
    const std::string dated = format("BACKUP-%04d-%02d-%02d-%02d%02d", now.year, now.month, now.day,
                                     now.hour, now.minute);
    // Two backups within the same minute get different folders: the first is
    // BACKUP-2026-12-29-1609, the next BACKUP-2026-12-29-1609-2. The finished name is tested here,
    // since making the "-incomplete" folder would not collide with it.
    for (int number = 1;; ++number) {
        folder_name_ = root + dated + (number == 1 ? "" : format("-%d", number));
        if (pc_.files.is_directory(folder_name_)) {
            continue;
        }
        // The folder takes its own name only once every file has arrived, so that a copy cut
        // short, by a failure or by a killed program, says so.
        const dos_error error = pc_.files.make_directory(folder_name_ + INCOMPLETE);
        if (error == DOS_OK) {
            folder_ = pc_.files.host_path(folder_name_ + INCOMPLETE);
            const dos_error synced = platform::sync_directory(destination_root_);
            // write_failure() always returns stop, so this is true only when the new folder's
            // entry in the root was synced.
            return synced == DOS_OK || write_failure(folder_name_, synced) != arrival::stop;
        }
        if (error != platform::DOS_FILE_EXISTS && error != platform::DOS_ACCESS_DENIED) {
            static_cast<void>(write_failure(folder_name_, error));
            return false;
        }
    }
}

// The single way a failure on the backup drive ends the run: it tells the user, sets stopped_ and
// returns stop, so that a caller can return its result directly. Callers without an arrival to
// return discard it.
arrival set_copy::write_failure(const std::string& shown, dos_error error) {
    if (error == platform::DOS_DISK_FULL) {
        say(format("The disk in drive %c: is full.\n", set_.destination));
    } else {
        say(format("Cannot write %s - DOS error %d.\n", shown.c_str(), error));
    }
    stopped_ = true;
    return arrival::stop;
}

// Asks the file system whether two paths are the same directory, so different spellings still
// match. Without this, a set that contains the backup drive would copy the new folder into itself.
// A path that cannot be examined counts as different.
bool set_copy::is_destination(const fs::path& directory) const {
    std::error_code error;
    return fs::equivalent(directory, folder_, error) ||
           fs::equivalent(directory, destination_root_, error);
}

// Ctrl-C ends the backup between two files; other keys are dropped.
bool set_copy::interrupted() {
    // peek() leaves the key waiting and read() removes it, so the loop empties the keyboard
    // buffer. The result is also true when an earlier write failure set stopped_.
    while (const std::optional<key_code> key = pc_.keyboard.peek()) {
        if (pc_.keyboard.read() == KEY_CTRL_C) {
            say("^C\nThe backup was stopped.\n");
            stopped_ = true;
        }
    }
    return stopped_;
}

// Where a file stands among the catalogue's; those it does not name come last.
std::size_t catalogue_rank(const fs::path& file) {
    const std::string name = upper_case(file.filename().native());
    const auto entry = std::ranges::find_if(office::record_file_catalogue, [&](const auto& known) {
        return upper_case(known.name) == name;
    });
    // An unknown name leaves entry at the end, so its rank is the catalogue's size, one more than
    // the last valid index.
    return static_cast<std::size_t>(entry - office::record_file_catalogue.begin());
}

std::vector<fs::path> set_copy::record_files_below(const fs::path& from) const {
    std::vector<fs::path> found;
    // A lambda cannot call itself by name, so it receives itself as the first argument.
    const auto walk = [&](const auto& self, const fs::path& directory) -> void {
        const auto entries = pc_.files.list(directory.native());
        if (!entries) {
            return;  // the copy tells of it
        }
        for (const platform::directory_entry& entry : *entries) {
            const fs::path path = directory / entry.name;
            if (!entry.is_directory) {
                // These tests for files and directories must agree with those in copy_directory();
                // otherwise the snapshot would hold other record files than the walk comes to.
                if (matches_pattern(entry.name, set_.pattern) && !is_left_out(entry.name) &&
                    platform::is_record_file(path)) {
                    found.push_back(path);
                }
            } else if (set_.subdirectories && !entry.is_link && !is_destination(path)) {
                self(self, path);
            }
        }
    };
    walk(walk, from);
    // Stable, so files of equal rank, such as all those the catalogue does not name, keep the
    // order in which the walk found them.
    std::ranges::stable_sort(found, {}, catalogue_rank);
    return found;
}

void set_copy::copy_directory(const fs::path& from, const fs::path& to, const std::string& shown) {
    const auto entries = pc_.files.list(from.native());
    if (!entries) {
        say(format("Cannot read %s - DOS error %d.\n", shown.c_str(), entries.error()));
        ++missing_;
        return;
    }
    // An empty directory is kept as well.
    std::error_code made;
    // Makes the levels above as well; the first call needs this, since only the folder itself
    // exists and the drive's directory below it does not.
    fs::create_directories(to, made);
    if (made) {
        static_cast<void>(write_failure(shown, platform::dos_error_for(made.value())));
        return;
    }
    for (const platform::directory_entry& entry : *entries) {
        if (interrupted()) {
            return;
        }
        const std::string entry_shown = platform::join_path(shown, upper_case(entry.name));
        if (!entry.is_directory) {
            // The order of the tests matters: copy_entry() comes last, so it runs only for files
            // that belong to the set.
            if (matches_pattern(entry.name, set_.pattern) && !is_left_out(entry.name) &&
                copy_entry(from / entry.name, to / entry.name, entry_shown) == arrival::stop) {
                return;
            }
        } else if (set_.subdirectories && !is_destination(from / entry.name)) {
            // Following a link could lead out of the set or round in a circle, so the user is told
            // of it instead. It does not count as missing.
            if (entry.is_link) {
                say(format("%s is a link, and was not followed.\n", entry_shown.c_str()));
            } else {
                copy_directory(from / entry.name, to / entry.name, entry_shown);
            }
        }
        // copy_directory() returns nothing, so stopped_ is how a stop deep in the tree reaches
        // each level above.
        if (stopped_) {
            return;
        }
    }
    // Syncing a file secures its contents; the directory that holds its name needs a sync of its
    // own, done once its entries are written.
    if (platform::sync_directory(to) != DOS_OK) {
        static_cast<void>(write_failure(shown, platform::DOS_GENERAL_FAILURE));
    }
}

arrival set_copy::copy_entry(const fs::path& from, const fs::path& to, const std::string& shown) {
    say(shown + '\n');
    // A file held by the snapshot is copied from it without being examined again. Others are
    // tested now, which covers a record file that appeared after the snapshot was taken.
    const bool is_record_file = snapshot_.holds(from) || platform::is_record_file(from);
    const arrival result =
        is_record_file ? copy_record_file(from, to, shown) : copy_plain_file(from, to, shown);
    if (result == arrival::arrived) {
        ++copied_;
    } else if (result == arrival::missing) {
        ++missing_;
    }
    return result;
}

// A failure to read costs only this file and returns missing; a failure to write ends the backup.
// A read that fails midway leaves a partial copy behind, but the missing count then keeps the
// folder's "-incomplete" name.
arrival set_copy::copy_plain_file(const fs::path& from, const fs::path& to,
                                  const std::string& shown) {
    const auto source = platform::file::open(from, platform::file_mode::read);
    if (!source) {
        say(format("Cannot read %s - DOS error %d.\n", shown.c_str(), source.error()));
        return arrival::missing;
    }
    // create_new refuses a name that already exists, so no file that has arrived is overwritten.
    auto target = platform::file::open(to, platform::file_mode::create_new);
    if (!target) {
        return write_failure(shown, target.error());
    }
    std::string chunk(COPY_CHUNK_BYTES, '\0');
    for (std::int64_t offset = 0;;) {
        // A read may return fewer bytes than the chunk holds, so the offset advances by the count
        // received and only that part is written. A count of zero marks the end of the file.
        const auto count = source->read_some_at(offset, std::as_writable_bytes(std::span(chunk)));
        if (!count) {
            say(format("Cannot read %s - DOS error %d.\n", shown.c_str(), count.error()));
            return arrival::missing;
        }
        if (*count == 0) {
            break;
        }
        if (const dos_error error = target->write(std::string_view(chunk).substr(0, *count));
            error != DOS_OK) {
            return write_failure(shown, error);
        }
        offset += static_cast<std::int64_t>(*count);
    }
    // The file counts as arrived only after its sync, because a full or failing disk may show
    // itself no earlier.
    const dos_error synced = target->sync();
    return synced == DOS_OK ? arrival::arrived : write_failure(shown, synced);
}

arrival set_copy::copy_record_file(const fs::path& from, const fs::path& to,
                                   const std::string& shown) {
    const btrv_status status = snapshot_.copy(from, to);
    if (status == BTRV_OK) {
        return arrival::arrived;
    }
    // A full disk would stop the following files too, so it ends the run; any other status costs
    // this one file.
    if (status == BTRV_DISK_FULL) {
        return write_failure(shown, platform::DOS_DISK_FULL);
    }
    say(format("Cannot copy the record file %s - status %d.\n", shown.c_str(), status));
    return arrival::missing;
}

int set_copy::run() {
    const std::string directory = pc_.files.full_path(set_.directory);
    if (!pc_.files.is_directory(directory)) {
        say(format("Cannot find %s.\n", directory.c_str()));
        return EXIT_INCOMPLETE;
    }
    if (!make_folder()) {
        return EXIT_INCOMPLETE;
    }
    const fs::path source = pc_.files.host_path(directory);
    // Below the folder the set keeps its drive and directories, in the host's own names.
    const fs::path drive_root = pc_.files.host_path(directory.substr(0, 3));
    // C:\QV goes to c/qv below the folder, and a host path such as /srv/data to host/srv/data. For
    // a whole drive the relative path is ".", which lexically_normal() removes further down.
    const fs::path below =
        platform::is_host_path(directory)
            ? fs::path("host") / fs::relative(source, "/")
            : fs::path(std::string(1, to_lower(directory[0]))) / fs::relative(source, drive_root);
    say(format("Backing up %s to %s\n", platform::join_path(directory, set_.pattern).c_str(),
               folder_name_.c_str()));
    // The set's record files are copied as they all stood at one moment.
    snapshot_.take(record_files_below(source));
    copy_directory(source, (folder_ / below).lexically_normal(), directory);

    if (!stopped_ && missing_ == 0) {
        std::error_code error;
        // Renaming is the last step, so the plain name appears only after every copy and sync
        // before it has succeeded.
        fs::rename(folder_, pc_.files.host_path(folder_name_), error);
        const dos_error renamed = error ? platform::dos_error_for(error.value())
                                        : platform::sync_directory(destination_root_);
        if (renamed != DOS_OK) {
            static_cast<void>(write_failure(folder_name_, renamed));
        }
    }
    // Tested again rather than in an else, because a failed rename has just set stopped_ through
    // write_failure().
    if (stopped_ || missing_ > 0) {
        say(format("%d files copied; the backup of %s is NOT complete.\n", copied_,
                   directory.c_str()));
        return EXIT_INCOMPLETE;
    }
    say(format("%d files copied to %s.\n", copied_, folder_name_.c_str()));
    return 0;
}

}  // namespace

int backup_main(platform::machine& pc, const platform::arguments& words) {
    const std::optional<backup_set> set = parse_backup_set(words);
    if (!set) {
        pc.screen.print("usage: BACKUP DRIVE:\\DIRECTORY\\PATTERN DRIVE: [/S]\n");
        return EXIT_INCOMPLETE;
    }
    return set_copy(pc, *set).run();
}

}  // namespace qv::companions
