/*
 * Reads the rows between the bars into one string per glyph, adding a row's pieces to the glyphs
 * of its band, and joins the glyphs once their number and sizes agree.
 */
#include "datagen/font_file.h"

#include "datagen/sections.h"
#include "platform/base/strings.h"

namespace qv::datagen {

std::string compile_font(std::string_view source) {
    // The glyphs run from the space to Z, which makes 90 - 32 + 1 = 59.
    constexpr std::size_t GLYPH_COUNT = 'Z' - ' ' + 1;
    constexpr std::size_t HEIGHT = 3;

    std::vector<std::string> glyphs;
    std::size_t band_start = 0;
    std::size_t rows_read = 0;
    for (const std::string_view line : split_lines(source)) {
        if (!line.starts_with('|')) {
            continue;
        }
        const std::vector<std::string_view> pieces = split(line.substr(1, line.size() - 2), '|');
        if (rows_read++ % HEIGHT == 0) {
            // Rows 0, 3 and 6 each open a band. The two rows after them append to the same glyphs,
            // so row 4 adds to what row 3 began.
            band_start = glyphs.size();
        }
        glyphs.resize(band_start + pieces.size());
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            glyphs[band_start + index] += pieces[index];
        }
    }
    if (glyphs.size() != GLYPH_COUNT) {
        reject("the wrong number of glyphs", std::to_string(glyphs.size()));
    }
    std::string file;
    for (const std::string& glyph : glyphs) {
        if (glyph.size() != glyphs.front().size()) {
            reject("a glyph of another size than the first", glyph);
        }
        file += glyph;
    }
    return file;
}

}  // namespace qv::datagen
