// The binary files that hold an installation's settings. The sources in data/settings/ explain
// their own notation.
#pragma once

#include <string>
#include <string_view>

namespace qv::datagen {

// QVCFG: the colour sets, with every workstation on set 0 and no backup option chosen.
std::string compile_colours(std::string_view source);

// qv.prn.
std::string compile_printers(std::string_view source);

}  // namespace qv::datagen
