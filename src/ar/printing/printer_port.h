// The workstation's printers as the statement run uses them: the choice of a printer slot for a
// style of printing, the bytes on their way to the slot's port, and the user at the printer, who
// may pause the printing, mend a printer that is not ready, or give up.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "ar/statements/statement_printer.h"
#include "office/records/info_area.h"
#include "platform/print_job.h"
#include "reclib/record_program.h"

namespace qv::ar {

// Thrown out of the printing when the user gives up; the run that printed catches it.
struct printing_abandoned {
    enum reason { at_pause = 1, at_printer_error = 2 } why;
};

class printer_port final : public statement_printer {
public:
    explicit printer_port(reclib::record_program& program);

    // The slot chosen for the style, or nothing when the user cancelled or the files failed
    // (after a message). Sends the style's control string and shows that printing has begun.
    [[nodiscard]] std::optional<int> select_printer(office::print_style style);
    // Prints on another slot chosen before, with that slot's printer definition.
    void set_printer_slot(int slot);
    // Sends every printer chosen so far its own reset string.
    void printer_reset();
    // Hands each port its job, with the printer error while one cannot take it.
    void finish();

    void begin_style(office::print_style style) override;
    printer_head& head() override { return head_; }
    const office::paper_setting& paper(office::print_style style) const override;
    sheet_answer ask(std::string_view question) override;
    void show_progress(std::string_view notice) override;

private:
    reclib::record_program& program_;
    office::user_settings slots_{};
    office::printer_record printer_{};  // of the current slot
    int slot_ = 0;
    // The definition read for each slot chosen, so that a port only ever gets its own
    // printer's control strings.
    std::array<std::optional<office::printer_record>, office::PRINTER_SLOTS> chosen_;
    std::array<std::unique_ptr<platform::print_job>, 3> jobs_;
    printer_head head_{[this](std::string_view bytes) { send(bytes); }};

    [[nodiscard]] bool read_slots();
    std::optional<int> choose_from_list(const platform::file& printers);
    void show_current_printer();
    platform::print_job& job();
    void send(std::string_view bytes);
    void wait_while_not_ready();
    void pause_when_asked();
    // Shows the prompt on the status row until a key; QUIT throws printing_abandoned.
    void hold(std::string_view prompt, printing_abandoned::reason why);
};

}  // namespace qv::ar
