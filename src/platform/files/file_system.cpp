#include "platform/files/file_system.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/base/code_page.h"
#include "platform/base/strings.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OWNER_AND_GROUP = 0770;

constexpr std::array<std::uint32_t, 6> NETWORK_FILE_SYSTEMS = {NFS_SUPER_MAGIC,  SMB_SUPER_MAGIC,
                                                               SMB2_SUPER_MAGIC, CIFS_SUPER_MAGIC,
                                                               CEPH_SUPER_MAGIC, V9FS_MAGIC};

bool is_there(const fs::path& host_path) {
    return access(host_path.c_str(), F_OK) == 0;
}

dos_error outcome(int host_result) {
    return host_result == 0 ? DOS_OK : dos_error_for(errno);
}

// A name typed on one of our screens is code page 437; one from the host is UTF-8 already.
std::string host_name(std::string_view name) {
    return is_utf8(name) ? std::string(name) : to_utf8(name);
}

dos_error write_durably(const fs::path& host_path, std::string_view contents) {
    dos_result<file> target = file::open(host_path, file_mode::create_new);
    if (!target) {
        return target.error();
    }
    const dos_error error = target->write(contents);
    return error != DOS_OK ? error : target->sync();
}

}  // namespace

fs::path match_name(const fs::path& directory, std::string_view name) {
    fs::path lower = directory / lower_case(name);
    if (fs::path exact = directory / name; is_there(exact)) {
        return exact;
    }
    if (is_there(lower)) {
        return lower;
    }
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; entry != end;
         entry.increment(error)) {
        if (equal_ignoring_case(entry->path().filename().native(), name)) {
            return entry->path();
        }
    }
    return lower;
}

file_system::file_system(fs::path home) : home_(std::move(home)) {
    directories_[drive_] = locate(SUITE_DIRECTORY).names;
}

file_system::location file_system::locate(std::string_view path) const {
    location place{drive_, {}};
    if (is_host_path(path)) {
        place.drive = HOST_DRIVE;
    } else if (has_drive(path)) {
        place.drive = to_upper(path[0]);
        path.remove_prefix(2);
    } else if (on_host_ && !path.starts_with('\\')) {
        place.drive = HOST_DRIVE;
    }

    std::string rest(until_zero(path));
    std::ranges::replace(rest, '\\', '/');
    if (!rest.starts_with('/') && directories_.contains(place.drive)) {
        place.names = directories_.at(place.drive);
    }
    for (const std::string_view name : split(rest, '/')) {
        if (name == "..") {
            if (!place.names.empty()) {
                place.names.pop_back();
            }
        } else if (!name.empty() && name != ".") {
            place.names.emplace_back(name);
        }
    }
    return place;
}

fs::path file_system::host_path(std::string_view path) const {
    const location place = locate(path);
    fs::path result =
        place.drive == HOST_DRIVE ? fs::path("/") : match_name(home_, std::string(1, place.drive));
    for (const std::string& name : place.names) {
        // On the host a new name keeps its case; the suite's own files are still found in any.
        fs::path match = match_name(result, host_name(name));
        result = place.drive == HOST_DRIVE && !is_there(match) ? result / host_name(name) : match;
    }
    return result;
}

std::string file_system::full_path(std::string_view path) const {
    const location place = locate(path);
    const bool on_host = place.drive == HOST_DRIVE;
    const char separator = on_host ? '/' : '\\';
    std::string result = on_host ? "" : std::string{place.drive, ':'};
    for (const std::string& name : place.names) {
        result += separator + name;
    }
    if (place.names.empty()) {
        result += separator;
    }
    return upper_case_path(result);
}

dos_error file_system::change_drive(char letter) {
    if (drives().find(to_upper(letter)) == std::string::npos) {
        return DOS_INVALID_DRIVE;
    }
    drive_ = to_upper(letter);
    on_host_ = false;
    return DOS_OK;
}

dos_error file_system::change_directory(std::string_view path) {
    if (path.empty() || !is_directory(path)) {
        return DOS_PATH_NOT_FOUND;
    }
    location place = locate(path);
    on_host_ = place.drive == HOST_DRIVE;
    if (!on_host_) {
        drive_ = place.drive;
    }
    directories_[place.drive] = std::move(place.names);
    return DOS_OK;
}

bool file_system::exists(std::string_view path) const {
    return is_there(host_path(path));
}

bool file_system::is_directory(std::string_view path) const {
    std::error_code error;
    return fs::is_directory(host_path(path), error);
}

dos_result<std::vector<directory_entry>> file_system::list(std::string_view directory) const {
    std::vector<directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(host_path(directory), error), end; entry != end;
         entry.increment(error)) {
        std::error_code dangling;
        entries.push_back({.name = entry->path().filename(),
                           .is_directory = entry->is_directory(dangling),
                           .is_link = entry->is_symlink(dangling)});
    }
    if (error) {
        return error.value() == ENOENT ? DOS_PATH_NOT_FOUND : dos_error_for(error.value());
    }
    std::ranges::sort(entries, {}, &directory_entry::name);
    return entries;
}

dos_result<file> file_system::open(std::string_view path, file_mode mode) const {
    return file::open(host_path(path), mode);
}

dos_result<std::string> file_system::read_file(std::string_view path) const {
    const dos_result<file> source = open(path, file_mode::read);
    return source ? source->read_all() : source.error();
}

dos_error file_system::replace_file(std::string_view path, std::string_view contents) const {
    const fs::path target = host_path(path);
    if (access(target.c_str(), W_OK) != 0 && errno != ENOENT) {
        return dos_error_for(errno);
    }
    const fs::path draft = target.native() + format(".%08x.new", std::random_device()());
    dos_error error = write_durably(draft, contents);
    if (error == DOS_OK) {
        error = outcome(std::rename(draft.c_str(), target.c_str()));
    }
    if (error != DOS_OK) {
        unlink(draft.c_str());
        return error;
    }
    return sync_directory(target.parent_path());
}

dos_error file_system::make_directory(std::string_view path) const {
    const dos_error error = outcome(mkdir(host_path(path).c_str(), OWNER_AND_GROUP));
    return error == DOS_FILE_NOT_FOUND ? DOS_PATH_NOT_FOUND : error;
}

dos_error file_system::remove(std::string_view path) const {
    return outcome(std::remove(host_path(path).c_str()));
}

std::string file_system::drives() const {
    std::string letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (is_directory(std::string{letter, ':', '\\'})) {
            letters += letter;
        }
    }
    return letters;
}

dos_result<drive_space> file_system::space(std::string_view directory) const {
    struct statfs disk {};
    if (statfs(host_path(directory).c_str(), &disk) != 0) {
        return DOS_INVALID_DRIVE;
    }
    const auto type = static_cast<std::uint32_t>(disk.f_type);
    return drive_space{.total_bytes = static_cast<std::int64_t>(disk.f_blocks * disk.f_frsize),
                       .free_bytes = static_cast<std::int64_t>(disk.f_bavail * disk.f_frsize),
                       .is_remote = std::ranges::count(NETWORK_FILE_SYSTEMS, type) != 0};
}

}  // namespace qv::platform
