#include "shell/menu/option_file.h"

#include "platform/base/code_page.h"
#include "platform/base/strings.h"

namespace qv::shell {

option_table parse_option_file(std::string_view contents) {
    constexpr int COMMAND_WIDTH = 78;

    // An office edits these files with the host's editor, which writes UTF-8.
    const std::string characters = from_utf8(contents).value_or(std::string(contents));
    std::vector<std::string_view> lines = split_lines(characters);

    option_table table;
    lines.resize(2 * table.size());
    for (std::size_t index = 0; index < table.size(); ++index) {
        table[index].label = lines[2 * index].substr(0, OPTION_LABEL_WIDTH);
        table[index].command = lines[2 * index + 1].substr(0, COMMAND_WIDTH);
    }
    return table;
}

}  // namespace qv::shell
