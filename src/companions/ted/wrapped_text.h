// A text of a few paragraphs, wrapped at word boundaries into lines of one width, with a cursor.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qv::companions {

struct text_place {
    int line = 0;
    int column = 0;
};

class wrapped_text {
public:
    wrapped_text(std::string text, int width, std::size_t capacity);

    const std::string& text() const { return text_; }
    int line_count() const { return static_cast<int>(starts_.size()); }
    // Without its line break.
    std::string line(int number) const;
    text_place cursor() const;

    // False when the text is full.
    bool insert(char character);
    void erase_before();
    void erase_at();
    void move_by(int characters);
    void move_lines(int lines);
    void to_line_start();
    void to_line_end();

private:
    void wrap();
    std::size_t line_end(int number) const;  // before its line break or trailing blank

    std::string text_;
    int width_;
    std::size_t capacity_;
    std::size_t cursor_ = 0;
    std::vector<std::size_t> starts_;
};

}  // namespace qv::companions
