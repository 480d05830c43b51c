// Turns the bytes that a terminal sends into key codes.
//
// The terminal database comes first. It is often wrong about the terminal that is really there,
// so the common xterm and VT forms are always understood as well.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/keys.h"
#include "platform/terminal/terminfo.h"

namespace qv::platform {

class key_decoder {
public:
    // `erase` is the byte that the terminal's Backspace key sends.
    key_decoder(const terminfo& entry, char erase, bool utf8);

    // Whether more bytes of the same keystroke may follow these.
    bool is_incomplete(std::string_view bytes) const;
    // The key of one whole keystroke; nothing for one that the programs have no code for.
    std::optional<key_code> decode(std::string_view bytes) const;

private:
    std::optional<key_code> decode_character(std::string_view bytes) const;

    std::map<std::string, key_code, std::less<>> described_;
    char erase_;
    bool utf8_;
};

}  // namespace qv::platform
