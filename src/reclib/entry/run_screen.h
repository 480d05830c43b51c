// The entry engine: it moves the cursor through the fields of a table, keeps the records in step
// with what is typed, and returns the key that ended the entry. What that key means is up to the
// caller.
#pragma once

#include <functional>
#include <optional>

#include "reclib/entry/field_slots.h"
#include "reclib/record_program.h"

namespace qv::reclib {

// What sets one screen apart from the others.
struct screen_options {
    // Runs when the values have been drawn, to draw the rest.
    std::function<void(field_slots&)> on_start{};
    // The table's number of the field to start in, in place of the first empty one.
    std::optional<int> first_field{};
    // Sees each key first, and returns the key that the engine is to act on: NO_KEY when it has
    // dealt with it, KEY_FIND_NAME to end the screen so.
    std::function<key_code(const field_visit&, key_code)> on_key{};
    // F10 outside a date. It returns how many fields it filled, and the entry goes on as if Enter
    // were pressed in the last of them; 0 keeps the cursor. Left empty, it is run_f10info().
    std::function<int(const field_visit&)> repeat_field{};
    // With it, F9 opens the account's notes and does not end the screen.
    std::function<void()> ar_notes_window{};
};

// Ends with a function or page key, or with the key that left the last field. Of these only F1
// and Ctrl-F1 store what was typed into the active field.
key_code run_screen(record_program& app, const field_table& fields,
                    const screen_options& options = {});

// Draws the labels and values, and edits nothing.
void show_fields(console& ui, const field_table& fields);

// Row 1 marks a case arranged in advance, whose first page shows its preneed date on row 2.
// Without the mark both are blank.
void show_preneed_mark(console& ui, const office::case_record& arranged);

// Tells the user where F10 works.
void run_f10info(console& ui);

// A screen with the texts of its file. It is the current screen until the end of the scope.
class loaded_screen {
public:
    loaded_screen(record_program& app, screen_id screen, field_table table)
        : fields(app.screens.load_screen(screen, std::move(table))),
          app_(app),
          previous_(std::exchange(app.current_screen, screen)) {}
    loaded_screen(const loaded_screen&) = delete;
    loaded_screen& operator=(const loaded_screen&) = delete;
    ~loaded_screen() { app_.current_screen = previous_; }

    key_code run(const screen_options& options = {}) const {
        return run_screen(app_, fields, options);
    }

    field_table fields;

private:
    record_program& app_;
    screen_id previous_;
};

}  // namespace qv::reclib
