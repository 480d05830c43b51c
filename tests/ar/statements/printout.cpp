#include "ar/statements/printout.h"

namespace qv::testing {

void printout::begin_style(office::print_style style) {
    const office::paper_setting& setting = slot_.paper[style];
    head_.begin(setting.line_offset, setting.column_offset);
    head_.printer_puts(printer_.control_strings[style].view());
}

std::string statement_text(const ar::statement& printed, const office::printer_record& printer,
                           const office::printer_slot& slot) {
    printout paper(printer, slot);
    static_cast<void>(ar::print_statement(printed, paper));
    return paper.bytes();
}

std::string envelope_text(const office::bill_to_block& bill_to,
                          const office::printer_record& printer, const office::printer_slot& slot) {
    printout paper(printer, slot);
    static_cast<void>(ar::print_envelope(bill_to, paper));
    return paper.bytes();
}

}  // namespace qv::testing
