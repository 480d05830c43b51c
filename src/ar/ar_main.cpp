/*
 * Runs one session of the receivables program. The access level comes from the command line, then
 * the screens, the master file, the database and the info record must all be ready before the
 * first selection. From there selecting accounts and working through their list alternate until a
 * selection comes back empty.
 */
#include "ar/ar_main.h"

#include <algorithm>

#include "ar/list/account_list.h"
#include "ar/receivables.h"
#include "ar/selection/selection.h"
#include "office/settings.h"
#include "reclib/toolkit/attributes.h"

namespace qv::ar {
namespace {

constexpr int QUIT_CODE = 1;

// Gives nothing unless the first word is all digits and its value is 1 to 3: "2" is level 2, while
// "2x" and "-1" fail the digit test and "0" and "4" the range.
std::optional<office::access_rights> level_argument(const platform::arguments& words) {
    if (words.empty() || words[0].empty() ||
        !std::ranges::all_of(words[0], [](char c) { return is_digit(c); })) {
        return std::nullopt;
    }
    const int level = leading_int(words[0]);
    if (level < 1 || level > 3) {
        return std::nullopt;
    }
    return office::access_rights{level};
}

// The reminder texts must be there before anything is printed.
bool master_file_opens(receivables& app) {
    const std::string path = office::master_path(app.files.directories());
    const auto master = app.pc.files.open(path, platform::file_mode::read);
    // Opened only to learn whether it can be; nothing is read from it here.
    if (master) {
        return true;
    }
    app.print_at(22, 1, format("Error opening %s - %d", path.c_str(), master.error()),
                 reclib::ATTR_BRIGHT);
    app.print_at(23, 1, "Press any key to return to the Main Menu.", reclib::ATTR_TEXT);
    static_cast<void>(app.read_key());
    return false;
}

}  // namespace

int ar_main(platform::machine& pc, const platform::arguments& words) {
    const std::optional<office::access_rights> level = level_argument(words);
    // Built even without a valid level, since the message below is shown through it; level 1
    // stands in until the program returns.
    receivables app(pc, level.value_or(office::access_rights{1}));
    if (!level) {
        static_cast<void>(app.show_message("Can't figure out who's using me..."));
        return QUIT_CODE;
    }
    app.help.book = decltype(app.help.book)("QVHELP");
    if (!app.screens.init_screens(
            {reclib::SCREEN_AR_PAGE, reclib::SCREEN_AR_NOTES, reclib::SCREEN_AR_TRANSACTION})) {
        return QUIT_CODE;
    }
    app.clear_status_rows();
    // The order counts: evaluation stops at the first failure, so the database is not opened when
    // the master file is missing.
    if (!master_file_opens(app) || !app.open_db() || !app.read_info()) {
        return QUIT_CODE;
    }
    app.case_loaded = true;
    while (std::optional<account_selection> selection = select_accounts(app)) {
        run_account_list(app, *selection);
    }
    app.close_db();
    return QUIT_CODE;
}

}  // namespace qv::ar
