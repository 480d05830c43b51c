#include "office/printers.h"

namespace qv::office {

int slot_for_style(const user_settings& user, print_style style) {
    for (int slot = 0; slot < PRINTER_SLOTS; ++slot) {
        if (user.printers[slot].styles.raw().find(STYLE_LETTERS[style]) != std::string_view::npos) {
            return slot;
        }
    }
    return 0;
}

int port_of(const printer_slot& slot) {
    return slot.port.raw() == "LPT2:" ? 1 : slot.port.raw() == "LPT3:" ? 2 : 0;
}

platform::dos_result<printer_record> read_printer_record(const platform::file& printer_file,
                                                         const printer_slot& slot) {
    if (slot.printer_number < 0) {
        return platform::DOS_INVALID_DATA;
    }
    printer_record printer;
    const std::int64_t start = slot.printer_number * std::int64_t{sizeof printer};
    const platform::dos_error error = printer_file.read_at(start, writable_bytes_of(printer));
    if (error != platform::DOS_OK) {
        return error;
    }
    return printer;
}

std::string_view printer_name(const printer_record& printer) {
    constexpr std::size_t SHOWN_LENGTH = 16;
    return trim_right(printer.name.view().substr(0, SHOWN_LENGTH));
}

}  // namespace qv::office
