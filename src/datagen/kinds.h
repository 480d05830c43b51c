// The kinds of file that the build makes from the sources in data/.
#pragma once

#include <string>
#include <string_view>

namespace qv::datagen {

// The file's bytes for a source in code page 437. A fault in the source throws a
// std::runtime_error, which stops the build.
std::string compile(std::string_view kind, std::string_view source);

}  // namespace qv::datagen
