// A screen as UTF-8 text, for tests to look at.
#pragma once

#include <ostream>
#include <string>

#include "platform/screen/screen.h"

namespace qv::testing {

class screen_text {
public:
    explicit screen_text(const platform::screen_image& image) : image_(image) {}

    // Rows lose their trailing blanks.
    std::string row(int number) const;
    std::string all() const;
    std::string at(platform::position start, int length) const;
    // Searches the rows joined by line ends, without their trailing blanks. A phrase that wraps
    // onto the next row is therefore not found.
    bool contains(std::string_view wanted) const { return all().find(wanted) != std::string::npos; }

    platform::attribute colour_at(platform::position place) const {
        return image_.cells[place.row][place.column].colour;
    }
    platform::position cursor() const { return image_.cursor; }
    platform::cursor_shape shape() const { return image_.shape; }

private:
    // A copy, so a check still sees the same screen when the terminal goes on to show another.
    platform::screen_image image_;
};

}  // namespace qv::testing

namespace qv::platform {

// Stands in the namespace of `position`, where argument-dependent lookup finds it from any test
// that streams one.
inline std::ostream& operator<<(std::ostream& out, position place) {
    return out << "row " << place.row << ", column " << place.column;
}

}  // namespace qv::platform
