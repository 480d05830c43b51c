// A block-letter font. Its source shows the glyphs side by side between bars, in bands of three
// lines; the file holds one glyph after the other, row by row.
#pragma once

#include <string>
#include <string_view>

namespace qv::datagen {

std::string compile_font(std::string_view source);

}  // namespace qv::datagen
