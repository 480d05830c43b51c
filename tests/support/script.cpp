/*
 * Makes the checks and the steps of a script. Each kind of check pairs a condition with a
 * complaint, and one helper turns the pair into a step that reports against the test's own line
 * and prints the screen. A string of keys is split into strokes, which become typed keys and waits
 * at the end of the queue, so steps are played in the order in which they were added.
 */
#include "support/script.h"

#include <gtest/gtest.h>

#include "platform/base/code_page.h"
#include "platform/base/strings.h"
#include "support/key_names.h"

namespace qv::testing {
namespace {

screen_check expectation(std::function<bool(const screen_text&)> holds, std::string complaint,
                         std::source_location where) {
    // Captures by value, as the check runs long after this function has returned. Its failure does
    // not stop the script; the next steps still run.
    return [=](const screen_text& screen) {
        if (!holds(screen)) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << complaint << " (cursor at " << screen.cursor() << "):\n"
                << screen.all();
        }
    };
}

}  // namespace

screen_check shows(std::string wanted, std::source_location where) {
    return expectation([=](const screen_text& screen) { return screen.contains(wanted); },
                       "The screen lacks \"" + wanted + '"', where);
}

screen_check lacks(std::string unwanted, std::source_location where) {
    return expectation([=](const screen_text& screen) { return !screen.contains(unwanted); },
                       "The screen shows \"" + unwanted + '"', where);
}

screen_check row_shows(int row, std::string wanted, std::source_location where) {
    return expectation(
        [=](const screen_text& screen) {
            // Uses at() and not row(), so the trailing blanks are there and the wanted text may
            // end in blanks.
            return screen.at({row, 0}, platform::SCREEN_COLUMNS).find(wanted) != std::string::npos;
        },
        format("Row %d lacks \"%s\"", row, wanted.c_str()), where);
}

screen_check cursor_at(platform::position place, std::source_location where) {
    return expectation([=](const screen_text& screen) { return screen.cursor() == place; },
                       format("The cursor is not at row %d, column %d", place.row, place.column),
                       where);
}

void script::add(std::string_view keys) {
    constexpr std::string_view WAIT = "Wait ";
    // Holds within one string only; the mark passes to the next key and is cleared there by
    // std::exchange.
    bool ahead = false;
    for (const auto& [text, is_name] : split_keystrokes(keys)) {
        if (is_name && text == "Ahead") {
            ahead = true;
        } else if (is_name && text.starts_with(WAIT)) {
            // "Wait 61" leaves "61" and so becomes a step of 61,000 milliseconds.
            steps.emplace_back(std::chrono::seconds(leading_int(text.substr(WAIT.size()))));
        } else {
            // A misspelt name throws here, while the script is being built and before any program
            // runs.
            add({is_name ? key_named(text).code : key_for(from_utf8(text).value()[0]),
                 std::exchange(ahead, false)});
        }
    }
}

void script::add(const std::function<void()>& action) {
    // Naming the type picks the overload that stores a step; the wrapper drops the screen, which
    // an action does not ask for.
    add(screen_check([action](const screen_text&) { action(); }));
}

void script::add(const script& more) {
    steps.insert(steps.end(), more.steps.begin(), more.steps.end());
}

}  // namespace qv::testing
