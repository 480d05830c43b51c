// The three code files behind the categories: GL codes, manufacturers and suppliers, and the
// attribute, plan and floor-location codes. Each has a list, which serves for upkeep and for
// choosing, and a form.
#include <array>

#include "inventory/engine/form.h"
#include "inventory/engine/pick_list.h"
#include "inventory/screens.h"
#include "office/records/location_record.h"
#include "platform/base/code_page.h"

namespace qv::inventory {
namespace {

using namespace winlib;
using office::attribute_record;
using office::gl_code_record;
using office::manufacturer_record;

constexpr colour FORM_TITLE = BLACK_ON_CYAN;

// clang-format off
#define GL(member) offsetof(gl_code_record, member)
// Attribute n, counted from 0, sits on screen row 9 + n, with its caption at byte 8 * n and its
// description at byte 60 * n. For n = 2 that is row 11 and bytes 16 and 120. Descriptions lie 60
// bytes apart although a field takes 30, so don't work out the step from the field length. The
// code must stay the first entry, because check_gl_range reads entry 0.
constexpr std::array<form_field, 14> GL_CODE_FIELDS = {{
    {5, 30, "%s|\xFA[&9", "Code: ", "", GL(code), 4, 1, 120},
    {5, 42, "%s<|\xFA[&X", "Description", "", GL(description), 30, 0, 121},
    {9, 31, "%s+<|\xFA[&X", "", "", GL(attribute_captions), 8, 0, 122},
    {9, 42, "%s<|\xFA[&X", "", "", GL(attribute_descriptions), 30, 0, 123},
    {10, 31, "%s+<|\xFA[&X", "", "", GL(attribute_captions) + 8, 8, 0, 122},
    {10, 42, "%s<|\xFA[&X", "", "", GL(attribute_descriptions) + 60, 30, 0, 123},
    {11, 31, "%s+<|\xFA[&X", "", "", GL(attribute_captions) + 16, 8, 0, 122},
    {11, 42, "%s<|\xFA[&X", "", "", GL(attribute_descriptions) + 120, 30, 0, 123},
    {12, 31, "%s+<|\xFA[&X", "", "", GL(attribute_captions) + 24, 8, 0, 122},
    {12, 42, "%s<|\xFA[&X", "", "", GL(attribute_descriptions) + 180, 30, 0, 123},
    {13, 31, "%s+<|\xFA[&X", "", "", GL(attribute_captions) + 32, 8, 0, 122},
    {13, 42, "%s<|\xFA[&X", "", "", GL(attribute_descriptions) + 240, 30, 0, 123},
    {14, 31, "%s+<|\xFA[&X", "", "", GL(attribute_captions) + 40, 8, 0, 122},
    {14, 42, "%s<|\xFA[&X", "", "", GL(attribute_descriptions) + 300, 30, 0, 123},
}};
#undef GL

#define MFG(member) offsetof(manufacturer_record, member)
// Several fields are slices of one array: three address lines of 30 bytes, four phones of 14 and
// two note lines of 49. Phone #3 therefore starts at byte 28. A change to a length must be carried
// into the offsets after it.
constexpr std::array<form_field, 14> MANUFACTURER_FIELDS = {{
    {4, 17, "%s|\xFA[&!", "Code: ", "Enter the ID Code for this MFG/SPLR.", MFG(code), 3, 0, 130},
    {4, 27, "%s|\xFA[&X", "Co. Name: ", "Enter the company name.", MFG(company_name), 30, 0, 131},
    {5, 17, "%s|\xFA[&X", "Account Number: ", "Enter the number this MFG/SPLR uses to identify you.", MFG(account_number), 15, 0, 142},
    {6, 17, "%s|\xFA[&X", "Contact: ", "Enter your contact with this company.", MFG(contact_name), 30, 0, 132},
    {8, 17, "%s<|\xFA[&X", "Service Center", "Enter the name of the Service center.", MFG(service_center), 30, 0, 133},
    {9, 17, "%s<|\xFA[&X", "Address", "Enter the address of service center.", MFG(address), 30, 0, 134},
    {10, 17, "%s|\xFA[&X", "", "Enter the address of service center.", MFG(address) + 30, 30, 0, 135},
    {11, 17, "%s<|\xFA[&X", "City, State Zip", "Enter the service center's City,State and ", MFG(address) + 60, 30, 0, 136},
    {8, 51, "%s<|\xFA[999-999-9999", "Phone #1", "Enter your contacts primary phone n", MFG(phones), 14, 0, 137},
    {9, 51, "%s<|\xFA[999-999-9999", "Phone #2", "Enter an auxillary phone number.", MFG(phones) + 14, 14, 0, 138},
    {10, 51, "%s<|\xFA[999-999-9999", "Phone #3", "Enter an auxillary phone number.", MFG(phones) + 28, 14, 0, 139},
    {11, 51, "%s<|\xFA[999-999-9999", "Phone #4", "Enter an auxillary phone number.", MFG(phones) + 42, 14, 0, 140},
    {13, 17, "%s<|\xFA[&X", "Notes", "Optional notes for this record.", MFG(notes), 49, 0, 141},
    {14, 17, "%s|\xFA[&X", "", "Optional notes for this record.", MFG(notes) + 49, 49, 0, 141},
}};
#undef MFG

#define ATR(member) offsetof(attribute_record, member)
// The notes are three slices of 25 bytes. The GL code and attribute index have no field here;
// attribute_form fills them in when the record is saved.
constexpr std::array<form_field, 5> ATTRIBUTE_FIELDS = {{
    {6, 16, "%s^|\xFA[&!", "I.D.: ", "Enter the Identification code.", ATR(code), 3, 0, 150},
    {6, 26, "%s<^|\xFA[&X", "Description", "Enter the description of this item.", ATR(description), 15, 0, 151},
    {8, 16, "%s<^|\xFA[&X", "", "Optional Notes.", ATR(notes), 25, 0, 152},
    {9, 16, "%s<^|\xFA[&X", "", "Optional Notes.", ATR(notes) + 25, 25, 0, 152},
    {10, 16, "%s<^|\xFA[&X", "", "Optional Notes.", ATR(notes) + 50, 25, 0, 152},
}};
#undef ATR

constexpr std::array<list_column, 2> GL_CODE_COLUMNS = {{
    {column_type::text, true, offsetof(gl_code_record, code), 4},
    {column_type::text, true, offsetof(gl_code_record, description), 30},
}};
constexpr std::array<list_column, 2> MANUFACTURER_COLUMNS = {{
    {column_type::text, true, offsetof(manufacturer_record, code), 3},
    {column_type::text, true, offsetof(manufacturer_record, company_name), 30},
}};
constexpr std::array<list_column, 2> ATTRIBUTE_COLUMNS = {{
    {column_type::text, true, offsetof(attribute_record, code), 3},
    {column_type::text, true, offsetof(attribute_record, description), 15},
}};
// The first column reads the two-byte stored number, which is one less than the number
// choose_location returns.
constexpr std::array<list_column, 2> LOCATION_COLUMNS = {{
    {column_type::location_number, true, offsetof(office::location_record, number), 2},
    {column_type::text, true, offsetof(office::location_record, address), 40},
}};
// clang-format on

// Runs a form over a code record; true when it was saved.
template <class Record>
bool run_code_form(inventory& program, Record& record, bool editing,
                   std::span<const form_field> fields, const box& window, std::string_view title,
                   int help, const std::function<bool(Record&)>& save,
                   const field_validator& checker = {}) {
    desktop& ui = program.ui;
    const platform::saved_screen behind = ui.save_screen();
    program.show_key_line("Esc:Help  F1:Save  F3:Quit");
    ui.open_window(window, frame_style::double_top_and_bottom, CYAN);
    ui.draw_title(window, frame_style::double_top_and_bottom, CYAN, FORM_TITLE, title);
    // The help number also tells which form this is: only the GL code form gets the headings and
    // the grid for its six attribute rows, 9 to 14.
    if (help == HELP_GL_CODE_FORM) {
        ui.put_text(7, 30, "Attribute", CYAN);
        ui.put_text(7, 51, "Description", CYAN);
        ui.put_text(8, 30, repeated(42, U'─'_cp), BLUE);
        // Drawn after the horizontal rule so that the junction replaces the rule's character at
        // column 40, where the vertical line starts below it.
        ui.put_text(8, 40, std::string(1, U'┬'_cp), BLUE);
        ui.draw_vline(40, 9, 14, U'│'_cp, BLUE);
    }
    static_cast<void>(editing);
    // Each turn builds a new form over the same record. When save refuses, the user is back in the
    // form with the record as it stands, instead of losing the work.
    for (;;) {
        program.set_help(help);
        form entry(ui, fields, writable_bytes_of(record), program.today());
        const key_code key = entry.edit_form(
            program.clock(),
            [&](form& in, key_code typed) {
                if (typed == KEY_ESC) {
                    // Points the help at the current field and its screen position before calling
                    // it. The general help for the form is set again at the start of the next turn
                    // of the loop.
                    program.set_help(help, in.help_id(), in.field(in.current()).row,
                                     in.field(in.current()).column);
                    program.call_help();
                    return FORM_KEY_TAKEN;
                }
                // Both keys end the form and are told apart afterwards by the key that edit_form
                // returns. Other keys go back to the form unchanged.
                return typed == KEY_F1 || typed == KEY_F3 ? FORM_END : typed;
            },
            checker);
        // The order of the test matters: F3 short-circuits it, so save isn't run and the result is
        // false. A save that returns false keeps the loop going, and a successful one after F1
        // gives true.
        if (key == KEY_F3 || save(record)) {
            return key == KEY_F1;
        }
    }
}

// A code made only of spaces counts as blank, since trimming leaves nothing of it.
bool code_is_blank(std::string_view code) {
    return trim(code).empty();
}

// Updates or inserts according to editing. An update works on the file's current record, so the
// caller must first position the file on it. A failure is shown and returned as false, which makes
// run_code_form offer the form again. plain_status changes only the message: status 5 reads as 5
// when it is true and as B05 otherwise.
template <class Record>
bool write_code_record(inventory& program, record_file<Record>& file, Record& record, bool editing,
                       bool plain_status) {
    const btrv_status status = editing ? file.btrv_update(record) : file.btrv_insert(record);
    if (status == BTRV_OK) {
        return true;
    }
    const char* what = editing ? "Update" : "Insert";
    program.tell(plain_status ? format("Error: %s failure - %d", what, status)
                              : format("Error: %s failure - B%02d", what, status));
    return false;
}

// The key callback of a code list: the keys that the three lists share.
struct code_list_keys {
    // The lists fill these members by position, so their order here must match the braces in each
    // list function.
    inventory& program;
    bool choosing;
    // Refers to a local variable of the list function. That lets the const call operator set it,
    // and it means this object must not outlive that function.
    bool& chosen;
    std::function<bool(bool editing)> open_form;
    std::function<void()> remove;
    // May be empty, as it is for the GL code list; the call operator tests it before use.
    std::function<int(key_code)> letter;

