#include "reclib/ledger/ledger_window.h"

#include <gmock/gmock.h>

#include <vector>

#include "office/files/record_file.h"
#include "office/records/preneed.h"

namespace qv::reclib {
namespace {

// Ten rows, and a page of ten, over thirty lines.
constexpr ledger_shape TEN_ROWS = {
    .first_row = 11, .lines = 10, .page_step = 10, .free_line = true};

struct place {
    int top;
    int current;
    bool operator==(const place&) const = default;
};

place place_of(const ledger_window& window) {
    return {window.top(), window.current()};
}

TEST(a_ledger_window, scrolls_as_little_as_shows_the_selection) {
    ledger_window window(TEN_ROWS);
    window.reset(30, 0);
    EXPECT_EQ(window.row_of(9), 20);
    EXPECT_FALSE(window.select(9));
    EXPECT_TRUE(window.select(30));  // the free place after the last
    EXPECT_EQ(place_of(window), (place{21, 30}));
    EXPECT_TRUE(window.select(3));
    EXPECT_EQ(place_of(window), (place{3, 3}));
    EXPECT_TRUE(window.select(-5));
    EXPECT_EQ(place_of(window), (place{0, 0}));

    ledger_window no_free_place({.first_row = 4, .lines = 17, .page_step = 17});
    no_free_place.reset(20, 0);
    static_cast<void>(no_free_place.select(40));
    EXPECT_EQ(place_of(no_free_place), (place{3, 19}));
}

TEST(a_ledger_window, pages_go_to_the_edge_row_first_and_never_past_the_list) {
    // From a window opened on lines 24-29 of thirty, with the selection on its top row.
    struct move {
        const char* name;
        bool (ledger_window::*step)();
        std::vector<place> after;  // each press in turn
    };
    const move moves[] = {
        {"PgDn", &ledger_window::page_down, {{24, 29}, {20, 29}}},
        {"PgUp", &ledger_window::page_up, {{14, 14}, {4, 4}, {0, 0}}},
        {"a page back", &ledger_window::back_a_page, {{14, 14}, {4, 4}, {0, 0}}},
        {"to the last", &ledger_window::to_last, {{20, 29}, {20, 29}}},
    };
    for (const move& keys : moves) {
        ledger_window window(TEN_ROWS);
        window.reset(30, 24);
        for (const place& wanted : keys.after) {
            static_cast<void>((window.*keys.step)());
            EXPECT_EQ(place_of(window), wanted) << keys.name;
        }
    }
    ledger_window window(TEN_ROWS);
    window.reset(30, 3);
    static_cast<void>(window.page_down());
    EXPECT_EQ(place_of(window), (place{3, 12}));  // the bottom row
    static_cast<void>(window.page_down());
    EXPECT_EQ(place_of(window), (place{13, 22}));  // a page on, still on the bottom row
}

TEST(a_ledger_window, keeps_the_selection_on_a_line_when_lines_go) {
    ledger_window window(TEN_ROWS);
    window.reset(12, 11);  // the last line alone on the top row
    window.set_count(11);
    EXPECT_EQ(place_of(window), (place{10, 10}));  // the window goes back with it
    static_cast<void>(window.to_last());
    EXPECT_EQ(place_of(window), (place{1, 10}));  // back, to fill the window
    window.set_count(0);
    EXPECT_EQ(place_of(window), (place{0, 0}));
    EXPECT_TRUE(window.on_first());
    EXPECT_TRUE(window.on_last());
    EXPECT_FALSE(window.on_line(0));
}

TEST(a_running_balance, adds_each_amount_rounded_to_cents) {
    std::vector<office::positioned<office::preneed_transaction>> lines(3);
    for (auto& line : lines) {
        line.record.amount = 0.125F;  // each rounds to 0.13
    }
    EXPECT_DOUBLE_EQ(running_balance(lines, 2), 0.39);
    EXPECT_DOUBLE_EQ(running_balance(lines, 9), 0.39);
    EXPECT_DOUBLE_EQ(running_balance(lines, -1), 0);
}

}  // namespace
}  // namespace qv::reclib
