#include "shell/menu/option_menu.h"

#include "shell/menu/menu_screen.h"
#include "shell/menu/option_file.h"

namespace qv::shell {
namespace {

static_assert(OPTION_GRID.size() == OPTIONS_PER_PAGE);

std::optional<option_table> load_option_file(winlib::desktop& ui, const std::string& name) {
    const platform::dos_result<std::string> contents = ui.pc.files.read_file(name);
    if (!contents) {
        ui.message_wait(format("Error opening %s - %d", name.c_str(), contents.error()));
        return std::nullopt;
    }
    return parse_option_file(*contents);
}

class option_pages {
public:
    option_pages(menu_shell& shell, const option_table& entries, std::string_view title)
        : shell_(shell), screen_(shell, OPTION_GRID), entries_(entries), title_(title) {}

    void run() {
        for (;;) {
            draw();
            const key_code key = screen_.menu_get_key();
            if (key == KEY_F3) {
                return;
            }
            if (key == KEY_ENTER) {
                run_entry(entry_at(screen_.highlighted()));
            } else if (key == KEY_F5) {
                shell_.run("INFO.EXE");
            } else if (key == KEY_PGUP || key == KEY_PGDN) {
                turn_to(page_ + (key == KEY_PGDN ? 1 : OPTION_PAGES - 1));
            } else if (key >= '1' && key < '1' + OPTION_PAGES) {
                turn_to(key - '1');
            } else {
                screen_.refuse();
            }
        }
    }

private:
    const option_entry& entry_at(int cell) const {
        return entries_[page_ * OPTIONS_PER_PAGE + cell];
    }

    void turn_to(int page) {
        page_ = page % OPTION_PAGES;
        screen_.highlight(0);
    }

    void draw() {
        std::vector<std::string_view> labels;
        for (int cell = 0; cell < OPTIONS_PER_PAGE; ++cell) {
            labels.emplace_back(entry_at(cell).label);
        }
        screen_.draw_header(title_, "PgUp:-Page  PgDn:+Page  F3:Main Menu  F5:INFO  F10:Stats");
        screen_.draw_cells(labels);
        shell_.ui.put_text(0, 55, format("Page: %d", page_ + 1), shell_.colours.bars);
    }

    void run_entry(const option_entry& entry) {
        if (is_installed(shell_.ui.pc, entry.command)) {
            screen_.draw_key_line("F3:Quit  F10:Repeat Last Find");
            shell_.run(entry.command);
        } else {
            shell_.ui.clear_message_area();
            screen_.refuse();
            shell_.ui.message_wait("This option has not been installed.");
        }
    }

    menu_shell& shell_;
    menu_screen screen_;
    const option_table& entries_;
    std::string_view title_;
    int page_ = 0;
};

}  // namespace

void option_menu(menu_shell& shell, const std::string& file_name, std::string_view title) {
    if (const std::optional<option_table> entries = load_option_file(shell.ui, file_name)) {
        option_pages(shell, *entries, title).run();
    } else {
        shell.ui.message_wait(format("Can't load %s file", upper_case(file_name).c_str()));
    }
}

}  // namespace qv::shell
