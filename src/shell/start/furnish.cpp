#include "shell/start/furnish.h"

namespace qv::shell {
namespace {

namespace fs = std::filesystem;
using platform::DOS_OK;
using outcome = std::optional<furnish_failure>;

outcome failure(std::string_view verb, const fs::path& path, platform::dos_error error) {
    return furnish_failure{std::string(verb) + ' ' + path.native(), error};
}

outcome make_directory(const fs::path& path) {
    std::error_code error;
    create_directories(path, error);
    return error ? failure("make", path, platform::dos_error_for(error.value())) : std::nullopt;
}

outcome copy_whole(const platform::file_system& files, const fs::path& source,
                   const fs::path& target) {
    const platform::dos_result<std::string> contents = files.read_file(source.native());
    if (!contents) {
        return failure("read", source, contents.error());
    }
    const platform::dos_error error = files.replace_file(target.native(), *contents);
    return error != DOS_OK ? failure("write", target, error) : std::nullopt;
}

// A link counts even when it leads nowhere, as that of an unplugged backup drive does. An empty
// file does not: no office empties a shipped file on purpose, and a home furnished before the
// file had its contents would otherwise keep it empty for good.
bool is_taken(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = symlink_status(path, error);
    return exists(status) && !(is_regular_file(status) && file_size(path, error) == 0);
}

outcome copy_missing(const platform::file_system& files, const fs::path& from, const fs::path& to) {
    const auto entries = files.list(from.native());
    if (!entries) {
        return failure("read", from, entries.error());
    }
    for (const platform::directory_entry& entry : *entries) {
        const fs::path source = from / entry.name;
        const fs::path target = platform::match_name(to, entry.name);
        outcome failed;
        if (!is_taken(target)) {
            failed =
                entry.is_directory ? make_directory(target) : copy_whole(files, source, target);
        }
        if (!failed && entry.is_directory && files.is_directory(target.native())) {
            failed = copy_missing(files, source, target);
        }
        if (failed) {
            return failed;
        }
    }
    return std::nullopt;
}

}  // namespace

outcome furnish_home(const platform::file_system& files, const fs::path& shipped) {
    const outcome failed = make_directory(files.home());
    return failed ? failed : copy_missing(files, shipped, files.home());
}

}  // namespace qv::shell
