/*
 * Lists the survivors of one case and lets the user add, change, delete and reorder them. The list
 * in memory holds each record with its file position; changes read the record again by that
 * position before writing, and the ledger window turns list indexes into screen rows. Key presses
 * go through run(), whose actions return false after a file error, which ends the page. Adding and
 * changing share one entry window, and names with a maiden part also have their companion records
 * kept in step. A reorder is written as one unit of work.
 */
#include "case/survivors/survivor_page.h"

#include <algorithm>
#include <functional>

#include "case/help_topics.h"
#include "case/survivors/survivor_file.h"
#include "office/files/catalogue.h"
#include "office/files/unit_of_work.h"
#include "office/names.h"
#include "office/texts.h"
#include "reclib/entry/field_slots.h"
#include "reclib/entry/run_screen.h"
#include "reclib/ledger/ledger_window.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

// Rows 4 to 20 hold the list (4 + 17 - 1 = 20), so a full list of 49 has to scroll.
constexpr ledger_shape LIST_SHAPE = {.first_row = 4, .lines = 17, .page_step = 17};
constexpr box SURVIVOR_WINDOW = {22, 6, 58, 16};
constexpr char LINE_MARK = '\x10';
// Put back in column 0 after LINE_MARK has stood there on the frame.
constexpr char FRAME_LINE = '\xBA';

constexpr std::string_view INSERT_HINT =
    " Press INS to add a survivor; DEL to delete one; Shift-\x18/Shift-\x19 moves them.";
constexpr std::string_view REPEAT_HINT =
    "  Press F10:REPEAT to copy Surname, Address and City from previous survivor.";

// The widths add up to the 78 columns that highlight() covers: 35 + 1 + 30 + 1 for name and city,
// then 11 for the codes. The precision in %.2s stops the read after two characters, so the
// relationship needs no terminating null.
std::string survivor_line(const survivor_record& survivor) {
    return fit(survivor.name.raw(), 35) + " " + fit(survivor.address.city_line.raw(), 30) + " " +
           format("%.2s %c %c %c%c %c", survivor.relationship.raw().data(), survivor.deceased_mark,
                  survivor.obituary_mark, survivor.title_code, survivor.suffix_code,
                  survivor.mailing_mark);
}

// Accepts any code and only shows its meaning. The 22 columns are blanked first, or a shorter text
// would leave the end of the longer one before it.
field_result check_relationship(case_program& app, const survivor_record& survivor) {
    app.put_chars_attr(15, 36, ' ', ATTR_TEXT, 22);
    app.print_at(15, 36, relationship_text(survivor.relationship.raw()), ATTR_TEXT);
    return field_result::accept;
}

field_result check_title(case_program& app, const survivor_record& survivor) {
    app.put_chars_attr(12, 35, ' ', ATTR_TEXT, 10);
    app.print_at(12, 35, title_text(survivor.title_code), ATTR_TEXT);
    return field_result::accept;
}

field_result check_suffix(case_program& app, const survivor_record& survivor) {
    app.put_chars_attr(13, 35, ' ', ATTR_TEXT, 4);
    app.print_at(13, 35, suffix_text(survivor.suffix_code), ATTR_TEXT);
    return field_result::accept;
}

// The page, over the list of one case's survivors.
class survivor_page {
public:
    survivor_page(case_program& app, survivor_file& file)
        : app_(app), file_(file), owner_(app.dependents_key()), window_(LIST_SHAPE) {}

    key_code run(std::string_view hint);

private:
    int count() const { return static_cast<int>(listed_.size()); }
    int current() const { return window_.current(); }
    // The index that stands on the window's last row.
    int last_row_index() const { return window_.top() + window_.lines() - 1; }

    void reload();
    void draw_lines();
    void draw_hints(std::string_view hint);
    void highlight(bool on);
    void move_to(int index);

    // These four return false only after a file error, and run() then leaves the page. A refusal,
    // a cancelled entry or a move past either end returns true.
    bool insert();
    bool modify();
    bool remove();
    bool move(int step);
    // Stores the order of the list after the current survivor has moved by `step`: the two that
    // changed places each go one number the other's way. Where their numbers are not next to each
    // other (a delete has left a gap, or an insert a number twice), that would not give the order
    // shown, and the list is numbered afresh instead. False after a message.
    bool store_order(int step);
    // Gives the survivor at `index` that number; false after a message.
    bool store_sequence(int index, int sequence, const std::function<std::string()>& read_failure);
    // The survivor at that index of the list, or the one being added after the last.
    bool edit(survivor_record& survivor, int index, std::string_view caption);
    // F10 copies from the survivor listed above the one at `index`.
    int repeat_previous(const field_visit& visit, const survivor_record& survivor, int index);

