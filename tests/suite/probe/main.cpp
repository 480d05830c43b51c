// A program for the tests of the real terminal: it lists the codes of the keys that it gets.
// 'q' ends it, 'x' crashes it and 's' runs its argument through the shell.

#include <cstdlib>

#include "platform/base/code_page.h"
#include "platform/program.h"
#include "platform/screen/frames.h"

namespace {

using namespace qv;

int probe_main(platform::machine& pc, const platform::arguments& words) {
    constexpr platform::box INSIDE = {1, 1, 78, 23};
    draw_border(pc.screen, INSIDE, platform::frame_style::double_all, 0x1F);
    pc.screen.write({0, 2}, "Peña \x1b[2J"_cp, 0x1F);
    for (;;) {
        const key_code key = pc.keyboard.read();
        if (key == 'q') {
            pc.screen.print("Goodbye");
            return 0;
        }
        if (key == 'x') {
            std::abort();
        }
        if (key == 's') {
            const platform::child_result result = pc.children.run_command_line(words.at(0));
            pc.screen.print(format("signal %d ", result.signal), platform::PLAIN_TEXT, INSIDE);
        }
        pc.screen.print(format("%05X ", key), platform::PLAIN_TEXT, INSIDE);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, probe_main);
}
