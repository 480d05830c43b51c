/*
 * Runs a program's entry function from start to exit code. run_main() checks the terminal and
 * builds the real devices; run_on() builds the machine, takes over the screen image of a parent in
 * the suite, runs the entry and passes image and unread text back. Text that no parent took is
 * printed to standard output once the terminal objects are gone.
 */
#include "platform/program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <new>

#include "platform/base/code_page.h"
#include "platform/programs/handover.h"
#include "platform/programs/host_installation.h"
#include "platform/programs/parameter_block.h"

namespace qv::platform {
namespace {

constexpr mode_t NOTHING_FOR_OTHERS = 0007;

// Turns the exceptions that end a program into exit codes; other exceptions pass through to the
// caller.
int run_to_the_end(machine& pc, const program_entry& entry, const arguments& words) {
    try {
        return entry(pc, words);
    } catch (const program_exit& exit) {
        return exit.code;
    } catch (const terminal_lost&) {
        return EXIT_TERMINAL_LOST;
    } catch (const std::bad_alloc&) {
        pc.screen.print("\nOut of memory.\n");
        return 1;
    }
}

void print_last_words(std::string_view characters) {
    for (const std::string_view line : split_lines(characters)) {
        std::puts(to_utf8(line).c_str());
    }
}

int refuse(const std::string& reason) {
    std::fprintf(stderr, "Quarrow %s\n", reason.c_str());
    return 1;
}

}  // namespace

program_outcome run_on(const devices& attached, environment variables, const program_entry& entry,
                       const arguments& words) {
    std::optional<parameter_block> parent =
        parameter_block::open(variables.get(HANDOVER_VARIABLE).value_or(""), "0");
    // Without this, children would inherit the number of a descriptor meant for this program
    // alone.
    variables.unset(HANDOVER_VARIABLE);

    machine pc(attached, std::move(variables));
    if (const std::optional<handover> given =
            parent ? read_handover(parent->memory()) : std::nullopt) {
        pc.screen.set_image(given->image);
    }
    // Braced initializers run in order, so the program has ended before its unread text is taken.
    program_outcome outcome{.exit_code = run_to_the_end(pc, entry, words),
                            .unread_text = pc.screen.take_unread_text()};
    if (parent &&
        write_handover(parent->memory(), {pc.screen.image(), outcome.unread_text}) == DOS_OK) {
        // The parent has the text now; if the write fails, it stays here for run_main() to print.
        outcome.unread_text.clear();
    }
    return outcome;
}

int run_main(int argc, char** argv, const program_entry& entry) {
    umask(NOTHING_FOR_OTHERS);
    const environment variables = environment::of_this_process();

    // A child goes to work even when the terminal has just been lost: its parent may be in the
    // middle of a run of writes.
    const bool is_child = variables.get(HANDOVER_VARIABLE).has_value();
    if (!is_child && (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0)) {
        return refuse("needs a terminal for its input and output.");
    }
    const std::string type = variables.get("TERM").value_or("");
    const std::optional<terminfo> entry_for_type = terminfo::load(type);
    if (!entry_for_type) {
        return refuse(
            format("cannot use the terminal type \"%s\". Try TERM=xterm-256color.", type.c_str()));
    }

    program_outcome outcome;
    {
        // signals comes first because device and suite are given it and must be destroyed before
        // it.
        host_signals signals;
        host_terminal device(*entry_for_type, speaks_utf8(variables), is_child, signals);
        host_installation suite(device, signals);
        const host_clock clock;
        // Skips the program's own name; with argc 0 the range is empty.
        outcome = run_on({device, clock, suite}, variables, entry,
                         arguments(argv + std::min(argc, 1), argv + argc));
    }
    print_last_words(outcome.unread_text);
    return outcome.exit_code;
}

}  // namespace qv::platform
