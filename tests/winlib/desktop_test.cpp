/*
 * Runs small pieces of desktop code on a simulated workstation and compares the screen or computed
 * attributes with literal values. Scripts mix screen expectations with keys, so each expectation
 * is met while the piece still waits for input. Every test gets a new home and station.
 */
#include "winlib/desktop.h"

#include <gmock/gmock.h>

#include "support/workstation.h"
#include "winlib/backdrop.h"

namespace qv::winlib {
namespace {

using testing::row_shows;

class desktop_test : public ::testing::Test {
protected:
    testing::temporary_home home;
    // Built from home, so it must stay declared after it.
    testing::workstation station{home};
};

TEST_F(desktop_test, a_window_has_its_border_title_and_shadow_outside_and_leaves_no_trace) {
    station.run(
        [](platform::machine& pc) {
            // Both corners are inclusive and describe the interior: columns 3 to 10 of row 1,
            // which puts the border at columns 2 and 11.
            constexpr box WINDOW = {3, 1, 10, 1};
            desktop ui(pc);
            ui.fill_screen('.', CYAN);
            const platform::saved_screen behind = ui.save_screen();
            ui.open_window(WINDOW, frame_style::double_top_and_bottom, CYAN);
            ui.draw_title(WINDOW, frame_style::double_top_and_bottom, CYAN, WHITE, "Hi");
            ui.get_keystroke();
        },
        row_shows(0, "..╒╡Hi╞════╕."), row_shows(1, ".▌│        │."), row_shows(2, ".▌╘════════╛."),
        row_shows(3, ".▀▀▀▀▀▀▀▀▀..."), " ");
    // The piece restores nothing explicitly; the dots return as its locals are destroyed.
    EXPECT_EQ(station.screen().row(1), std::string(80, '.'));
}

TEST_F(desktop_test, qvterm_overrides_what_the_terminal_can_show) {
    const auto attributes = [&] {
        std::vector<int> found;
        station.run([&](platform::machine& pc) {
            for (const colour index : {0, 3, 4, 8, 14, 17, 79, 128}) {
                found.push_back(desktop(pc).attribute_of(index));
            }
        });
        return found;
    };
    const std::vector in_colour = {0x8F, 0x03, 0x04, 0x08, 0x0E, 0x97, 0x4F, 0x07};
    const std::vector monochrome = {0x8F, 0x07, 0x0F, 0x07, 0x0F, 0xF0, 0x70, 0x07};
    EXPECT_EQ(attributes(), in_colour);
    station.terminal.colour = false;
    EXPECT_EQ(attributes(), monochrome);
    // The terminal is still monochrome here, so only the variable can bring the colour values
    // back.
    station.variables.set("QVTERM", "0");
    EXPECT_EQ(attributes(), in_colour);
}

TEST_F(desktop_test, the_clock_runs_while_a_key_is_awaited) {
    // Two seconds before midnight, so the three-second wait, without a key, must change both date
    // and time.
    station.clock.set(2026, 12, 23, 23, 59, 58);
    station.run(
        [](platform::machine& pc) {
            desktop ui(pc);
            ui.wait_keystroke([&] { return show_clock(ui); });
        },
        row_shows(0, "Wednesday Dec 23, 2026"), row_shows(0, "11:59:58pm"), "<Wait 3>",
        row_shows(0, "Thursday Dec 24, 2026 "), row_shows(0, " 0:00:01am"), " ");
}

}  // namespace
}  // namespace qv::winlib
