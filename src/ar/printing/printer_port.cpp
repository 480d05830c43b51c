/*
 * Connects document printing to the workstation's printers. select_printer reads the slots,
 * settles with the user on a printer and remembers its record for the slot; from then on slot_ and
 * printer_ say where output goes and which control strings apply. Output is sent to a job kept per
 * port, opened when first needed, and each send first waits for the printer and looks for a key
 * asking for a pause. Pressing F3 in a hold throws printing_abandoned, so callers must be ready
 * for it during sending and finishing. After the documents come printer_reset and finish.
 */
#include "ar/printing/printer_port.h"

#include <algorithm>
#include <vector>

#include "office/printers.h"
#include "office/settings.h"
#include "reclib/toolkit/attributes.h"

namespace qv::ar {
namespace {

using office::print_style;

constexpr int STATUS_ROW = 24;
constexpr std::string_view PRINTING_NOTICE = "Document being printed, press any key to pause";
constexpr std::string_view PRINTER_ERROR_PROMPT =
    "Printer error...fix it and press any key to continue or QUIT ";
constexpr reclib::box PRINTER_LIST{26, 10, 61, 16};

}  // namespace

printer_port::printer_port(reclib::record_program& program) : program_(program) {}

bool printer_port::read_slots() {
    office::info_area station{};
    const std::string path = program_.files.directories().station_path();
    if (const auto failure =
            office::read_settings_file(program_.pc.files, path, writable_bytes_of(station))) {
        // Tells a file that could not be opened from one that opened but could not be read, for
        // the wording of the message.
        const bool opened = failure->step != office::settings_step::open;
        static_cast<void>(program_.show_message(
            opened ? format("Error reading %s - %d\n", path.c_str(), failure->code)
                   : format("Error opening %s - %d", path.c_str(), failure->code)));
        return false;
    }
    // Only the slots: the location's settings stay those of the account being printed.
    slots_.printers = station.user.printers;
    return true;
}

void printer_port::show_current_printer() {
    program_.clear_row(STATUS_ROW);
    const std::string name(office::printer_name(printer_));
    program_.print_at(STATUS_ROW, 1,
                      format("Current printer is %s (%.4s); P to print, F2 for new printer.",
                             name.c_str(), slots_.printers[slot_].port.str().c_str()),
                      reclib::ATTR_BRIGHT);
}

std::optional<int> printer_port::select_printer(print_style style) {
    if (!read_slots()) {
        return std::nullopt;
    }
    // The style only proposes a slot. F2 can change slot_, which is why the slot is returned to
    // the caller at the end.
    slot_ = office::slot_for_style(slots_, style);
    const auto printers = program_.pc.files.open(office::PRINTER_FILE, platform::file_mode::read);
    if (!printers) {
        static_cast<void>(program_.show_message(
            format("Error opening %s - %d", office::PRINTER_FILE, printers.error())));
        return std::nullopt;
    }
    const auto read = office::read_printer_record(*printers, slots_.printers[slot_]);
    if (!read) {
        static_cast<void>(
            program_.show_message(format("Error reading printer file %d", read.error())));
        return std::nullopt;
    }
    printer_ = *read;
    show_current_printer();
    bool chosen = false;
    // Choosing from the list does not start printing: the loop goes round again until P confirms
    // the printer now shown. Leaving the list without a choice gives up the whole selection.
    while (!chosen) {
        const key_code key = program_.get_key();
        if (key == 'P' || key == 'p') {
            chosen = true;
        } else if (key == KEY_F3) {
            program_.clear_status_rows();
            return std::nullopt;
        } else if (key == KEY_F2 && !choose_from_list(*printers)) {
            program_.clear_status_rows();
            return std::nullopt;
        }
    }
    constexpr int NAME_COLUMN = 54;
    // The field is blanked first, so a shorter name leaves no letters of the previous one.
    program_.print_at(0, NAME_COLUMN, std::string(18, ' '), reclib::ATTR_CAPTION);
    program_.print_at(0, NAME_COLUMN, office::printer_name(printer_), reclib::ATTR_CAPTION);
    // The record is kept per slot so that set_printer_slot can return to it and printer_reset
    // knows which printers were used.
    chosen_[slot_] = printer_;
    // Needs slot_ and printer_ in their final state: the offsets come from the slot's paper and
    // the control string from the printer.
    begin_style(style);
    program_.clear_row(STATUS_ROW);
    program_.print_at(STATUS_ROW, 1, "Document being printed, press any key to pause.",
                      reclib::ATTR_BRIGHT);
    return slot_;
}

std::optional<int> printer_port::choose_from_list(const platform::file& printers) {
    std::optional<int> chosen;
    {
        const reclib::covered_screen behind(program_);
        program_.draw_window(PRINTER_LIST);
        program_.print_at(9, 26, "           Select a Printer         ", reclib::ATTR_CAPTION);
        program_.print_at(17, 26, "            Use " + std::string("↑↓"_cp) + " w/Enter          ",
                          reclib::ATTR_CAPTION);
        for (int slot = 0; slot < office::PRINTER_SLOTS; ++slot) {
            const office::printer_slot& entry = slots_.printers[slot];
            const auto read = office::read_printer_record(printers, entry);
            if (!read) {
                static_cast<void>(program_.show_message(format(
                    "Error reading printer file %d: %d", int{entry.printer_number}, read.error())));
                // One unreadable printer record closes the whole list, even if the other slots
                // could be read.
                return std::nullopt;
            }
            program_.print_at(
                11 + slot, 27,
                format("Printer %d: %-16.16s (%.4s)", slot + 1,
                       std::string(office::printer_name(*read)).c_str(), entry.port.str().c_str()),
                reclib::ATTR_TEXT);
        }
        int bar = 0;
        while (!chosen) {
            program_.highlight(11 + bar, 26, 36, true);
            const key_code key = program_.get_key();
            // The bar is taken off the old row before bar changes, so no more than one row is lit.
            program_.highlight(11 + bar, 26, 36, false);
            if (key == KEY_UP) {
                bar = (bar + office::PRINTER_SLOTS - 1) % office::PRINTER_SLOTS;
            } else if (key == KEY_DOWN) {
                bar = (bar + 1) % office::PRINTER_SLOTS;
            } else if (key == KEY_ENTER) {
                chosen = bar;
            } else if (key == KEY_F3) {
                return std::nullopt;
            }
        }
    }
    // The list kept only text, so the chosen record is read again, after the block has ended and
    // the window is gone. printer_ and slot_ are changed together and only after a good read; a
    // failure leaves the earlier pair in place.
    const auto read = office::read_printer_record(printers, slots_.printers[*chosen]);
    if (!read) {
        static_cast<void>(
            program_.show_message(format("Error reading printer file %d", read.error())));
        return std::nullopt;
    }
    printer_ = *read;
    slot_ = *chosen;
    show_current_printer();
    return chosen;
}

void printer_port::set_printer_slot(int slot) {
    slot_ = slot;
    // A slot for which no printer was selected changes slot_ alone, and printer_ keeps the record
    // it had.
    if (chosen_[slot]) {
        printer_ = *chosen_[slot];
    }
}

void printer_port::begin_style(print_style style) {
    // The paper belongs to the current slot, so set_printer_slot has to come before this when the
    // slot changes.
    const office::paper_setting& setting = paper(style);
    head_.begin(setting.line_offset, setting.column_offset);
    head_.printer_puts(printer_.control_strings[style].view());
}

const office::paper_setting& printer_port::paper(print_style style) const {
    return slots_.printers[slot_].paper[style];
}

void printer_port::printer_reset() {
    const int current = slot_;
    // The strings are views into chosen_, which therefore must not change while this list is in
    // use.
    std::vector<std::pair<int, std::string_view>> sent;  // port and reset string
    for (int slot = 0; slot < office::PRINTER_SLOTS; ++slot) {
        if (!chosen_[slot]) {
            continue;
        }
        const std::pair<int, std::string_view> reset{office::port_of(slots_.printers[slot]),
                                                     chosen_[slot]->reset_string.view()};
        // Slots that share both port and reset string get one reset between them. Two slots on the
        // same port with different strings still get one each.
        if (std::ranges::find(sent, reset) == sent.end()) {
            sent.push_back(reset);
            // Makes the slot current before its string is sent, because job() finds the port
            // through slot_. The caller's slot is set again after the loop.
            set_printer_slot(slot);
            head_.printer_puts(reset.second);
        }
    }
    set_printer_slot(current);
}

platform::print_job& printer_port::job() {
    // Jobs are kept by port, not by slot, so two slots on the same port add to the same job and
    // their output stays in the order it was sent.
    std::unique_ptr<platform::print_job>& port = jobs_[office::port_of(slots_.printers[slot_])];
    if (!port) {
        port = std::make_unique<platform::print_job>(program_.pc.files, program_.pc.variables,
                                                     office::port_of(slots_.printers[slot_]));
    }
    return *port;
}

void printer_port::send(std::string_view bytes) {
    // Returns before job() is called, so an empty piece does not open a job on a port that is
    // otherwise unused.
    if (bytes.empty()) {
        return;
    }
    platform::print_job& port = job();
    // Readiness comes first and the pause second, so both holds are over before the bytes go out;
    // when either one throws, this piece has not been sent.
    wait_while_not_ready();
    pause_when_asked();
    port.send(as_sent(bytes));
}

void printer_port::wait_while_not_ready() {
    // Asked again after each key, so pressing one before the printer is ready only brings the
    // prompt back. F3 is the way out.
    while (!job().ready()) {
        hold(PRINTER_ERROR_PROMPT, printing_abandoned::at_printer_error);
        program_.print_at(STATUS_ROW, 1, PRINTING_NOTICE, reclib::ATTR_BRIGHT);
    }
}

void printer_port::pause_when_asked() {
    if (!program_.pc.keyboard.peek()) {
        return;
    }
    // The key that asked for the pause is removed, or hold would take it as the answer and go on
    // at once.
    static_cast<void>(program_.read_key());
    hold("Printing paused, press any key to continue or QUIT to abort ",
         printing_abandoned::at_pause);
    program_.print_at(STATUS_ROW, 1, PRINTING_NOTICE, reclib::ATTR_BRIGHT);
}

void printer_port::hold(std::string_view prompt, printing_abandoned::reason why) {
    program_.clear_row(STATUS_ROW);
    program_.print_at(STATUS_ROW, 1, prompt, reclib::ATTR_BRIGHT);
    program_.beep();
    const key_code key = program_.get_key();
    program_.clear_row(STATUS_ROW);
    if (key == KEY_F3) {
        // The status row is already cleared at this point, so the prompt does not stay behind when
        // the exception leaves. The reason lets the catcher tell a printer error from a pause.
        throw printing_abandoned{why};
    }
}

void printer_port::finish() {
    for (const std::unique_ptr<platform::print_job>& port : jobs_) {
        // Ports without a job are passed over. An unfinished job is tried again after each key; F3
        // throws out of the outer loop as well, so the ports after it are not reached.
        while (port && !port->finish()) {
            hold(PRINTER_ERROR_PROMPT, printing_abandoned::at_printer_error);
        }
    }
}

sheet_answer printer_port::ask(std::string_view question) {
    program_.clear_row(STATUS_ROW);
    program_.print_at(STATUS_ROW, 1, question, reclib::ATTR_BRIGHT);
    const key_code key = program_.get_key();
    if (key == KEY_F3) {
        return sheet_answer::quit;
    }
    // Any key other than F3 and S prints the sheet, Enter included.
    return key == 'S' || key == 's' ? sheet_answer::skip : sheet_answer::print;
}

void printer_port::show_progress(std::string_view notice) {
    program_.clear_row(STATUS_ROW);
    program_.print_at(STATUS_ROW, 1, notice, reclib::ATTR_BRIGHT);
}

}  // namespace qv::ar
