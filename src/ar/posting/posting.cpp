/*
 * Gathers what the bookkeeping code needs to post one account and gives it a screen to talk
 * through. post_current_account loads the transactions of app.current_case, builds the ledger and
 * settings, and hands them with a screen_talk to post_account. It is reached quietly after an
 * accounting page, or through ask_post for each account in a list. The list run loads, locks and
 * copies each account itself before asking, and writes it back only when it was posted.
 */
#include "ar/posting/posting.h"

#include <optional>

#include "ar/bookkeeping/post_account.h"
#include "ar/list/account_page.h"
#include "ar/statements/statement_layout.h"
#include "office/texts.h"
#include "platform/program.h"
#include "reclib/accounts/ar_account.h"
#include "reclib/case_detail.h"
#include "reclib/toolkit/attributes.h"

namespace qv::ar {
namespace {

using namespace reclib;

constexpr box POSTING_WINDOW{17, 11, 63, 13};
constexpr box LIST_WINDOW{20, 10, 58, 13};

// What a posting says, on the status rows and in its window.
class screen_talk final : public bookkeeping::posting_talk {
public:
    explicit screen_talk(receivables& app) : app_(app) {}

    bool show_message(std::string_view message) override { return app_.show_message(message); }
    bool ask_about_line(std::string_view titles, std::string_view line,
                        std::string_view question) override {
        show_rows(titles, line);
        const answer given = app_.ask_yes_no(24, question, asking::strict);
        app_.clear_status_rows();
        return given == answer::yes;
    }
    void show_line(std::string_view titles, std::string_view line,
                   std::string_view statement) override {
        show_rows(titles, line);
        app_.print_row(24, statement);
        app_.get_key();
        app_.clear_status_rows();
    }
    void clear_status_rows() override { app_.clear_status_rows(); }
    void open_window() override {
        // The covered screen must be taken before the window is drawn, or the window itself would
        // be part of what is kept.
        behind_.emplace(app_);
        app_.draw_window(POSTING_WINDOW);
        app_.beep();
    }
    void close_window() override { behind_.reset(); }
    bool ask_in_window(int row, int column, std::string_view question) override {
        app_.print_at(row, column, question, ATTR_BRIGHT);
        // Puts the cursor on the question's last character, where a default answer stands, so that
        // echo_yes writes its Y over it.
        app_.goto_rc(row, column + static_cast<int>(question.size()) - 1);
        const bool yes = app_.ask_yes_no(asking::strict) == answer::yes;
        if (yes) {
            echo_yes();
        }
        return yes;
    }
    void write_in_window(int row, int blank_from, int width, int column,
                         std::string_view text) override {
        // The blanked stretch is given separately from the text's column, so a shorter text can
        // replace a longer one without leaving its ends behind.
        app_.put_chars_attr(row, blank_from, ' ', ATTR_TEXT, width);
        app_.print_at(row, column, text, ATTR_BRIGHT);
    }
    void echo_yes() override { app_.tty_putc('Y'); }
    bool wait(platform::milliseconds duration) override {
        // True means that a key cut the wait short. The key is taken out of the keyboard here,
        // otherwise it would answer the next question.
        if (app_.pc.keyboard.peek(duration)) {
            static_cast<void>(app_.read_key());
            return true;
        }
        return false;
    }
    void pause(std::string_view text) override {
        app_.print_row(22, text);
        app_.get_key();
    }

private:
    void show_rows(std::string_view titles, std::string_view line) {
        // Titles and line take rows 22 and 23, which leaves row 24 to the caller's question or
        // statement.
        app_.clear_status_rows();
        app_.print_at(22, 1, titles, ATTR_BRIGHT);
        app_.print_at(23, 1, line, ATTR_TEXT);
    }

