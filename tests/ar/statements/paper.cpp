#include "ar/statements/paper.h"

namespace qv::testing {

std::vector<sheet> sheets_of(std::string_view bytes) {
    std::vector<sheet> sheets(1);
    std::size_t line = 0;
    std::size_t column = 0;
    for (const char byte : bytes) {
        sheet& current = sheets.back();
        if (byte == '\n') {
            ++line;
        } else if (byte == '\r') {
            column = 0;
        } else if (byte == '\f') {
            sheets.emplace_back();
            line = column = 0;
        } else {
            if (current.size() <= line) {
                current.resize(line + 1);
            }
            std::string& text = current[line];
            if (text.size() <= column) {
                text.resize(column + 1, ' ');
            }
            if (byte != ' ') {
                text[column] = byte;
            }
            ++column;
        }
    }
    return sheets;
}

std::string paper_text(std::string_view bytes) {
    std::string text;
    const std::vector<sheet> sheets = sheets_of(bytes);
    for (std::size_t number = 0; number < sheets.size(); ++number) {
        for (const std::string& line : sheets[number]) {
            text += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
        }
        if (number + 1 < sheets.size()) {
            text += "--- form feed\n";
        }
    }
    return text;
}

}  // namespace qv::testing
