// The statement and envelope layouts printed into a text, as one printer slot with one printer
// definition would get them, every question answered with "print".
#pragma once

#include <string>
#include <string_view>

#include "ar/statements/statement_layout.h"
#include "ar/statements/statement_printer.h"

namespace qv::testing {

class printout final : public ar::statement_printer {
public:
    printout(const office::printer_record& printer, const office::printer_slot& slot)
        : printer_(printer), slot_(slot) {}

    void begin_style(office::print_style style) override;
    ar::printer_head& head() override { return head_; }
    const office::paper_setting& paper(office::print_style style) const override {
        return slot_.paper[style];
    }
    ar::sheet_answer ask(std::string_view) override { return ar::sheet_answer::print; }
    void show_progress(std::string_view) override {}

    // What the port has got, underscores sent as blanks.
    const std::string& bytes() const { return bytes_; }

private:
    office::printer_record printer_;
    office::printer_slot slot_;
    std::string bytes_;
    ar::printer_head head_{[this](std::string_view sent) { bytes_ += ar::as_sent(sent); }};
};

std::string statement_text(const ar::statement& printed, const office::printer_record& printer,
                           const office::printer_slot& slot);
std::string envelope_text(const office::bill_to_block& bill_to,
                          const office::printer_record& printer, const office::printer_slot& slot);

}  // namespace qv::testing
