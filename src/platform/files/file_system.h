// The drives of one office as a program sees them. Each one-letter entry of the office's home
// is a drive; names match without regard to case, and new ones are made in lower case.
//
// The current drive and directory belong to this object, not to the process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_error.h"
#include "platform/files/file.h"
#include "platform/files/paths.h"

namespace qv::platform {

// The directory that the suite runs in.
inline constexpr std::string_view SUITE_DIRECTORY = "C:\\QV";

struct directory_entry {
    std::string name;
    bool is_directory = false;
    bool is_link = false;
};

struct drive_space {
    std::int64_t total_bytes = 0;
    std::int64_t free_bytes = 0;
    bool is_remote = false;
};

class file_system {
public:
    explicit file_system(std::filesystem::path home);

    const std::filesystem::path& home() const { return home_; }

    // Where a path leads on the host, whether or not anything is there. ".." stops at the
    // root of a drive.
    std::filesystem::path host_path(std::string_view path) const;
    // The path with its drive, from the root, without "." and "..".
    std::string full_path(std::string_view path) const;

    char current_drive() const { return drive_; }
    std::string current_directory() const { return full_path(""); }
    dos_error change_drive(char letter);
    // Makes the directory current, and its drive too.
    dos_error change_directory(std::string_view path);

    bool exists(std::string_view path) const;
    bool is_directory(std::string_view path) const;
    // Sorted by name.
    dos_result<std::vector<directory_entry>> list(std::string_view directory) const;

    dos_result<file> open(std::string_view path, file_mode mode) const;
    dos_result<std::string> read_file(std::string_view path) const;
    // Afterwards, and after any crash, the file has either all its new contents or all its old.
    dos_error replace_file(std::string_view path, std::string_view contents) const;
    dos_error make_directory(std::string_view path) const;
    // Removes a file or an empty directory.
    dos_error remove(std::string_view path) const;

    // The letters of the drives that are there, in order.
    std::string drives() const;
    // The figures of the disk that holds a directory.
    dos_result<drive_space> space(std::string_view directory) const;

private:
    // A path taken apart. The host's own tree counts as one more drive.
    struct location {
        char drive;
        std::vector<std::string> names;
    };
    static constexpr char HOST_DRIVE = '/';

    location locate(std::string_view path) const;

    std::filesystem::path home_;
    char drive_ = 'C';
    bool on_host_ = false;                                  // the current directory is a host path
    std::map<char, std::vector<std::string>> directories_;  // the current one of each drive
};

// The entry of a host directory with this name in any case; else the name in lower case.
std::filesystem::path match_name(const std::filesystem::path& directory, std::string_view name);

// Returns to the present drive and directory at the end of the scope.
class saved_directory {
public:
    explicit saved_directory(file_system& files) : files_(files), saved_(files) {}
    saved_directory(const saved_directory&) = delete;
    saved_directory& operator=(const saved_directory&) = delete;
    ~saved_directory() { files_ = std::move(saved_); }

private:
    file_system& files_;
    file_system saved_;
};

}  // namespace qv::platform