    case_program& app_;
    survivor_file& file_;
    // The key the list is read under. insert() takes it afresh, so that the new record and the
    // reload after it use the same key.
    case_key owner_;
    // In the order shown, without companions. The positions lead back to the stored records, so an
    // index is good only until the next reload.
    std::vector<positioned<survivor_record>> listed_;
    ledger_window window_;
    // Keeps the count message to the first load that finds any survivors; the reloads after an
    // insert or a delete stay quiet.
    bool announced_ = false;
};

// After a read error the page goes on with the survivors found so far. The window must learn the
// new count before anything is drawn or selected.
void survivor_page::reload() {
    if (list_survivors(file_, owner_, listed_) != BTRV_OK) {
        app_.show_message(format("Error finding records - %d", file_.status()));
    }
    if (count() > MAX_LISTED_SURVIVORS) {
        listed_.resize(MAX_LISTED_SURVIVORS);
    }
    window_.set_count(count());
    if (count() > 0 && !announced_) {
        app_.show_briefly(LAST_ROW, format("Found %d survivors...", count()), 0.25);
        announced_ = true;
    }
}

// Clears columns 1 to 78 only, which leaves the frame in column 0 standing.
void survivor_page::draw_lines() {
    app_.clear_window({1, LIST_SHAPE.first_row, 78, LIST_SHAPE.first_row + LIST_SHAPE.lines - 1});
    for (int index = window_.top(); index < count() && window_.shows(index); ++index) {
        app_.print_at(window_.row_of(index), 1, survivor_line(listed_[index].record), ATTR_TEXT);
    }
}

void survivor_page::draw_hints(std::string_view hint) {
    app_.print_row(MESSAGE_ROW, hint, ATTR_HINT);
    app_.print_row(PROMPT_ROW, INSERT_HINT, ATTR_HINT);
    app_.print_row(LAST_ROW, REPEAT_HINT, ATTR_HINT);
}

void survivor_page::highlight(bool on) {
    if (window_.on_line(current())) {
        app_.highlight(window_.row_of(current()), 1, 78, on);
    }
}

// The highlight comes off before select() changes the current index, since highlight() works on
// whichever line is current. Callers may pass an index outside the list, such as -1 from Ctrl-End
// on an empty one, and leave it to select().
void survivor_page::move_to(int index) {
    highlight(false);
    if (window_.select(index)) {
        draw_lines();
    }
    highlight(true);
}

key_code survivor_page::run(std::string_view hint) {
    reload();
    draw_lines();
    draw_hints(hint);
    for (;;) {
        highlight(true);
        app_.park_cursor();
        const key_code key = app_.get_key();
        bool went_on = true;
        switch (key) {
            case KEY_UP: move_to(current() - 1); break;
            case KEY_DOWN: move_to(current() + 1); break;
            case KEY_TAB:
                // The first Tab goes to the last row, the next one a window further: with the top
                // at 0, index 3 goes to 16 and then to 33. Shift-Tab does the same upwards from
                // the top row.
                move_to(current() == last_row_index() ? current() + window_.lines()
                                                      : last_row_index());
                break;
            case KEY_SHIFT_TAB:
                move_to(current() == window_.top() ? current() - window_.lines() : window_.top());
                break;
            case KEY_CTRL_HOME: move_to(0); break;
            case KEY_CTRL_END: move_to(count() - 1); break;
            case KEY_INS: went_on = insert(); break;
            // The count is tested first because remove() and modify() index the list without
            // checking; on an empty list the key does nothing.
            case KEY_DEL: went_on = count() == 0 || remove(); break;
            case KEY_ENTER:
            case KEY_F2: went_on = count() == 0 || modify(); break;
            // With Num Lock off, Shift and a keypad arrow arrive as the digits 8 and 2, so these
            // count as the shifted arrows.
            case '8':
            case KEY_SHIFT_UP: went_on = move(-1); break;
            case '2':
            case KEY_SHIFT_DOWN: went_on = move(1); break;
            case KEY_F1:
            case KEY_F3:
            case KEY_F6:
            case KEY_F7:
            case KEY_F9:
            case KEY_PGUP:
            case KEY_PGDN: return key;
            default: break;
        }
        if (!went_on) {
            return key;
        }
        // The actions clear the prompt rows or write over them, so the hints are drawn again after
        // every key.
        draw_hints(hint);
    }
}

