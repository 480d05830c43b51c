// What the statement and envelope layouts print on: a printer slot of the workstation with its
// head, and the user beside it, who may be asked before each sheet. The statement run prints on
// a port.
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

// The bytes that the port gets for a text: an underscore is a blank on paper.
std::string as_sent(std::string_view text);

}  // namespace qv::ar
