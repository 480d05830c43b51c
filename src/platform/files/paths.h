// Drive-letter paths as text: C:\QV\INFO.000. Either slash separates; a path that starts with
// '/' is a path of the host and counts as having a drive.
#pragma once

#include <string>
#include <string_view>

namespace qv::platform {

// The four pieces make up the whole path again.
struct path_parts {
    std::string drive;      // "C:"
    std::string directory;  // "\QV\"
    std::string name;       // "INFO"
    std::string extension;  // ".000"

    std::string folder() const { return drive + directory; }
    std::string file_name() const { return name + extension; }
};

path_parts split_path(std::string_view path);

bool is_host_path(std::string_view path);
bool has_drive(std::string_view path);

// The directory and the name with one separator between them: a slash in a host path, else a
// backslash.
std::string join_path(std::string_view directory, std::string_view name);

// The path in capitals, as screens show it. A host path keeps its case, which matters there.
std::string upper_case_path(std::string_view path);

}  // namespace qv::platform