    receivables& app_;
    // Holds a value just while the posting's window is open; resetting it takes the window away.
    std::optional<covered_screen> behind_;
};

bool has_company(const receivables& app) {
    return !office::is_blank(app.info.location.company_id);
}

// 1 when the account in hand was posted, 0 when it was not, -1 when the run is to stop.
int ask_post(receivables& app) {
    const std::string name(trim_right(app.current_case.key.name.view()));
    app.print_at(11, 21, centered(name, 39), ATTR_TEXT);
    app.print_at(12, 22, "Post unposted transactions? (Y/N) N", ATTR_BRIGHT);
    // The question is 35 characters long, so column 56 is its final N, which the echoed answer
    // overwrites.
    app.goto_rc(12, 22 + 34);
    const key_code key = app.get_key();
    if (key == KEY_F3) {
        return -1;
    }
    // Any key but Y and F3 counts as no, so Enter accepts the N on the screen.
    if (key != 'Y' && key != 'y') {
        app.tty_putc('N');
        app.wait_seconds(0.5);
        return 0;
    }
    // An account that could not be posted gives 0 just like a refusal: it keeps its unposted flag
    // and the run goes on.
    return post_current_account(app, true) ? 1 : 0;
}

}  // namespace

bool posts_after_page(const receivables& app) {
    // Tests the lowest bit of the level: 3 & 1 is 1 and passes, 2 & 1 is 0 and does not.
    return (app.access_level.level & 1) != 0 && has_company(app);
}

bool post_current_account(receivables& app, bool quiet) {
    // Where the caller's question left the cursor, for the posting's echo of its answer.
    const platform::position answered_at = app.pc.screen.cursor();
    ar_account account(app);
    // Zero or a negative result both mean that there is nothing to post, and the bookkeeping code
    // is not called.
    if (account.ar_load_transactions(false) <= 0) {
        return false;
    }
    // The load may have moved the cursor, and echo_yes writes wherever the cursor is.
    app.goto_rc(answered_at.row, answered_at.column);
    // The ledger is built on the account's own file and takes the line positions in their loaded
    // order, so account has to live until post_account returns.
    bookkeeping::posting_ledger ledger{account.file, {}};
    for (const auto& line : account.lines) {
        ledger.positions.push_back(line.position);
    }
    // QVTEST: the office is testing its link to the bookkeeping program.
    const bookkeeping::posting_settings settings{
        app.info.location, std::string(app.info.user.bookkeeping_command.view()), app.today(),
        app.pc.variables.get("QVTEST") ? &app.pc.files : nullptr};
    screen_talk talk(app);
    bookkeeping::host_disk disk(app.pc.files);
    return bookkeeping::post_account(
        quiet ? bookkeeping::posting_mode::quiet : bookkeeping::posting_mode::interactive,
        app.current_case, app.case_detail, ledger, settings, disk, talk);
}

void post_listed_accounts(receivables& app, std::span<const record_position> positions) {
    const covered_screen behind(app);
    app.draw_window(LIST_WINDOW);
    for (const record_position position : positions) {
        office::case_record account{};
        if (app.case_file.btrv_get_direct(position, account, app.selection_key) != BTRV_OK) {
            static_cast<void>(app.show_file_error("error finding record in", app.case_file));
            continue;
        }
        // A status outside these four ends the run for all positions that follow, while the other
        // checks pass over just the one account.
        if (std::string_view("RSBT").find(account.status) == std::string_view::npos ||
            account.status == 0) {
            break;
        }
        // Tested on the unlocked read, so accounts with nothing to post are passed over without
        // taking a lock.
        if (account.unposted_flag == 0) {
            continue;
        }
        if (app.case_file.btrv_get(GET_EQUAL + NO_WAIT_LOCK, office::CASE_BY_NAME, account.key,
                                   account) != BTRV_OK) {
            static_cast<void>(app.show_message(
                format("%s is being viewed by another workstation; it is not posted this time.",
                       case_name_first_last(account).c_str())));
            continue;
        }
        // The case must be in hand before its detail and location are loaded, and all three before
        // ask_post, because the posting takes them from app.
        app.current_case = account;
        if (!ensure_case_detail(app) || !app.load_location(account.location - 1)) {
            continue;
        }
        app.clear_window(LIST_WINDOW);
        // Copied before the question, since a posting may change both records and write_back_case
        // needs them as they were.
        const office::case_record before = app.current_case;
        const office::case_detail_record detail_before = app.case_detail;
        const int posted = ask_post(app);
        if (posted < 0) {
            break;
        }
        if (posted > 0) {
            // The copy still has the old flag, so this change alone makes write_back_case store
            // the case.
            app.current_case.unposted_flag = 0;
            write_back_case(app, before, detail_before);
        }
    }
    // The loop is left only by its end or by break, so the lock of the last account is given up
    // here in either case.
    app.release_record_locks();
}

}  // namespace qv::ar
