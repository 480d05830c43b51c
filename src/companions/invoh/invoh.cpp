#include "companions/invoh/invoh.h"

#include <algorithm>

#include "office/records/inventory.h"
#include "winlib/backdrop.h"
#include "winlib/desktop.h"

namespace qv::companions {
namespace {

using namespace winlib;

constexpr box PAGE = {1, 4, 78, 19};
constexpr std::string_view HEADER =
    " Stk#  Short Name                  On Hand         Cost          Value";

void show_page(desktop& ui, const std::vector<std::string>& lines, int first) {
    for (int row = 0; row < PAGE.height(); ++row) {
        const auto index = static_cast<std::size_t>(first + row);
        ui.put_text(PAGE.top + row, PAGE.left,
                    fit(index < lines.size() ? lines[index] : "", PAGE.width()), CYAN);
    }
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
        lines.push_back(format(" %-4.4s  %-26.26s %8d %12.2f %14.2f", category.number.str().c_str(),
                               category.short_name.str().c_str(), category.on_hand.value(),
                               category.cost.value(), value));
    }
    lines.push_back(format(" %-4s  %-26s %8s %12s %14s", "", "", "", "", "--------------"));
    lines.push_back(format(" %-4s  %-26s %8s %12s %14.2f", "", "Total", "", "", total));
    return lines;
}

int invoh_main(platform::machine& pc, const platform::arguments&) {
    desktop ui(pc);
    const office::file_table files(pc.records, office::data_directories(pc.variables, "\\QV"));
    const std::vector<std::string> lines = on_hand_report(files);
    const platform::saved_screen behind = ui.save_screen();
    const auto hidden = ui.set_cursor_shape(cursor_shape::hidden);
    const box window = {PAGE.left, PAGE.top - 2, PAGE.right, PAGE.bottom};
    ui.open_window(window, frame_style::double_top_and_bottom, CYAN);
    ui.draw_title(window, frame_style::double_top_and_bottom, CYAN, 31, " On Hand Report ");
    ui.put_text(window.top, window.left, fit(HEADER, window.width()), WHITE);
    ui.put_text(window.top + 1, window.left, repeated(window.width(), '\xC4'), CYAN);
    draw_bar(ui, 21, "\x18\x19 PgUp PgDn Home End to page through the report     F3:Quit");
    const int last_first = std::max(0, static_cast<int>(lines.size()) - PAGE.height());
    int first = 0;
    for (;;) {
        show_page(ui, lines, first);
        const key_code key = ui.wait_keystroke([&] { return show_clock(ui, 2); });
        switch (key) {
            case KEY_UP: first = std::max(0, first - 1); break;
            case KEY_DOWN: first = std::min(last_first, first + 1); break;
            case KEY_PGUP: first = std::max(0, first - PAGE.height()); break;
            case KEY_PGDN: first = std::min(last_first, first + PAGE.height()); break;
            case KEY_HOME: first = 0; break;
            case KEY_END: first = last_first; break;
            case KEY_F3:
            case KEY_ESC:
            case KEY_ENTER: return lines.empty() ? 1 : 0;
            default: break;
        }
    }
}

}  // namespace qv::companions
