#include "reclib/entry/run_screen.h"

#include "office/dates.h"
#include "office/texts.h"

namespace qv::reclib {
namespace {

// The field of the A/R page in which its list of transactions runs.
constexpr int AR_LIST_FIELD = 11;

constexpr platform::position PRENEED_MARK_PLACE = {1, 78};
constexpr platform::position PRENEED_LABEL_PLACE = {2, 61};
constexpr platform::position PRENEED_DATE_PLACE = {2, 71};
constexpr int PRENEED_LINE_LENGTH = 18;

std::optional<help_function> help_function_of(key_code key) {
    switch (key) {
        case KEY_F1:
        case KEY_CTRL_F1: return HELP_SAVE;
        case KEY_F2:
        case KEY_CTRL_F2: return HELP_FIND;
        case KEY_F3: return HELP_QUIT;
        case KEY_F7: return HELP_PAGE_MENU;
        case KEY_F8:
        case KEY_SHIFT_F8: return HELP_MODEL;
        case KEY_F9: return HELP_ACCOUNTS;
        case KEY_F12:
        case KEY_ALT_F2: return HELP_TODO;
        default: return std::nullopt;
    }
}

// One run of the engine over one table.
class entry {
public:
    entry(record_program& app, const field_table& fields, const screen_options& options)
        : app_(app), options_(options), slots_(app, fields), help_function_(app.help.function) {}

    key_code run();

private:
    field_slot& field() { return slots_[current_field_]; }
    field_visit visit(direction way) { return {app_, slots_, field(), way}; }
    bool is_skipped(int number) { return app_.case_loaded && slots_[number].is_key_field(); }

    void start();
    int first_field();
    void enter(int number);
    void stay() { enter(current_field_); }
    key_code next_key();
    void act_on(key_code key);
    void edit(key_code key);

    bool store();
    bool passes_check(direction way);
    void leave_forwards(key_code key);
    void leave_upwards();
    std::optional<int> tab_stop(int step);
    void tab(int step);
    void skip_filled_fields();

    void look_up(key_code key);
    void repeat();
    void take_facility();
    void take_help_answer();
    void interrupt(const std::function<void()>& window);
    void toggle_preneed();
    bool is_ignored(key_code key) const;

