// An office's home for one test: an empty C:\QV that is gone again afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/file_system.h"

namespace qv::testing {

class temporary_home {
public:
    temporary_home();
    temporary_home(const temporary_home&) = delete;
    temporary_home& operator=(const temporary_home&) = delete;
    ~temporary_home();

    const std::filesystem::path& path() const { return files_.home(); }
    const platform::file_system& files() const { return files_; }

    // These take drive-letter paths, relative ones from C:\QV, and fail the test when they fail.
    std::string read(std::string_view path) const;
    // Makes the directories on the way as well.
    void write(std::string_view path, std::string_view contents) const;
    // An executable shell script.
    void write_script(std::string_view path, std::string_view commands) const;
    void remove(std::string_view path) const;

private:
    platform::file_system files_;
};

}  // namespace qv::testing
