// A report script as text: finding and loading the file, cleaning its text, and the blocks that
// its commands are made of.
//
//   <QVRRSF> any words           the first line is a header
//   #STYLE=REPORT                a block to the line end
//   #VIEW(NAME1, 0)              a block to the matching ')'
//   #FORM{ #FIELD(...) }         a block to the matching '}'
//
// Inside double quotes the brackets do not count. "//" starts a comment, even inside quotes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_system.h"

namespace qv::reportgen {

// Why a script cannot run. The message is the system's own; `on_console` ones are printed
// plainly, the others go to the message line.
struct script_fault {
    std::string message;
    bool on_console = false;
};

struct script_load {
    std::string text;  // the cleaned text behind the header line
    std::optional<script_fault> fault;
};

// A name without an extension is given ".RSF".
script_load load_script(const platform::file_system& files, std::string_view path);

// Comments go, TABs and CRs become blanks, and a Ctrl-Z ends the text.
std::string clean_script_text(std::string_view text);

// Positions are indexes into the text; nothing means that the text ends first.
std::optional<std::size_t> find_block_start(std::string_view text, std::size_t position);
std::optional<std::size_t> find_block_end(std::string_view text, std::size_t start);
std::optional<std::size_t> find_quote_end(std::string_view text, std::size_t quote);
// Just behind the next '#' before `end`; `end` itself when there is none.
std::size_t next_command(std::string_view text, std::size_t position, std::size_t end);
// The n-th parameter, counted from 1, of the block from its opening to its closing character,
// without its leading blanks. It runs to its comma or to the block's end.
std::optional<std::string_view> nth_param(std::string_view text, std::size_t start, std::size_t end,
                                          int n);

// Whether the text at the position begins with the name, in any case.
bool begins_with_name(std::string_view text, std::size_t position, std::string_view name);

}  // namespace qv::reportgen
