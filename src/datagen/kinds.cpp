/*
 * Looks a kind's name up in a table and runs that kind's function on the source; the functions
 * share one signature, so a table row can point at any of them.
 */
#include "datagen/kinds.h"

#include <stdexcept>

#include "datagen/font_file.h"
#include "datagen/settings_files.h"

namespace qv::datagen {
namespace {

// Text needs no further change, as main.cpp has already converted it to code page 437.
std::string compile_text(std::string_view source) {
    return std::string(source);
}

struct file_kind {
    std::string_view name;
    std::string (*compile)(std::string_view source);
};

constexpr file_kind KINDS[] = {
    {"colours", compile_colours},
    {"font", compile_font},
    {"printers", compile_printers},
    {"text", compile_text},
};

}  // namespace

std::string compile(std::string_view kind, std::string_view source) {
    for (const file_kind& known : KINDS) {
        if (known.name == kind) {
            return known.compile(source);
        }
    }
    throw std::runtime_error("no kind of file is named " + std::string(kind));
}

}  // namespace qv::datagen
