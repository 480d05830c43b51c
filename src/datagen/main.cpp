// Run by the build: turns the readable sources in data/ into the files that the programs read.
//
//   datagen KIND OUTPUT [SOURCE...]
//   datagen dictionary OUTPUT        the report dictionary, a record file

#include <iostream>
#include <stdexcept>

#include "datagen/kinds.h"
#include "datagen/report_dictionary.h"
#include "platform/base/code_page.h"
#include "platform/files/file.h"

namespace {

using namespace qv;

// Converts each source by itself rather than the joined text, so that the error can name the path
// at fault.
std::string read_source(const std::string& path) {
    const auto source = platform::file::open(path, platform::file_mode::read);
    const auto contents = source ? source->read_all() : source.error();
    if (!contents) {
        throw std::runtime_error("cannot read " + path);
    }
    const std::optional<std::string> converted = from_utf8(*contents);
    if (!converted) {
        throw std::runtime_error(path + " has a character that code page 437 lacks");
    }
    return *converted;
}

void generate(const std::vector<std::string>& words) {
    if (words.size() < 2) {
        throw std::runtime_error("usage: datagen KIND OUTPUT [SOURCE...]");
    }
    if (words[0] == "dictionary") {
        datagen::write_report_dictionary(words[1]);
        return;
    }
    // The sources are joined with nothing between them: a file that ends in AB without a line end
    // and a next one that starts with CD give the line ABCD.
    std::string source;
    for (const std::string& path : std::span(words).subspan(2)) {
        source += read_source(path);
    }
    // Compiling comes before the output is opened, so a fault in the source throws while an
    // earlier output is still untouched.
    const std::string contents = datagen::compile(words[0], source);
    auto output = platform::file::open(words[1], platform::file_mode::create);
    if (!output || output->write(contents) != platform::DOS_OK) {
        throw std::runtime_error("cannot write " + words[1]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The program's own name in argv[0] is left out, which makes words[0] the kind and
        // words[1] the output.
        generate({argv + 1, argv + argc});
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << "datagen: " << error.what() << '\n';
        return 1;
    }
}