bool survivor_page::insert() {
    if (count() >= MAX_LISTED_SURVIVORS) {
        app_.refuse(PROMPT_ROW, "Sorry, can't add any more survivors...", 1.0);
        return true;
    }
    if (is_blank(app_.current_case.key.name)) {
        app_.show_message("Can't add survivor without a name for this case.");
        return true;
    }
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    highlight(false);
    owner_ = app_.dependents_key();
    // The number comes from the count, not from the highest number in use. With 1, 2 and 4 left
    // after a delete, the new survivor is also given 4; store_order() sorts that out at the next
    // move.
    survivor_record survivor = new_survivor(app_.current_case, count() + 1);
    // new_survivor() has filled in the case's own key. The list is read under dependents_key(), so
    // the record must carry that one to show up in it.
    survivor.owner = owner_;
    if (window_.show_free_place()) {
        draw_lines();
    }
    bool saved = false;
    {
        // The inner block ends the cover before the list is redrawn below.
        const covered_screen covered(app_);
        app_.put_chars_attr(window_.row_of(count()), 0, LINE_MARK, ATTR_BRIGHT);
        saved = edit(survivor, count(), "Insert a Survivor Record");
        if (saved) {
            // On failure no companion has been tried, so file_.status() is still that of the
            // survivor's insert.
            if (insert_survivor(file_, survivor, app_.reporter()) != BTRV_OK) {
                app_.show_message(format("Error retrieving SURVIVOR record %d - %d", count() + 1,
                                         file_.status()));
                reload();
                draw_lines();
                return false;
            }
            app_.note_filed(dependent::survivors);
        }
    }
    if (saved) {
        reload();
        draw_lines();
        move_to(count() - 1);
    } else {
        // Nothing was added: this selects the old line again and brings back the highlight taken
        // off before the entry window opened.
        move_to(current());
    }
    return true;
}

bool survivor_page::modify() {
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    const positioned<survivor_record>& chosen = listed_[current()];
    // The entry starts from the stored record, not from the copy in the list, which may be older.
    survivor_record survivor;
    if (file_.btrv_get_direct(chosen.position, survivor) != BTRV_OK) {
        app_.show_message(
            format("Error retrieving SURVIVOR record %d - %d", current() + 1, file_.status()));
        return false;
    }
    const survivor_record before = survivor;
    // Each saved change also brings the survivor's date of death into line with the case. It is
    // set after the copy in `before` was taken.
    survivor.death_date = app_.current_case.death_date;
    {
        const covered_screen covered(app_);
        app_.put_chars_attr(window_.row_of(current()), 0, LINE_MARK, ATTR_BRIGHT);
        if (!edit(survivor, current(), "Modify a Survivor Record")) {
            return true;
        }
    }
    // An update writes to the file's current record, so the survivor is read again by position
    // just before it. The read goes into the list's copy to keep the edited record intact.
    if (file_.btrv_get_direct(chosen.position, listed_[current()].record) != BTRV_OK ||
        file_.btrv_update(survivor) != BTRV_OK) {
        app_.show_message(
            format("Error updating SURVIVOR record %d - %d", current() + 1, file_.status()));
        return false;
    }
    // The companion's key is built from the name, so a new name needs a new companion. The old one
    // is looked up with `before`, because the edited name no longer leads to it.
    if (survivor.name != before.name) {
        if (has_maiden_name(before)) {
            delete_maiden_companions(file_, before, app_.reporter());
        }
        if (has_maiden_name(survivor)) {
            insert_maiden_companion(file_, survivor, app_.reporter());
        }
    }
    listed_[current()].record = survivor;
    app_.print_at(window_.row_of(current()), 1, survivor_line(survivor), ATTR_TEXT);
    return true;
}

bool survivor_page::remove() {
    app_.clear_row(PROMPT_ROW);
    app_.clear_row(LAST_ROW);
    const int row = window_.row_of(current());
    app_.put_chars_attr(row, 0, LINE_MARK, ATTR_BRIGHT);
    const answer given = app_.ask_yes_no(
        PROMPT_ROW, "Are you sure you want to delete this survivor? (Y/N) ", asking::default_no);
    app_.put_chars_attr(row, 0, FRAME_LINE, ATTR_FRAME);
    if (given == answer::yes) {
        survivor_record survivor;
        // The read makes this record the current one for btrv_delete() and also supplies the name
        // and relationship by which its companion is found.
        if (file_.btrv_get_direct(listed_[current()].position, survivor) != BTRV_OK ||
            file_.btrv_delete() != BTRV_OK) {
            app_.show_message(
                format("Error retrieving SURVIVOR record %d - %d", current() + 1, file_.status()));
            return false;
        }
        if (has_maiden_name(survivor)) {
            delete_maiden_companions(file_, survivor, app_.reporter());
        }
        highlight(false);
        // The remaining survivors keep their numbers, so deleting the second of 1, 2, 3 leaves 1
        // and 3. The reload closes the gap on the screen only.
        reload();
        draw_lines();
        app_.print_row(LAST_ROW, "DELETED!");
    } else {
        app_.print_row(LAST_ROW, "NOT DELETED!");
    }
    app_.wait_seconds(1.0);
    return true;
}

