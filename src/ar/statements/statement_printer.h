// What the statement and envelope layouts print on: a printer slot of the workstation with its
// head, and the user beside it, who may be asked before each sheet. The statement run prints on
// a port; a printout keeps the bytes as text.
#pragma once

#include <string>
#include <string_view>

#include "ar/statements/printer_head.h"
#include "office/records/printers.h"

namespace qv::ar {

enum class sheet_answer { print, skip, quit };

class statement_printer {
public:
    virtual ~statement_printer() = default;

    // Sends the style's control string and puts the head at the top with the style's offsets.
    virtual void begin_style(office::print_style style) = 0;
    virtual printer_head& head() = 0;
    // Of the current slot.
    virtual const office::paper_setting& paper(office::print_style style) const = 0;
    // Asked only of paper that is not continuous.
    virtual sheet_answer ask(std::string_view question) = 0;
    // What is being printed, on the bottom row.
    virtual void show_progress(std::string_view notice) = 0;
};

// Into a text, as one printer slot with one printer definition would get it, answering every
// question with "print".
class printout final : public statement_printer {
public:
    printout(const office::printer_record& printer, const office::printer_slot& slot)
        : printer_(printer), slot_(slot) {}

    void begin_style(office::print_style style) override;
    printer_head& head() override { return head_; }
    const office::paper_setting& paper(office::print_style style) const override {
        return slot_.paper[style];
    }
    sheet_answer ask(std::string_view) override { return sheet_answer::print; }
    void show_progress(std::string_view) override {}

    // What the port has got, underscores sent as blanks.
    const std::string& bytes() const { return bytes_; }

private:
    office::printer_record printer_;
    office::printer_slot slot_;
    std::string bytes_;
    printer_head head_{[this](std::string_view sent) { append(sent); }};

    void append(std::string_view sent);
};

// The bytes that the port gets for a text: an underscore is a blank on paper.
std::string as_sent(std::string_view text);

}  // namespace qv::ar
