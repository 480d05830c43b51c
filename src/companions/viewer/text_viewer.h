// PV, the viewer that the report generator shows a report on the screen with: it pages through a
// text file, up and down and sideways, until F3.
//
//   PV DELETE.ME
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace qv::companions {

// What part of the file shows: the first line and column on the screen.
class text_page {
public:
    text_page(std::vector<std::string> lines, int rows, int columns);

    // Applies a key that moves the page; false for any other key.
    bool move(key_code key);

    int top() const { return top_; }
    int left() const { return left_; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    int last_top() const;
    int last_left() const;

    std::vector<std::string> lines_;
    int rows_;
    int columns_;
    int widest_ = 0;
    int top_ = 0;
    int left_ = 0;
};

int viewer_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::companions
