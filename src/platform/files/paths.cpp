/*
 * Cuts drive-letter and host paths into pieces and joins them, purely as text; nothing here looks
 * at a disk.
 */
#include "platform/files/paths.h"

#include <algorithm>

#include "platform/base/strings.h"

namespace qv::platform {
namespace {

bool has_drive_letter(std::string_view path) {
    return path.size() >= 2 && is_letter(path[0]) && path[1] == ':';
}

}  // namespace

path_parts split_path(std::string_view path) {
    const auto take = [&path](std::size_t count) {
        const std::string_view piece = path.substr(0, count);
        path.remove_prefix(piece.size());
        return std::string(piece);
    };
    path_parts parts;
    parts.drive = take(has_drive_letter(path) ? 2 : 0);
    // With no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the directory is empty.
    // Cutting it off first keeps a dot in a directory from starting the extension: C:\A.B\C gives
    // the name C and no extension.
    parts.directory = take(path.find_last_of("\\/") + 1);
    parts.name = take(path.rfind('.'));
    parts.extension = path;
    return parts;
}

bool is_host_path(std::string_view path) {
    return path.starts_with('/');
}

bool has_drive(std::string_view path) {
    return has_drive_letter(path) || is_host_path(path);
}

std::string join_path(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.ends_with('\\') && !path.ends_with('/')) {
        path += is_host_path(path) ? '/' : '\\';
    }
    return path.append(name);
}

std::string upper_case_path(std::string_view path) {
    return is_host_path(path) ? std::string(path) : upper_case(path);
}

}  // namespace qv::platform
