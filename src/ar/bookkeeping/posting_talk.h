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

    // A merchandise line under its column titles, and on the row below a question that takes Y
    // or N only. True for Y. The rows are cleared afterwards.
    virtual bool ask_about_line(std::string_view titles, std::string_view line,
                                std::string_view question) = 0;
    // The same with a statement, until a key.
    virtual void show_line(std::string_view titles, std::string_view line,
                           std::string_view statement) = 0;
};

}  // namespace qv::bookkeeping
