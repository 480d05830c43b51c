// The installation that the running executable belongs to.
#pragma once

#include "platform/programs/installation.h"
#include "platform/terminal/host_terminal.h"

namespace qv::platform {

// The prefix of the installation or build tree: executables lie two folders below it.
std::filesystem::path installation_prefix();

inline constexpr std::string_view PROGRAMS_BELOW_PREFIX = "libexec/quarrow";
inline constexpr std::string_view DATA_BELOW_PREFIX = "share/quarrow";

class host_installation final : public installation {
public:
    host_installation(host_terminal& device, host_signals& signals)
        : device_(device), signals_(signals) {}

    std::filesystem::path data_directory() const override { return prefix_ / DATA_BELOW_PREFIX; }
    std::filesystem::path program_directory() const override {
        return prefix_ / PROGRAMS_BELOW_PREFIX;
    }
    std::optional<std::filesystem::path> find_program(std::string_view name) const override;
    child_result run(const process_request& request, bool of_the_suite) override;

private:
    child_result await(const host_process& child);

    host_terminal& device_;
    host_signals& signals_;
    std::filesystem::path prefix_ = installation_prefix();
};

}  // namespace qv::platform