    // The result is either a LIST_ code or a key that pick_list is to act on as if it had been
    // pressed. on_a_record guards editing, deleting and choosing when the bar has no record under
    // it.
    int operator()(key_code key, bool on_a_record) const {
        switch (key) {
            case KEY_ENTER:
                // During upkeep, or with no record under the bar, Enter is swallowed and the list
                // stays open.
                if (choosing && on_a_record) {
                    chosen = true;
                    return LIST_CLOSE;
                }
                return LIST_KEY_TAKEN;
            case KEY_F3: return LIST_CLOSE;
            case KEY_ESC: program.call_help(); return LIST_KEY_TAKEN;
            case KEY_F2:
                if (on_a_record) {
                    open_form(true);
                }
                return LIST_KEY_TAKEN;
            // A saved new record sends the list to its first page. If the form was left with F3,
            // the list stays where it was.
            case KEY_INS: return open_form(false) ? KEY_CTRL_HOME : LIST_KEY_TAKEN;
            case KEY_DEL:
                if (on_a_record) {
                    remove();
                }
                // The list goes back to its first page here even if the user answered no or there
                // was nothing to delete.
                return KEY_CTRL_HOME;
            default: return letter ? letter(key) : LIST_KEY_TAKEN;
        }
    }
};

// Asks, then deletes the file's current record. btrv_delete is given no key, so the file must
// still be positioned on the record that the question names; don't put another read of the same
// file between the list and this call.
void delete_code(inventory& program, office::btrv_file& file, const std::string& question,
                 const std::string& doing, std::string_view file_name) {
    const bool yes = program.confirm(question);
    if (yes) {
        program.ui.put_text(23, 1, doing, WHITE);
        // Brings the "Deleting" text to the screen before the file operation starts.
        program.ui.pc.refresh();
        if (const btrv_status status = file.btrv_delete(); status != BTRV_OK) {
            program.tell(format("Error deleting record in %s - B%02d",
                                std::string(file_name).c_str(), status));
        }
    }
    // Runs after a refusal or a failed delete as well, so neither the question nor the progress
    // text is left behind.
    program.ui.clear_message_area();
}

// True means the code is in error, the reverse of a usual check. The limits themselves are
// accepted: 4700 and 4899 give false, while 4699 and 4900 show the message and give true. It reads
// entry 0 whichever field is being checked.
bool check_gl_range(inventory& program, form& entry) {
    const std::string typed = entry.entry(0);
    const int code = leading_int(typed);
    if (code < 4700 || code > 4899) {
        program.tell(format("Error: G.L. Code, %s, is out of range. (4700 - 4899)", typed.c_str()));
        return true;
    }
    return false;
}

// The form of a new GL code or of the one listed; true when it was saved.
bool gl_code_form(inventory& program, record_file<gl_code_record>& file,
                  const gl_code_record& record, bool editing) {
    // The form works on a copy, so leaving with F3 doesn't disturb the record that the list is
    // showing. A new code starts from an empty record.
    gl_code_record edited = editing ? record : gl_code_record{};
    return run_code_form<gl_code_record>(
        program, edited, editing, GL_CODE_FIELDS, {29, 4, 73, 14}, " G.L. Code Detail ",
        HELP_GL_CODE_FORM,
        [&](gl_code_record& saved) {
            if (code_is_blank(saved.code.view())) {
                program.tell("Error: Code is required to save record.");
                return false;
            }
            // This read is for its side effect: it positions the file on the listed record, by id,
            // for the update that follows. It reads into a separate record because reading into
            // saved would overwrite what the user has just typed.
            if (editing) {
                gl_code_record current{};
                static_cast<void>(
                    file.btrv_get(GET_EQUAL, office::GL_CODE_BY_ID, record.id, current));
            }
            return write_code_record(program, file, saved, editing, false);
        },
        [&](form& in, int, int) { return check_gl_range(program, in); });
}

// The result is empty both when the file can't be opened and when the list is closed without a
// choice, so callers can't tell the two apart.
std::optional<gl_code_record> gl_code_list(inventory& program, const text<4>& from, bool choosing) {
    record_file<gl_code_record> file = program.files.open<gl_code_record>();
    if (!file.is_open()) {
        return std::nullopt;
    }
    // The list uses this record as its buffer, so after pick_list returns it still holds the row
    // on which Enter was pressed. The forms, the delete question and the returned value all read
    // it.
    gl_code_record record{};
    bool chosen = false;
    list_descriptor list;
    list.title_colour = GREY_ON_BLUE;
    list.top = 3;
    list.left = 36;
    list.title = " G.L. Codes ";
    list.header = " Code          Description";
    list.columns = GL_CODE_COLUMNS;
    list.file = &file;
    list.record = writable_bytes_of(record);
    // The added zeros make the template cover the four-byte code even when from is empty, in which
    // case the list starts at the first code.
    list.key_template = std::string(from.view()) + std::string(4, '\0');
    list.show_status = [&] { program.set_help(HELP_LISTS); };
    const code_list_keys keys{
        program,
        choosing,
        chosen,
        [&](bool editing) { return gl_code_form(program, file, record, editing); },
        [&] {
            // The formats both pad and cut: a code of 47 takes four places, and a description is
            // shown to 30 characters at most.
            delete_code(
                program, file,
                format("Delete %-4.4s - %-.30s, are you sure? (Y/N): ", record.code.str().c_str(),
                       std::string(record.description.trimmed()).c_str()),
                format("Deleting %-4.4s - %-.30s", record.code.str().c_str(),
                       std::string(record.description.trimmed()).c_str()),
                "IDFGLC");
        },
        {}};
    list.on_key = [&](key_code key) {
        // These two keys must be caught before the shared handler, which has no letter callback
        // here and would swallow them through its default case.
        if (key == KEY_CTRL_END || key == KEY_CTRL_HOME) {
            list.key_template = std::string(4, key == KEY_CTRL_END ? '\xFF' : '\0');
            // The cast gives both returns of the lambda the same type, int, which its deduced
            // return type requires.
            return static_cast<int>(key);
        }
        // An id of 0 stands for no record; the buffer starts that way, so an empty list can't be
        // edited, deleted from or chosen from.
        return keys(key, record.id != 0);
    };
    pick_list(program.ui, program.clock(), list);
    return chosen ? std::optional(record) : std::nullopt;
}

bool manufacturer_form(inventory& program, record_file<manufacturer_record>& file,
                       const manufacturer_record& record, bool editing) {
    // As with GL codes, a copy is edited and the listed record stays intact until the list reads
    // it again. No field checker is passed, so a code that isn't blank is enough to try the write.
    manufacturer_record edited = editing ? record : manufacturer_record{};
    return run_code_form<manufacturer_record>(
        program, edited, editing, MANUFACTURER_FIELDS, {16, 3, 66, 14}, " Manufacturers ",
        HELP_MANUFACTURER_FORM, [&](manufacturer_record& saved) {
            if (code_is_blank(saved.code.view())) {
                program.tell("Error: Code is required to save record.");
                return false;
            }
            // Positions the file for the update, with the result kept away from the typed values.
            // An insert needs no position and skips this.
            if (editing) {
                manufacturer_record current{};
                static_cast<void>(
                    file.btrv_get(GET_EQUAL, office::MANUFACTURER_BY_ID, record.id, current));
            }
            return write_code_record(program, file, saved, editing, true);
        });
}

std::optional<manufacturer_record> manufacturer_list(inventory& program, const text<3>& from,
                                                     bool choosing) {
    record_file<manufacturer_record> file = program.files.open<manufacturer_record>();
    if (!file.is_open()) {
        return std::nullopt;
    }
    manufacturer_record record{};
    bool chosen = false;
    list_descriptor list;
    list.title_colour = GREY_ON_BLUE;
    list.top = 3;
    list.left = 5;
    list.title = " Manufacturers ";
    list.header = " Code           Company Name";
    list.columns = MANUFACTURER_COLUMNS;
    list.file = &file;
    list.record = writable_bytes_of(record);
    list.key_template = std::string(from.view()) + std::string(3, '\0');
    list.show_status = [&] {
        program.set_help(HELP_LISTS);
        // In utilities mode the list has its own key line and prompt. Both need putting back,
        // since the form replaces the key line and delete_code clears the message area.
        if (program.utilities_mode) {
            draw_bar(program.ui, KEY_LINE_ROW, "Esc:Help  Ins:ADD  Del:Delete  F2:Edit  F3:Quit");
            program.ui.clear_message_area();
            program.ui.put_text(MESSAGE_ROW, 1,
                                "Use \x18\x19 to move bar to choice then press desired action key.",
                                WHITE);
        }
    };
    const code_list_keys keys{
        program,
        choosing,
        chosen,
        [&](bool editing) { return manufacturer_form(program, file, record, editing); },
        [&] {
            delete_code(
                program, file,
                format("Delete %-3.3s - %-.30s, are you sure? (Y/N): ", record.code.str().c_str(),
                       std::string(record.company_name.trimmed()).c_str()),
                format("Deleting %-3.3s - %-.30s", record.code.str().c_str(),
                       std::string(record.company_name.trimmed()).c_str()),
                "IDFMFG");
        },
        [&](key_code key) {
            // Keys other than digits and letters are swallowed without moving the list.
            if (!is_digit(key) && !is_letter(key)) {
                return LIST_KEY_TAKEN;
            }
            // Each typed character starts a new search instead of extending the last one: k gives
            // K and two zeros, and a following m gives M and two zeros, not KM.
            list.key_template =
                std::string(1, to_upper(static_cast<char>(key))) + std::string(2, '\0');
            return LIST_RESTART;
        }};
    list.on_key = [&](key_code key) { return keys(key, record.id != 0); };
    pick_list(program.ui, program.clock(), list);
    return chosen ? std::optional(record) : std::nullopt;
}

bool attribute_form(inventory& program, record_file<attribute_record>& file,
                    const attribute_record& record, bool editing, const text<4>& gl_code,
                    le<std::uint16_t> attribute_index, std::string_view title) {
    attribute_record edited = editing ? record : attribute_record{};
    const platform::saved_screen behind = program.ui.save_screen();
    return run_code_form<attribute_record>(
        program, edited, editing, ATTRIBUTE_FIELDS, {15, 5, 41, 10}, title, HELP_ATTRIBUTE_FORM,
        [&](attribute_record& saved) {
            if (code_is_blank(saved.code.view())) {
                program.tell("Error: Code is required to save record.");
                return false;
            }
            // The form can't set these two, so they come from the list that opened it. Without
            // them a new attribute would fail the list's in_run test and not belong to the run the
            // user is viewing.
            saved.gl_code = gl_code;
            saved.attribute_index = attribute_index;
            if (editing) {
                attribute_record current{};
                static_cast<void>(
                    file.btrv_get(GET_EQUAL, office::ATTRIBUTE_BY_ID, record.id, current));
            }
            return write_code_record(program, file, saved, editing, false);
        });
}

}  // namespace

// In utilities mode the list opens for upkeep, so Enter doesn't choose and the result is empty.
std::optional<gl_code_record> choose_gl_code(inventory& program, const text<4>& from) {
    return gl_code_list(program, from, !program.utilities_mode);
}

// Follows the same mode switch as choose_gl_code: a manufacturer comes back only outside utilities
// mode.
std::optional<manufacturer_record> choose_manufacturer(inventory& program, const text<3>& from) {
    return manufacturer_list(program, from, !program.utilities_mode);
}

// Passing false for choosing means there can be no result to use. The empty starting code opens
// the list at its beginning.
void manufacturer_maintenance(inventory& program) {
    static_cast<void>(manufacturer_list(program, {}, false));
}

void gl_code_maintenance(inventory& program) {
    static_cast<void>(gl_code_list(program, {}, false));
}

std::optional<attribute_record> choose_attribute(inventory& program, const text<4>& gl_code,
                                                 int index, std::string_view title,
                                                 const text<3>& from) {
    record_file<attribute_record> file = program.files.open<attribute_record>();
    if (!file.is_open()) {
        return std::nullopt;
    }
    // The converted index serves the key, the run test and new records alike, so all three agree.
    // It must lie between 0 and 65535; a larger value would wrap, with 65536 becoming 0.
    const le<std::uint16_t> attribute_index(static_cast<std::uint16_t>(index));
    const auto run_key = office::make_key(gl_code, attribute_index);
    attribute_record record{};
    bool chosen = false;
    list_descriptor list;
    list.title_colour = GREY_ON_BLUE;
    list.top = 6;
    list.left = 19;
    list.title = std::string(title);
    list.header = "Code   Description";
    list.columns = ATTRIBUTE_COLUMNS;
    list.file = &file;
    list.record = writable_bytes_of(record);
    // The nine bytes are the GL code in four, the attribute index in two and the attribute's own
    // code in three. The resize pads a short or empty from with zeros, which starts the list at
    // the first code of this run.
    list.key_template = std::string(as_characters(run_key)) + std::string(from.view());
    list.key_template.resize(9, '\0');
    // The template sets only where the list starts. This test marks where it stops, so that
    // attributes of the next index or GL code don't show up in it.
    list.in_run = [&] {
        return record.gl_code == gl_code && record.attribute_index == attribute_index;
    };
    list.show_status = [&] { program.set_help(HELP_LISTS); };
    // Choosing is set to true whatever the mode, so unlike the other two lists this one lets Enter
    // choose in utilities mode as well.
    const code_list_keys keys{
        program,
        true,
        chosen,
        [&](bool editing) {
            return attribute_form(program, file, record, editing, gl_code, attribute_index, title);
        },
        [&] {
            delete_code(
                program, file,
                format("Delete %-3.3s - %-.15s, are you sure? (Y/N): ", record.code.str().c_str(),
                       std::string(record.description.trimmed()).c_str()),
                format("Deleting %-3.3s - %-.15s", record.code.str().c_str(),
                       std::string(record.description.trimmed()).c_str()),
                "IDFATR");
        },
        [&](key_code key) {
            if (!is_digit(key) && !is_letter(key)) {
                return LIST_KEY_TAKEN;
            }
            // The search keeps the run's six-byte prefix and replaces only the code part: b gives
            // the prefix, B and two zeros. Without the prefix the list would start among other GL
            // codes.
            list.key_template = std::string(as_characters(run_key)) +
                                std::string(1, to_upper(static_cast<char>(key))) +
                                std::string(2, '\0');
            return LIST_RESTART;
        }};
    list.on_key = [&](key_code key) { return keys(key, record.id != 0); };
    pick_list(program.ui, program.clock(), list);
    return chosen ? std::optional(record) : std::nullopt;
}

std::optional<int> choose_location(inventory& program) {
    // Opened for reading only: this list offers neither a form nor a delete, so it handles its
    // keys itself instead of using code_list_keys.
    record_file<office::location_record> file =
        program.files.open<office::location_record>(OPEN_READ_ONLY);
    if (!file.is_open()) {
        return std::nullopt;
    }
    office::location_record record{};
    bool chosen = false;
    list_descriptor list;
    list.top = 6;
    list.left = 30;
    list.title = " Locations ";
    list.header = "Loc#  Address";
    list.columns = LOCATION_COLUMNS;
    list.file = &file;
    list.record = writable_bytes_of(record);
    list.key_template = std::string(2, '\0');
    list.on_key = [&](key_code key) {
        if (key == KEY_ENTER) {
            chosen = true;
            return LIST_CLOSE;
        }
        // F3 closes the list with chosen still false, which gives an empty result. Other keys, Esc
        // among them, are swallowed.
        return key == KEY_F3 ? LIST_CLOSE : LIST_KEY_TAKEN;
    };
    pick_list(program.ui, program.clock(), list);
    // Stored numbers count from 0 and callers get them counted from 1: a stored 4 is returned as
    // 5.
    return chosen ? std::optional(record.number + 1) : std::nullopt;
}

}  // namespace qv::inventory