bool survivor_page::move(int step) {
    const int other = current() + step;
    if (other < 0 || other >= count()) {
        return true;
    }
    // The swap in memory comes first because store_order() reads the new order from the list. If
    // storing fails, the page ends, so the swapped list is not used again.
    std::swap(listed_[current()], listed_[other]);
    if (!store_order(step)) {
        return false;
    }
    draw_lines();
    move_to(other);
    return true;
}

// Reads the record afresh so that only its number changes, and updates the list's copy once the
// file has accepted it. The read message comes as a function because it quotes file_.status(),
// which must be taken after the failure.
bool survivor_page::store_sequence(int index, int sequence,
                                   const std::function<std::string()>& read_failure) {
    positioned<survivor_record>& survivor = listed_[index];
    survivor_record stored;
    if (file_.btrv_get_direct(survivor.position, stored) != BTRV_OK) {
        app_.show_message(read_failure());
        return false;
    }
    stored.sequence = static_cast<std::uint8_t>(sequence);
    if (file_.btrv_update(stored) != BTRV_OK) {
        app_.show_message(
            format("Error updating SURVIVOR record %d - %d", index + 1, file_.status()));
        return false;
    }
    survivor.record = stored;
    return true;
}

bool survivor_page::store_order(int step) {
    // The new order is stored whole or not at all.
    unit_of_work unit(file_);
    // Any false from in here skips the commit below, so a half-written order is not kept.
    const bool stored = [&] {
        const auto failure = [&](int index) {
            return [this, index] {
                return format("Error retrieving SURVIVOR record %d - %d", index + 1,
                              file_.status());
            };
        };
        // The current line now holds the survivor that gave way, the line `step` away the moved
        // one.
        const int gave_way = current();
        const int moved = current() + step;
        const int gave_way_number = listed_[gave_way].record.sequence;
        const int moved_number = listed_[moved].record.sequence;
        // Moving number 3 down past number 4 gives step 1, with 4 now on the current line and 3
        // below it. 3 - 4 equals -step, so 4 becomes 3 and 3 becomes 4. Stopping between the two
        // writes would leave two records numbered 3.
        if (moved_number - gave_way_number == -step) {
            if (step > 0) {
                return store_sequence(gave_way, gave_way_number - step, failure(gave_way)) &&
                       store_sequence(moved, moved_number + step, failure(moved));
            }
            // An upward move writes by the same sums as a downward one; only the texts of the read
            // errors differ.
            const auto incrementing = [&] {
                return format("Error retrieving incrementing SURVIVOR record %d - %d", gave_way + 1,
                              file_.status());
            };
            const auto decrementing = [&] {
                return format("Error retrieving decrementing SURVIVOR record %d - %d", moved + 1,
                              file_.status());
            };
            return store_sequence(gave_way, gave_way_number - step, incrementing) &&
                   store_sequence(moved, moved_number + step, decrementing);
        }
        // Numbers 1, 3, 4 with the first moved down stand as 3, 1, 4 and are stored as 1, 2, 3.
        // Records that already have the right number are not written.
        for (int index = 0; index < count(); ++index) {
            if (listed_[index].record.sequence != index + 1 &&
                !store_sequence(index, index + 1, failure(index))) {
                return false;
            }
        }
        return true;
    }();
    // When storing failed, a message has already been shown; BTRV_OK here prevents a second one,
    // and the result is still false.
    const btrv_status status = stored ? unit.commit() : BTRV_OK;
    if (status != BTRV_OK) {
        app_.show_message(
            format("Error retrieving SURVIVOR record %d - %d", current() + 1, status));
    }
    return stored && status == BTRV_OK;
}

