// The state of the case program: the case in hand, and what is filed under it.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "office/change_check.h"
#include "office/records/master_record.h"
#include "reclib/record_program.h"

namespace qv::cases {

// A folder that the office has named.
struct folder_entry {
    int index;      // 0 to 35
    text<14> name;  // 13 characters and a zero
};

// Where the stack of folder tabs on page 2 stands.
struct folder_stack {
    int phase = 2;        // turns the tabs' columns, by one for each line the stack scrolls
    int visible_row = 1;  // of the current tab, from 0 at the top
    int current = 0;      // in `folders`
};

// What can be filed under a case before it is first saved.
enum class dependent { survivors, todo_list, folder, reservation, account };
inline constexpr int DEPENDENT_KINDS = 5;

class case_program : public reclib::record_program {
public:
    case_program(platform::machine& machine, office::access_rights rights)
        : record_program(machine, rights) {}

    // Empties the buffers and starts a blank case of the first location. A stored case that was
    // held is let go, so that other workstations may open it.
    void new_case();
    // The buffers hold a case just read from the files, which is now the one filed.
    void take_loaded_case();

    // Whether anything has been filed under the case: a stored case always, a new one once a
    // survivor, a to-do list, a folder, a reservation or an account has been.
    bool has_filed_key() const { return filed_key != office::case_key{}; }
    // What the case's dependents are filed under now.
    const office::case_key& dependents_key() const {
        return has_filed_key() ? filed_key : current_case.key;
    }
    // A record of that kind has just been filed under dependents_key(). For a new case that key
    // is then its filed one, which the first save moves the dependents from.
    void note_filed(dependent kind);
    // Whether dropping the case would leave records under a key that no case has.
    bool has_unsaved_dependents() const { return !case_loaded && unsaved_dependents.any(); }
    bool has_unsaved(dependent kind) const {
        return unsaved_dependents.test(static_cast<std::size_t>(kind));
    }

    // What the user typed; the account's sums are left out, since they are written apart.
    bool case_changed() const;
    bool sums_changed() const { return sums_check.changed(current_case.sums); }
    // Writes the sums of a loaded case back to its record. False after a message.
    bool ar_update_sums();

    // Shows on the message line each failure that it is given.
    auto reporter() {
        return [this](const std::string& message) { show_message(message); };
    }

    // The key under which the case and its dependents are stored; all zero while nothing is.
    office::case_key filed_key{};
    // The payor number under which the stored case's transactions are filed; zeros while none is.
    text<9> filed_payor_number{};
    std::int32_t filed_ssn = 0;
    office::packed_date filed_death_date{};
    office::change_check<office::case_record> case_check;
    office::change_check<office::case_detail_record> detail_check;
    office::change_check<office::case_sums> sums_check;
    // The date of birth that the user has confirmed the century of.
    office::packed_date confirmed_birth_date{};
    // The kinds of dependent filed under a case that was never saved, by `dependent`.
    std::bitset<DEPENDENT_KINDS> unsaved_dependents;
    bool quitting = false;

    // F9 opens these; without them the user is told that they are not installed.
    std::function<void()> accounts_page;
    std::function<void()> preneed_page;

    std::vector<folder_entry> folder_list;
    folder_stack folder_tabs;
};

}  // namespace qv::cases
