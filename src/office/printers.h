// Which printer a workstation uses for a style of printing, and what qv.prn says about it.
#pragma once

#include <string_view>

#include "office/records/info_area.h"
#include "platform/files/file.h"

namespace qv::office {

// In the current directory.
inline constexpr char PRINTER_FILE[] = "qv.prn";

// The first slot that serves the style; slot 0 when none does.
int slot_for_style(const user_settings& user, print_style style);

// 0 for LPT1, which also stands in for a name that is no port.
int port_of(const printer_slot& slot);

// The slot's record of the open printer file.
platform::dos_result<printer_record> read_printer_record(const platform::file& printer_file,
                                                         const printer_slot& slot);

// As the dialogs show it: at most 16 characters, without trailing blanks.
std::string_view printer_name(const printer_record& printer);

}  // namespace qv::office
