/*
 * Compiles small source texts with compile() and checks the bytes of the resulting printer
 * records, then checks that faulty sources throw.
 */
#include "datagen/kinds.h"

#include <gtest/gtest.h>

#include "office/records/printers.h"

namespace qv::datagen {
namespace {

TEST(printer_source, gives_one_record_for_each_section_with_its_escapes_resolved) {
    // The doubled backslashes are C++ quoting: the compiler under test reads \e, \x0F and \\, and
    // must turn them into the bytes 033, 017 and one backslash.
    const std::string file =
        compile("printers", "# two\n[Plain]\n[Laser]\nform = \\e(s12H\\x0F\\\\\nreset = \\eE\n");

    ASSERT_EQ(file.size(), 2 * sizeof(office::printer_record));
    // Records follow the order of the sections, so Laser is the second half.
    const auto laser = from_bytes<office::printer_record>(as_bytes(file).last(file.size() / 2));
    EXPECT_EQ(laser.name.trimmed(), "Laser");
    EXPECT_EQ(laser.control_strings[office::STYLE_FORM].view(), "\033(s12H\017\\");
    EXPECT_EQ(laser.reset_string.view(), "\033E");
}

TEST(faulty_source, stops_the_build) {
    // Among these are a setting before the first section, a misspelt setting name, a zero byte and
    // a \x escape with one digit.
    const std::pair<std::string, std::string> sources[] = {
        {"printers", "form = before any printer"},
        {"printers", "[P]\nfrom = x"},
        {"printers", "[P]\nform = \\x00"},
        {"printers", "[P]\nform = \\x1"},
        {"printers", "[P]\nform = " + std::string(68, 'x')},
        {"colours", "[colour 0]\nbars = white"},
        {"font", "|#|\n|#|\n|#|\n"},
    };
    for (const auto& [kind, source] : sources) {
        EXPECT_THROW(compile(kind, source), std::runtime_error) << source;
    }
}

}  // namespace
}  // namespace qv::datagen
