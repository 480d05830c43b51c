/*
 * Runs the settings editor: it loads the settings, asks for a password where one is needed, and
 * then shows page after page until the user leaves. info_editor keeps the loaded settings in
 * stored_ and works on the copy in edited_; new passwords wait in typed_ until the user turns to
 * another location or saves. Each round of run() builds a page, lets the user fill it in and acts
 * on the key that ended it.
 */
#include "companions/info/info_editor.h"

#include "companions/info/info_pages.h"
#include "companions/info/setting_rules.h"
#include "reclib/entry/run_screen.h"

namespace qv::companions {
namespace {

using namespace reclib;

constexpr std::string_view KEY_LINE =
    " F1:Save  F3:Quit  PgUp/PgDn:Page  F7:Next Location  F8:New Location ";
constexpr int ATTEMPTS = 3;

// True when the user knows the master password or that of level 1.
bool signs_on_at_level_one(record_program& app, const office::location_record& first) {
    const box window = {20, 10, 59, 11};
    const covered_screen behind(app, window);
    app.print_at(window.top, window.left + 6, "Enter the level-1 password:", ATTR_BRIGHT);
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        office::password_entry entry;
        while (!entry.is_complete()) {
            app.print_at(window.bottom, window.left + 15,
                         format("[%-8s]", repeated(entry.length(), '*').c_str()), ATTR_HINT);
            app.goto_rc(window.bottom, window.left + 16 + entry.length());
            entry.take(app.read_key());
        }
        const auto rights = office::rights_for_password(app.pc.files, app.files.directories(),
                                                        first, entry.value());
        // A password that gives another level does not count: it uses up one of the three attempts
        // like a wrong one.
        if (rights && rights->level == office::LEVEL_OWNER) {
            return true;
        }
        app.beep();
    }
    return false;
}

class info_editor {
public:
    explicit info_editor(record_program& app) : app_(app) {}

    int run() {
        if (const settings_error error = load_settings(app_.pc.files, app_.files, stored_)) {
            app_.show_message(*error);
            return 1;
        }
        if (office::needs_sign_on(stored_.locations.front()) &&
            !signs_on_at_level_one(app_, stored_.locations.front())) {
            app_.show_message("INFO needs the level-1 password.");
            return 1;
        }
        // From here on stored_ is what has_changes compares with, so the pages must be bound to
        // edited_ alone.
        edited_ = stored_;
        for (;;) {
            switch (run_page()) {
                case KEY_ENTER:  // out of the last field
                case KEY_PGDN: page_ = static_cast<page_number>((page_ + 1) % PAGE_COUNT); break;
                case KEY_PGUP:
                    // PAGE_COUNT is added first so that the first page leads to the last: 0 - 1
                    // would leave a negative remainder.
                    page_ = static_cast<page_number>((page_ + PAGE_COUNT - 1) % PAGE_COUNT);
                    break;
                case KEY_F7: turn_to_location((location_ + 1) % edited_.locations.size()); break;
                case KEY_F8: add_location(); break;
                case KEY_F1: save(); break;
                case KEY_F3:
                    if (may_leave()) {
                        return 0;
                    }
                    break;
                default: break;
            }
        }
    }

private:
    // Do not keep this reference across add_location, as a growing vector may move its elements.
    // run_page fetches it anew for every page.
    office::location_record& location() { return edited_.locations[location_]; }
    int user() const { return app_.files.directories().workstation(); }

    key_code run_page() {
        const bool master_is_set =
            office::has_master_password(app_.pc.files, app_.files.directories());
        const info_page page =
            build_page(page_, {app_, edited_, location(), typed_, user(), master_is_set});
        app_.draw_frame(format("INFO: %s", page.title.c_str()), "07.00");
        app_.draw_frame_caption(MESSAGE_ROW, 2, KEY_LINE);
        app_.print_at(0, 11, format("Page %d of %d", page_ + 1, PAGE_COUNT), ATTR_TITLE_BAR);
        if (page.decorate) {
            page.decorate();
        }
        // The firm's name comes first, unless a value at fault is to be mended.
        int first = 0;
        // start_in_ is matched by the bytes a field is bound to, so it needs the same edited_ that
        // save() examined.
        for (int index = 0; index < std::ssize(page.fields); ++index) {
            if (!start_in_.empty() && page.fields[index].data.is(start_in_)) {
                first = index;
            }
        }
        // Used once; otherwise each later page would look for the old fault again.
        start_in_ = {};
        return run_screen(app_, page.fields, {.first_field = first});
    }

    void turn_to_location(std::size_t index) {
        // Must come before the index changes, or the passwords typed for one location would go to
        // the next.
        typed_.apply_to(location());
        location_ = index;
    }

    void add_location() {
        edited_.locations.push_back(new_location(edited_));
        // location_ still means the old location here, so that one receives the passwords typed so
        // far, even though the list has already grown.
        turn_to_location(edited_.locations.size() - 1);
        page_ = PAGE_LOCATION;
    }

    void save() {
        // The checks below look at the locations, so the typed passwords have to be in them first.
        typed_.apply_to(location());
        for (std::size_t index = 0; index < edited_.locations.size(); ++index) {
            if (const std::optional<setting_fault> fault =
                    location_fault(edited_.locations[index])) {
                // Set directly and not by turn_to_location, since the typed location passwords
                // were applied above.
                location_ = index;
                page_ = PAGE_LOCATION;
                app_.show_message(fault->message);
                start_in_ = fault->member;
                return;
            }
        }
        for (const office::location_record& place : edited_.locations) {
            // Asks for each location that has such a password; any answer but yes gives up the
            // whole save.
            if (const std::optional<int> level = open_password(place)) {
                const answer wish = app_.ask_yes_no(
                    MESSAGE_ROW,
                    format("Location %d: password %d is blank, so Enter alone signs on. Save? "
                           "(Y/N) ",
                           place.number.value(), *level),
                    asking::default_no);
                app_.clear_row(MESSAGE_ROW);
                if (wish != answer::yes) {
                    return;
                }
            }
        }
        edited_ = as_stored(edited_);
        // The master password joins the settings just for this call and is wiped from both places
        // afterwards, whether the save succeeded or not.
        edited_.new_master_password = typed_.master;
        const settings_error error = save_settings(app_.pc.files, app_.files, edited_, stored_);
        edited_.new_master_password = typed_.master = {};
        if (error) {
            app_.show_message(*error);
        } else {
            app_.show_briefly(MESSAGE_ROW, "The settings are saved.", 1);
        }
    }

    // Typed passwords are not in edited_ yet, so they are asked about separately. Both sides go
    // through as_stored, so a difference that it evens out does not count as a change.
    bool has_changes() { return typed_.any() || differ(as_stored(edited_), as_stored(stored_)); }

    bool may_leave() {
        if (!has_changes()) {
            return true;
        }
        const answer wish = app_.ask_yes_no(MESSAGE_ROW, "Leave without saving the changes? (Y/N) ",
                                            asking::default_no);
        app_.clear_row(MESSAGE_ROW);
        return wish == answer::yes;
    }

    record_program& app_;
    office_settings stored_;
    office_settings edited_;
    typed_passwords typed_;
    std::size_t location_ = 0;
    page_number page_ = PAGE_LOCATION;
    const_byte_span start_in_;  // the member whose field the next page starts in
};

}  // namespace

int info_main(platform::machine& pc, const platform::arguments&) {
    record_program app(pc);
    return info_editor(app).run();
}

}  // namespace qv::companions
