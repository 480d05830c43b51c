// The pages of the INFO editor: a field table each, over the settings in hand. Every field
// has a help line that says what it takes.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "companions/info/office_settings.h"
#include "reclib/entry/field_table.h"
#include "reclib/toolkit/console.h"

namespace qv::companions {

// What the password page edits. A stored password is never shown; what is typed here replaces it.
struct typed_passwords {
    std::array<office::password, 3> location{};
    office::password master{};

    bool any() const;
    // Into the location: an empty one keeps the password there is, "-" alone removes it.
    void apply_to(office::location_record& location_settings);
};

struct info_page {
    std::string title;
    reclib::field_table fields;
    std::function<void()> decorate{};  // draws what the fields do not
};

enum page_number : int {
    PAGE_LOCATION,
    PAGE_PASSWORDS,
    PAGE_WORKSTATION,
    PAGE_PRINTERS,
    PAGE_REMINDERS,
    PAGE_FOLDERS,
    PAGE_COUNT
};

// What a page is built over. `location` is one of settings.locations.
struct page_context {
    reclib::console& ui;
    office_settings& settings;
    office::location_record& location;
    typed_passwords& passwords;
    int user;
    bool master_password_set;
};

info_page build_page(page_number page, const page_context& context);

}  // namespace qv::companions
