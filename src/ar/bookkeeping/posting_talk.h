// What a posting says to the user, and asks. The accounts-receivable program answers on its
// status rows and in its posting window; nothing here draws.
#pragma once

#include <string_view>

#include "platform/clock.h"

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

    virtual void clear_status_rows() = 0;

    // The posting window over the account screen: it saves the screen, draws a window with
    // interior columns 17 to 63 and rows 11 to 13, and beeps. Closing it restores the screen.
    virtual void open_window() = 0;
    virtual void close_window() = 0;
    // Writes the question and reads Y or N with the cursor on its last character; Y is echoed
    // there. True for Y.
    virtual bool ask_in_window(int row, int column, std::string_view question) = 0;
    // Blanks `width` positions from `blank_from` on the row, then writes the text at `column`.
    virtual void write_in_window(int row, int blank_from, int width, int column,
                                 std::string_view text) = 0;
    // Echoes the Y of a question that the caller asked.
    virtual void echo_yes() = 0;
    // Shows the screen for that long; true when a key was pressed meanwhile, which is read.
    virtual bool wait(platform::milliseconds duration) = 0;
    // Shows the text on the first status row until a key.
    virtual void pause(std::string_view text) = 0;
};

}  // namespace qv::bookkeeping
