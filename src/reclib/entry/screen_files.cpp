/*
 * Reads the text files of the screens and lays their lines over field tables. An init_screens()
 * call must come before load_screen(), because it fills exceptions_, the list of fields to
 * suppress; without it no field is suppressed. The texts of one screen at a time are held in
 * texts_, with loaded_ telling whose they are, so loading the same screen again reads no file
 * until unload_screen() is called.
 */
#include "reclib/entry/screen_files.h"

#include "office/screen_files.h"
#include "platform/program.h"

namespace qv::reclib {
namespace {

using platform::file_mode;

// Screen ids index this table, so a screen added in one place alone stops the build.
static_assert(office::SCREEN_FILES.size() == SCREEN_COUNT);

constexpr std::size_t LINES_PER_FIELD = 3;
constexpr std::size_t LONGEST_LINE = 98;

std::string name_of(screen_id screen) {
    return std::string(screen_file_name(screen));
}

}  // namespace

std::string_view screen_file_name(screen_id screen) {
    return office::SCREEN_FILES.at(screen);
}

bool screen_files::init_screens() {
    // A missing sizes.scr gives false without a message, and except.dat is then not read.
    return ui_.pc.files.open("sizes.scr", file_mode::read) && read_exceptions(SCREEN_PAGE_1);
}

bool screen_files::init_screens(std::initializer_list<screen_id> screens) {
    // The loop goes on after a failure, so each file that cannot be opened gets its own message.
    bool all_there = true;
    for (const screen_id screen : screens) {
        const std::string name = name_of(screen);
        const auto file = ui_.pc.files.open(name, file_mode::read);
        if (!file) {
            ui_.show_message(
                format("Can't open %s for size check - %d", name.c_str(), file.error()));
            all_there = false;
        }
    }
    // The list must name at least one screen, since its first element is read here.
    return all_there && read_exceptions(*screens.begin());
}

bool screen_files::read_exceptions(screen_id first_screen) {
    exceptions_.clear();
    if (const auto contents = ui_.pc.files.read_file("except.dat")) {
        for (const std::string_view line : split_lines(*contents)) {
            // A line gets its entry even when it lists no usable number, because the position in
            // exceptions_ is the screen id.
            std::vector<int>& numbers = exceptions_.emplace_back();
            for (const std::string_view number : split(line, ',')) {
                numbers.push_back(leading_int(number));
            }
        }
        return true;
    }
    // Without except.dat nothing is suppressed, and success depends on whether the first screen's
    // file opens.
    const auto first = ui_.pc.files.open(screen_file_name(first_screen), file_mode::read);
    if (!first) {
        show_open_error(first_screen, first.error());
    }
    return static_cast<bool>(first);
}

void screen_files::show_open_error(screen_id screen, platform::dos_error error) {
    ui_.show_message(format("error opening screen file %s - %d", name_of(screen).c_str(), error));
}

void screen_files::read_texts(screen_id screen) {
    if (screen == loaded_) {
        return;
    }
    auto contents = ui_.pc.files.read_file(screen_file_name(screen));
    if (!contents) {
        show_open_error(screen, contents.error());
        if (quit_program) {
            quit_program();
        }
        // Reached when quit_program is empty or returns, so load_screen() never goes on without
        // its texts.
        throw platform::program_exit{0};
    }
    texts_ = std::move(*contents);
    loaded_ = screen;
}

void screen_files::unload_screen() {
    texts_.clear();
    // Needed as well as the clearing: with the old id left here, read_texts() would return early
    // and leave the texts empty.
    loaded_ = NO_SCREEN;
}

field_table screen_files::load_screen(screen_id screen, field_table fields) {
    read_texts(screen);
    const std::vector<std::string_view> lines = split_lines(texts_);
    for (std::size_t number = 0; number < fields.size(); ++number) {
        const std::size_t first = number * LINES_PER_FIELD;
        // A field needs all three of its lines. With 8 lines in the file, field 2 starts at 6, and
        // 6 + 3 is more than 8, so it gets the error message instead.
        if (first + LINES_PER_FIELD <= lines.size()) {
            fields[number].mask = lines[first].substr(0, LONGEST_LINE);
            fields[number].label = lines[first + 1].substr(0, LONGEST_LINE);
            fields[number].help_line = lines[first + 2].substr(0, LONGEST_LINE);
        } else if (ui_.show_message(format("error reading %s - '%s' errno=%d, #%zu",
                                           name_of(screen).c_str(), "", platform::DOS_END_OF_FILE,
                                           number))) {
            // Fields from here on keep the texts that the caller's table brought along. When
            // show_message() returns false, the loop tries the next field.
            break;
        }
    }
    if (screen < std::ssize(exceptions_)) {
        for (const int number : exceptions_[screen]) {
            // What is no number reads as 0, so the first field cannot be switched off.
            if (number > 0 && number < std::ssize(fields)) {
                // The field stays in the table, so the numbers of the fields after it do not
                // shift.
                fields[number].row = SUPPRESSED;
            }
        }
    }
    return fields;
}

}  // namespace qv::reclib
