/*
 * Plays a script to a program, always from the front of its queue, and moves the virtual clock
 * where a real terminal would wait. A wait for a key first runs the checks that are due against
 * the last screen shown, then types a key, sleeps through a wait or loses the terminal. begin()
 * must come before each run, as it clears what the last one left behind.
 */
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace qv::testing {

using platform::milliseconds;

void scripted_terminal::begin(script steps) {
    script_ = std::move(steps);
    shown_ = {};
    rows_shown_.clear();
    last_key_ = clock_.elapsed();
    lost_ = false;
    bells = 0;
}

void scripted_terminal::show(const platform::screen_image& image) {
    for (int row = 0; row < platform::SCREEN_ROWS; ++row) {
        // Only rows whose cells changed are turned into text, which keeps frequent redraws cheap.
        if (std::memcmp(&image.cells[row], &shown_.cells[row], sizeof image.cells[row]) != 0) {
            rows_shown_.insert(screen_text(image).at({row, 0}, platform::SCREEN_COLUMNS));
        }
    }
    shown_ = image;
}

bool scripted_terminal::ever_showed(std::string_view wanted) const {
    return std::ranges::any_of(
        rows_shown_, [&](const std::string& row) { return row.find(wanted) != std::string::npos; });
}

key_code scripted_terminal::type_next_key() {
    const key_code key = next<typed_key>()->code;
    script_.steps.pop_front();
    last_key_ = clock_.elapsed();
    return key;
}

std::optional<key_code> scripted_terminal::await_key(std::optional<milliseconds> limit) {
    while (const screen_check* check = next<screen_check>()) {
        // Copied and taken off the queue before it runs: a check may call hang_up(), which clears
        // the queue and would destroy the function in the middle of its own call.
        const screen_check current = *check;
        script_.steps.pop_front();
        current(screen_text(shown_));
    }
    if (next<typed_key>() != nullptr) {
        return type_next_key();
    }
    if (const milliseconds* wait = next<milliseconds>()) {
        // With a wait of 61 seconds and a limit of 10, the program gets no key after 10 seconds
        // and 51 stay in the script for its next call.
        sleep(std::min(*wait, limit.value_or(*wait)));
    } else {
        lost_ = true;
    }
    return std::nullopt;
}

std::optional<key_code> scripted_terminal::typed_ahead(milliseconds patience) {
    // A key without the mark stays in the queue until await_key() asks for it, and so does one
    // behind a check that has not run yet.
    if (const typed_key* key = next<typed_key>(); key != nullptr && key->ahead) {
        return type_next_key();
    }
    sleep(patience);
    return std::nullopt;
}

void scripted_terminal::sleep(milliseconds duration) {
    clock_.advance(duration);
    if (milliseconds* wait = next<milliseconds>()) {
        // A scripted wait is the user's doing, so it does not count towards the hour below.
        last_key_ = clock_.elapsed();
        if ((*wait -= duration) <= milliseconds(0)) {
            script_.steps.pop_front();
        }
    }
    // Ends a program that loops without asking for a key: after more than an hour of virtual time
    // the test fails and the terminal is lost.
    if (!lost_ && clock_.elapsed() - last_key_ > std::chrono::hours(1)) {
        ADD_FAILURE() << "The program goes on without ever asking for a key:\n"
                      << screen_text(shown_).all();
        lost_ = true;
    }
}

}  // namespace qv::testing
