// What a posting says to the user, and asks. The accounts-receivable program answers on its
// status rows and in its posting window; nothing here draws.
#pragma once

#include <string_view>

namespace qv::bookkeeping {

class posting_talk {
public:
    virtual ~posting_talk() = default;

    // A message on the status rows, until a key. True when that key was F3.
    virtual bool show_message(std::string_view message) = 0;
};

}  // namespace qv::bookkeeping
