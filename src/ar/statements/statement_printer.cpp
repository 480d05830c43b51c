#include "ar/statements/statement_printer.h"

#include <algorithm>

namespace qv::ar {

std::string as_sent(std::string_view text) {
    std::string sent(text);
    std::ranges::replace(sent, '_', ' ');
    return sent;
}

void printout::begin_style(office::print_style style) {
    const office::paper_setting& setting = slot_.paper[style];
    head_.begin(setting.line_offset, setting.column_offset);
    head_.printer_puts(printer_.control_strings[style].view());
}

void printout::append(std::string_view sent) {
    bytes_ += as_sent(sent);
}

}  // namespace qv::ar