    record_program& app_;
    const screen_options& options_;
    field_slots slots_;
    le<std::int16_t> help_function_;  // windows opened from here change the block's
    int current_field_ = 0;
    std::optional<key_code> ending_key_;
};

key_code entry::run() {
    if (slots_.size() == 0) {
        return KEY_ENTER;
    }
    start();
    while (!ending_key_) {
        const key_code typed = next_key();
        if (is_ignored(typed)) {
            stay();
            continue;
        }
        if (const std::optional<help_function> function = help_function_of(typed)) {
            app_.set_help(NO_TOPIC, *function);
        }
        act_on(options_.on_key ? options_.on_key(visit(direction::lookup), typed) : typed);
    }
    return *ending_key_;
}

void entry::start() {
    slots_.load_all();
    app_.cursor_visible(true);
    if (options_.on_start) {
        options_.on_start(slots_);
    }
    enter(first_field());
}

int entry::first_field() {
    if (app_.current_screen == SCREEN_AR_PAGE && !options_.first_field &&
        slots_.size() > AR_LIST_FIELD) {
        return AR_LIST_FIELD;
    }
    for (int number = 0; number < slots_.size(); ++number) {
        const field_slot& slot = slots_[number];
        if (options_.first_field ? slot.table_index() == *options_.first_field
                                 : !slot.holds_value() && !slot.is_key_field()) {
            return number;
        }
    }
    return 0;
}

void entry::enter(int number) {
    current_field_ = number;
    slots_.bring_to_front(number);
    field().highlight_field(true);
    app_.help.function = help_function_;
}

key_code entry::next_key() {
    if (field().is_sub_screen()) {
        const field_def& def = field().def();
        if (const key_code key = def.data.screen()(def.help_line); key != NO_KEY) {
            return key;
        }
    }
    field().place_cursor();
    return app_.get_key(field().table_index());
}

void entry::act_on(key_code key) {
    switch (key) {
        case NO_KEY: return stay();
        case KEY_ENTER:
        case KEY_DOWN: return leave_forwards(key);
        case KEY_UP: return leave_upwards();
        case KEY_TAB: return tab(1);
        case KEY_SHIFT_TAB: return tab(-1);
        case KEY_F6: return skip_filled_fields();
        case KEY_F2:
        case KEY_CTRL_F2: return look_up(key);
        case KEY_F10: return repeat();
        case KEY_ESC: return take_facility();
        case KEY_HELP_DONE: return take_help_answer();
        case KEY_F12:
        case KEY_ALT_F2: return interrupt(app_.hooks.todo_screen);
        case KEY_ALT_P: return app_.current_screen == SCREEN_PAGE_1 ? toggle_preneed() : edit(key);
        case KEY_F9:
            if (options_.ar_notes_window) {
                return interrupt(options_.ar_notes_window);
            }
            break;
        case KEY_F1:
        case KEY_CTRL_F1:
        case KEY_FIND_NAME:
            if (!field().store_field()) {
                return stay();
            }
            break;
        case KEY_F3:
        case KEY_F7:
        case KEY_F8:
        case KEY_SHIFT_F8:
        case KEY_F11:
        case KEY_ALT_F1:
        case KEY_PGUP:
        case KEY_PGDN: break;
        default: return edit(key);
    }
    ending_key_ = key;
}

void entry::edit(key_code key) {
    if (field().is_sub_screen()) {
        return;
    }
    if (key == KEY_HOME) {
        field().clear();
    } else if (key == KEY_BACKSPACE || key == KEY_DEL) {
        field().erase();
    } else if (key == KEY_LEFT) {
        if (field().move_left()) {
            leave_upwards();
        }
    } else if (key == KEY_RIGHT) {
        if (field().move_right()) {
            leave_forwards(KEY_ENTER);
        }
    } else if (field().type(key)) {
        leave_forwards(key);
    }
}

// The first step of every move. After false the cursor is back in the field.
bool entry::store() {
    field().highlight_field(false);
    if (field().store_field()) {
        return true;
    }
    stay();
    return false;
}

// After false the cursor is where the procedure wants it.
bool entry::passes_check(direction way) {
    const field_proc& procedure = field().def().procedure;
    switch (procedure ? procedure(visit(way)) : field_result::accept) {
        case field_result::accept: return true;
        case field_result::stay: stay(); break;
        case field_result::entry_restart: start(); break;
    }
    return false;
}

void entry::leave_forwards(key_code key) {
    if (!store() || (key != KEY_DOWN && !passes_check(direction::forward))) {
        return;
    }
    int next = current_field_ + 1;
    if (next == slots_.size()) {
        ending_key_ = key;
        return;
    }
    while (next < slots_.size() && is_skipped(next)) {
        ++next;
    }
    enter(next < slots_.size() ? next : current_field_);
}

void entry::leave_upwards() {
    if (!store() || !passes_check(direction::up)) {
        return;
    }
    int previous = current_field_ - 1;
    while (previous >= 0 && is_skipped(previous)) {
        --previous;
    }
    enter(previous >= 0 ? previous : current_field_);
}

std::optional<int> entry::tab_stop(int step) {
    for (int distance = 1; distance < slots_.size(); ++distance) {
        const int number = (current_field_ + step * distance + slots_.size()) % slots_.size();
        if (slots_[number].mask().tab_stop && !is_skipped(number)) {
            return number;
        }
    }
    return std::nullopt;
}

void entry::tab(int step) {
    const std::optional<int> stop = tab_stop(step);
    if (!stop || !store()) {
        return;
    }
    if (step > 0 && field().mask().tab_checks) {
        current_field_ = *stop > 0 ? *stop - 1 : current_field_;
        if (!store() || !passes_check(direction::forward)) {
            return;
        }
    }
    enter(*stop);
}

void entry::skip_filled_fields() {
    if (!store()) {
        return;
    }
    int target = current_field_;
    for (int number = current_field_ + 1; number < slots_.size(); ++number) {
        if (!is_skipped(number)) {
            target = number;
            if (!slots_[number].holds_value()) {
                break;
            }
        }
    }
    enter(target);
}

void entry::look_up(key_code key) {
    const bool is_name_of_case =
        app_.current_screen == SCREEN_PAGE_1 && field().edits(app_.current_case.key.name);
    if (is_name_of_case) {
        act_on(KEY_FIND_NAME);
    } else if (field().mask().fill != FILL_LOOKUP) {
        ending_key_ = key;
    } else if (passes_check(direction::lookup)) {
        leave_forwards(KEY_DOWN);
    }
}

void entry::repeat() {
    int filled = 0;
    if (field().mask().format == FORMAT_DATE) {
        field().fill(office::date_to_text(app_.today()));
    } else if (options_.repeat_field) {
        filled = options_.repeat_field(visit(direction::lookup));
    } else {
        run_f10info(app_);
    }
    if (filled == 0) {
        stay();
    } else if (store()) {
        current_field_ = std::min(current_field_ + filled, slots_.size()) - 1;
        leave_forwards(KEY_ENTER);
    }
}

void entry::take_facility() {
    const auto& select_facility = app_.hooks.select_facility;
    const std::optional<int> index = select_facility ? select_facility() : std::nullopt;
    if (index && field().fill(format("%02d", *index + 1))) {
        leave_forwards(KEY_ENTER);
    } else {
        stay();
    }
}

void entry::take_help_answer() {
    if (!office::is_pick_topic(app_.help.topic) || office::is_blank(app_.help.answer)) {
        return;
    }
    if (field().fill(app_.help.answer.trimmed())) {
        leave_forwards(KEY_ENTER);
    } else {
        stay();
    }
}

void entry::interrupt(const std::function<void()>& window) {
    if (window) {
        window();
    }
    stay();
}

// A case arranged in advance keeps its preneed date from the date of death.
void entry::toggle_preneed() {
    office::case_record& arranged = app_.current_case;
    arranged.preneed_flag = arranged.preneed_flag == 0 ? 1 : 0;
    arranged.preneed_date =
        arranged.preneed_flag != 0 ? arranged.death_date : office::packed_date{};
    show_preneed_mark(app_, arranged);
    slots_.show(arranged.preneed_date, arranged.preneed_flag);
    stay();
}

// The A/R page has no lookups and no models.
bool entry::is_ignored(key_code key) const {
    const bool is_page_key =
        key == KEY_F2 || key == KEY_CTRL_F2 || key == KEY_F8 || key == KEY_SHIFT_F8;
    return is_page_key && app_.current_screen == SCREEN_AR_PAGE;
}

}  // namespace

key_code run_screen(record_program& app, const field_table& fields, const screen_options& options) {
    return entry(app, fields, options).run();
}

void show_fields(console& ui, const field_table& fields) {
    field_slots(ui, fields).load_all();
}

void show_preneed_mark(console& ui, const office::case_record& arranged) {
    if (arranged.preneed_flag != 0) {
        ui.print_at(PRENEED_MARK_PLACE.row, PRENEED_MARK_PLACE.column, "*", ATTR_TEXT);
        ui.print_at(PRENEED_LABEL_PLACE.row, PRENEED_LABEL_PLACE.column, "P/N Date: ", ATTR_TEXT);
        ui.print_at(PRENEED_DATE_PLACE.row, PRENEED_DATE_PLACE.column,
                    office::date_to_text(arranged.preneed_date), ATTR_BRIGHT);
    } else {
        ui.put_chars_attr(PRENEED_MARK_PLACE.row, PRENEED_MARK_PLACE.column, ' ', ATTR_TEXT);
        ui.put_chars_attr(PRENEED_LABEL_PLACE.row, PRENEED_LABEL_PLACE.column, ' ', ATTR_TEXT,
                          PRENEED_LINE_LENGTH);
    }
}

void run_f10info(console& ui) {
    if (!ui.pc.children.run("f10info").started()) {
        ui.show_message("Error executing F10INFO");
    }
}

}  // namespace qv::reclib