int survivor_page::repeat_previous(const field_visit& visit, const survivor_record& survivor,
                                   int index) {
    const bool in_name = visit.field.edits(survivor.name);
    // The first survivor has none above to copy from. An index equal to the count is the one being
    // added, which copies from the last in the list.
    if (index < 1 || index > count()) {
        return in_name ? 0 : 1;
    }
    const survivor_record& previous = listed_[index - 1].record;
    if (in_name) {
        const std::string_view name = previous.name.view();
        const std::size_t comma = name.find(',');
        if (comma != std::string_view::npos) {
            // "DOE, JANE" gives "DOE, " with its length, 5, leaving the first name to be typed. A
            // name without a comma copies nothing.
            const std::string surname = std::string(name.substr(0, comma + 1)) + " ";
            static_cast<void>(visit.field.fill(surname, static_cast<int>(surname.size())));
        }
        return 0;
    }
    // Acts only if the member is the one being edited, so the four calls below fill at most one
    // field per key press.
    const auto copy = [&](const auto& member, const auto& from) {
        if (visit.field.edits(member)) {
            static_cast<void>(visit.field.fill(from.view()));
        }
    };
    copy(survivor.address.line_1, previous.address.line_1);
    copy(survivor.address.line_2, previous.address.line_2);
    copy(survivor.address.city_line, previous.address.city_line);
    copy(survivor.phone, previous.phone);
    return 1;
}

bool survivor_page::edit(survivor_record& survivor, int index, std::string_view caption) {
    app_.draw_window(SURVIVOR_WINDOW);
    app_.draw_frame_caption(SURVIVOR_WINDOW.top, SURVIVOR_WINDOW.left, caption);
    const loaded_screen screen(app_, SCREEN_SURVIVOR, survivor_fields(app_, survivor));
    // The fields write straight into the caller's record, so this copy is what allows an abandoned
    // entry to be undone.
    const survivor_record kept = survivor;
    const screen_options options{
        .on_start =
            [&](field_slots&) {
                app_.print_at(12, 33, "-", ATTR_TEXT);
                app_.print_at(13, 33, "-", ATTR_TEXT);
                app_.print_at(15, 34, "-", ATTR_TEXT);
                // The checks are called once here so that the meanings of the codes already in the
                // record show from the start.
                check_relationship(app_, survivor);
                check_title(app_, survivor);
                check_suffix(app_, survivor);
            },
        .repeat_field =
            [&](const field_visit& visit) { return repeat_previous(visit, survivor, index); },
    };
    // There are two ways out: saving with a name that is not blank, and F3 confirmed with yes.
    // After any other key the screen runs again with what has been entered.
    for (;;) {
        const key_code key = screen.run(options);
        if (key == KEY_F1 || key == KEY_CTRL_F1) {
            if (!is_blank(survivor.name)) {
                return true;
            }
            app_.show_message("You must have a NAME to save a SURVIVOR.");
        } else if (key == KEY_F3) {
            const answer given = app_.ask_yes_no(
                MESSAGE_ROW, "Are you sure you want to leave this survivor without saving? (Y/N) ",
                asking::default_no);
            app_.clear_row(MESSAGE_ROW);
            if (given == answer::yes) {
                survivor = kept;
                return false;
            }
        }
    }
}

}  // namespace

field_table survivor_fields(case_program& app, survivor_record& survivor) {
    // The returned functions hold references to the program and the record, so both must outlive
    // the table.
    const auto shows = [&app, &survivor](auto show) {
        return [&app, &survivor, show](const field_visit&) { return show(app, survivor); };
    };
    // clang-format off
    return {
        {7, 23, survivor.name, no_check, TOPIC_TEXT},
        {8, 23, survivor.salutation, no_check, TOPIC_TEXT},
        {9, 23, survivor.address.line_1, no_check, TOPIC_TEXT},
        {10, 23, survivor.address.line_2, no_check, TOPIC_TEXT},
        {11, 23, survivor.address.city_line, no_check, TOPIC_TEXT},
        {12, 23, survivor.title_code, shows(check_title), TOPIC_TITLE},
        {13, 23, survivor.suffix_code, shows(check_suffix), TOPIC_SUFFIX},
        {14, 24, survivor.phone, no_check, TOPIC_TEXT},
        {15, 26, survivor.relationship, shows(check_relationship), TOPIC_RELATIONSHIP},
        {12, 47, survivor.obituary_mark, no_check, TOPIC_TEXT},
        {13, 47, survivor.deceased_mark, no_check, TOPIC_YES_NO},
        {14, 51, survivor.mailing_mark, no_check, TOPIC_TEXT},
    };
    // clang-format on
}

key_code run_survivor_page(case_program& app, std::string_view hint) {
    // If the file cannot be used, the caller gets Page Down, as if the user had gone on to the
    // next page.
    key_code ending = KEY_PGDN;
    if (!app.with_file<survivor_record>(
            [&](survivor_file& file) { ending = survivor_page(app, file).run(hint); })) {
        return KEY_PGDN;
    }
    return ending;
}

}  // namespace qv::cases
