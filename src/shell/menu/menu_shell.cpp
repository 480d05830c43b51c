#include "shell/menu/menu_shell.h"

#include "platform/program.h"

namespace qv::shell {
menu_shell::menu_shell(platform::machine& pc)
    : ui(pc), files(pc.records, office::data_directories(pc.variables, "\\QV")) {
    user_colour_set_ = read_user_colour_set(require_config());
    load_colour_set(user_colour_set_);
}

void menu_shell::read_settings() {
    if (office::config_record config; !read_config(config)) {
        stock_needed = config.stock_needed != 0;
        // A set tried with Ctrl-F5 stays until INFO gives the workstation another.
        if (const int number = read_user_colour_set(config); number != user_colour_set_) {
            load_colour_set(user_colour_set_ = number);
        }
    }
    if (const auto failure = read_info_area(ui.pc.files, files, info)) {
        fail(*failure);
    }
}

void menu_shell::load_colour_set(int number) {
    const office::config_record config = require_config();
    const std::span<const office::colour_set> sets =
        ui.column() == winlib::palette_column::colour_display
            ? std::span<const office::colour_set>(config.colour_sets)
            : config.monochrome_sets;
    colours = sets[number < std::ssize(sets) ? number : 0];
}

std::optional<office::settings_failure> menu_shell::read_config(
    office::config_record& config) const {
    return office::read_settings_file(ui.pc.files, config_path(files.directories()),
                                      writable_bytes_of(config));
}

office::config_record menu_shell::require_config() {
    office::config_record config;
    if (const auto failure = read_config(config)) {
        fail({office::settings_step::open, "configuration.", failure->code});
    }
    return config;
}

int menu_shell::read_user_colour_set(const office::config_record& config) const {
    const int user = files.directories().workstation();
    return user >= 0 && user < office::WORKSTATION_COUNT ? config.colour_set_numbers[user] : 0;
}

void menu_shell::fail(const office::settings_failure& failure) {
    constexpr const char* STEPS[] = {"Open", "Read", "Close"};
    ui.clear_screen();
    ui.pc.screen.print(
        format("Error #: %c%02d\n%s File Failure for %s\n", failure.in_record_file ? 'B' : 'D',
               failure.code, STEPS[static_cast<int>(failure.step)], failure.path.c_str()),
        ui.attribute_of(winlib::WHITE));
    throw platform::program_exit{1};
}

}  // namespace qv::shell
