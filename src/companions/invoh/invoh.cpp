#include "companions/invoh/invoh.h"

#include <optional>

#include "office/dates.h"
#include "office/money.h"
#include "office/records/inventory.h"
#include "winlib/desktop.h"

namespace qv::companions {
namespace {

using namespace winlib;

constexpr std::string_view HEADER =
    " Stk#  Short Name                  On Hand         Cost          Value";

// Workstations share the current directory, so each report lies in a directory of its own.
std::optional<std::string> make_report_directory(desktop& ui) {
    constexpr int TRIES = 1000;
    for (int number = 1; number < TRIES; ++number) {
        std::string name = format("INVOH%d.RUN", number);
        if (ui.pc.files.make_directory(name) == platform::DOS_OK) {
            return name;
        }
    }
    ui.message_wait("Error: No directory for the On Hand Report could be made.");
    return std::nullopt;
}

}  // namespace

std::vector<std::string> on_hand_report(const office::file_table& files) {
    office::record_file<office::category_record> categories =
        files.open<office::category_record>(OPEN_READ_ONLY);
    if (!categories.is_open()) {
        return {};
    }
    std::vector<std::string> lines;
    double total = 0;
    office::category_record category{};
    for (btrv_operation step = GET_FIRST;
         categories.btrv_get(step, office::CATEGORY_BY_NUMBER, category) == BTRV_OK;
         step = GET_NEXT) {
        const double value = static_cast<double>(category.on_hand) * category.cost;
        total += value;
        lines.push_back(format(" %-4.4s  %-26.26s %8d %s %s", category.number.str().c_str(),
                               category.short_name.str().c_str(), category.on_hand.value(),
                               office::amount_cell(category.cost.value(), 12).c_str(),
                               office::amount_cell(value, 14).c_str()));
    }
    lines.push_back(format(" %-4s  %-26s %8s %12s %14s", "", "", "", "", "--------------"));
    lines.push_back(format(" %-4s  %-26s %8s %12s %s", "", "Total", "", "",
                           office::amount_cell(total, 14).c_str()));
    return lines;
}

int invoh_main(platform::machine& pc, const platform::arguments&) {
    desktop ui(pc);
    const office::file_table files(pc.records, office::data_directories(pc.variables, "\\QV"));
    const std::vector<std::string> lines = on_hand_report(files);
    if (lines.empty()) {
        ui.message_wait("Error: The categories could not be read.");
        return 1;
    }
    const std::optional<std::string> directory = make_report_directory(ui);
    if (!directory) {
        return 1;
    }
    const office::packed_date today = office::date_of(pc.clock.now());
    std::string report = format(" On Hand Report  %02d/%02d/%04d\r\n\r\n%s\r\n", today.month,
                                today.day, today.year.value(), std::string(HEADER).c_str());
    for (const std::string& line : lines) {
        report += line + "\r\n";
    }
    const std::string path = *directory + "\\REPORT.TXT";
    int exit_code = 1;
    if (const platform::dos_error error = pc.files.replace_file(path, report);
        error != platform::DOS_OK) {
        ui.message_wait(format("Error: Could not write %s - %d", path.c_str(), error));
    } else if (const platform::child_result viewed = pc.children.run("PV", {path});
               !viewed.started()) {
        ui.message_wait(format("Error: PV could not be started - %d", viewed.error));
    } else {
        exit_code = 0;
    }
    static_cast<void>(pc.files.remove(path));
    static_cast<void>(pc.files.remove(*directory));
    return exit_code;
}

}  // namespace qv::companions
