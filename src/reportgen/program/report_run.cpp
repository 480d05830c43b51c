/*
 * Carries out one run: settles the channel and the page offsets, then drives the page engine with
 * an output that suits the channel. Paper, a disk file and a serial port each pass their own
 * output to one shared routine, which walks the records of the view. The screen is a run into a
 * temporary file followed by the viewer program. Trouble with records or settings ends the
 * program, while a file or viewer that fails is told in a message and the session goes on.
 */
#include "reportgen/program/report_run.h"

#include "office/settings.h"
#include "platform/program.h"
#include "reportgen/engine/page_engine.h"
#include "reportgen/program/printer_output.h"

namespace qv::reportgen {
namespace {

using namespace winlib;

constexpr char VIEWING_FILE[] = "DELETE.ME";
constexpr char VIEWER[] = "PV.EXE";

[[noreturn]] void stop(desktop& ui, const std::string& message) {
    ui.message_wait(message);
    throw platform::program_exit{1};
}

// Lets the engine step through the view's file in the order of one key. File and record buffer are
// references into the session's report files, so a step replaces the record in the shared buffer,
// and the walk must not outlive those files.
class view_walk : public record_walk {
public:
    view_walk(report_files& files, const report_view& view)
        : file_(files.file(view.slot)), record_(files.record(view.slot)), key_(view.key_number) {}

    btrv_status get_first() override { return file_.btrv_get(GET_FIRST, key_, record_); }
    btrv_status get_next() override { return file_.btrv_get(GET_NEXT, key_, record_); }

private:
    office::btrv_file& file_;
    std::vector<std::byte>& record_;
    int key_;
};

// The channel that a serial port is: nothing reaches it.
class no_pages : public page_output {
public:
    // Claiming success lets the engine go through the report to its end.
    bool write_page(std::string_view) override { return true; }
};

run_outcome run_to(report_session& session, const page_setup& setup, page_output& output) {
    // The page offsets in the setup were settled by the caller before this reading, so it does not
    // alter them for the present run.
    read_info(session);
    view_walk view(session.files, session.report.view);
    const run_outcome outcome =
        run_report(session.report, setup, session.files.records(), view, output, session.started);
    // A read failure ends the program here; a failed output is left in the outcome for the caller
    // to look at.
    if (outcome.read_status != BTRV_OK) {
        stop(session.ui, format("Error: Set currency failure. - %d", outcome.read_status));
    }
    return outcome;
}

void print_on_paper(report_session& session, const page_setup& setup) {
    const office::print_style style = session.report.style;
    printer_pages pages(session, session.report.channel.port);
    // The style's control string has to go ahead of the first page, and the reset string behind
    // the last, before the job is finished. The outcome needs no test for output, as printer_pages
    // waits in its dialog rather than report a failed write.
    pages.printer_write(session.printer.control_strings[style].view());
    run_to(session, setup, pages);
    pages.printer_reset();
    pages.finish();
}

// Into a file; the file's name, or a message and nothing when it could not be written.
bool write_file(report_session& session, const page_setup& setup, const std::string& path) {
    desktop& ui = session.ui;
    // The result is dropped because a path that does not exist yet is a normal case.
    static_cast<void>(ui.pc.files.remove(path));  // it is made anew
    auto output = ui.pc.files.open(path, platform::file_mode::create);
    if (!output) {
        ui.message_wait(format("Error: Could not create %s - %d", path.c_str(), output.error()));
        return false;
    }
    file_pages pages(std::move(*output));
    if (run_to(session, setup, pages).output_failed) {
        ui.message_wait(format("Error: Could not write %s - %d", path.c_str(), pages.error()));
        return false;
    }
    return true;
}

// Workstations share the current directory, so each viewing lies in a directory of its own.
std::optional<std::string> make_viewing_directory(desktop& ui) {
    constexpr int TRIES = 1000;
    platform::dos_error error = platform::DOS_OK;
    // A directory that cannot be made counts as a number in use, and the next one is tried, from
    // QVR1.RUN to QVR999.RUN. The last error is kept for the message.
    for (int number = 1; number < TRIES; ++number) {
        const std::string name = format("QVR%d.RUN", number);
        error = ui.pc.files.make_directory(name);
        if (error == platform::DOS_OK) {
            return name;
        }
    }
    ui.message_wait(format("Error: No directory for %s could be made - %d", VIEWING_FILE, error));
    return std::nullopt;
}

void show_on_screen(report_session& session, const page_setup& setup) {
    desktop& ui = session.ui;
    const std::optional<std::string> directory = make_viewing_directory(ui);
    if (!directory) {
        return;
    }
    const std::string path = *directory + "\\" + VIEWING_FILE;
    if (write_file(session, setup, path)) {
        // The suite's own viewer, or one in the current directory; never a namesake on PATH.
        const std::optional<platform::program_file> viewer = ui.pc.children.find(VIEWER);
        const bool ours = viewer && (viewer->kind == platform::program_kind::of_the_suite ||
                                     ui.pc.files.exists(VIEWER));
        // A viewer that does not qualify is given the result of a file not found, so that both
        // cases end in the one message below.
        const platform::child_result viewed =
            ours ? ui.pc.children.run(VIEWER, {path})
                 : platform::child_result{.error = platform::DOS_FILE_NOT_FOUND};
        if (!viewed.started()) {
            ui.message_wait(format("Error: %s could not be started - %d", VIEWER, viewed.error));
        }
    }
    // The file goes first, since a directory must be empty to be removed. Both are tried even when
    // writing or viewing failed.
    static_cast<void>(ui.pc.files.remove(path));
    static_cast<void>(ui.pc.files.remove(*directory));
}

}  // namespace

void read_info(report_session& session) {
    desktop& ui = session.ui;
    const office::file_table table(ui.pc.records, office::data_directories(ui.pc.variables));
    const std::optional<office::settings_failure> failure =
        office::read_info_area(ui.pc.files, table, session.info);
    if (!failure) {
        return;
    }
    const char* const path = failure->path.c_str();
    // The calls to stop do not return, so the last message is reached by a failure that is neither
    // in a record file nor in opening.
    if (failure->in_record_file) {
        stop(ui, format("Error: Read record failure. %s - %d", path, failure->code));
    }
    if (failure->step == office::settings_step::open) {
        stop(ui, format("Error: Open file failure. %s - %d", path, failure->code));
    }
    stop(ui, format("Error: Read file failure. %s - %d", path, failure->code));
}

void run_once(report_session& session, destination chosen) {
    desktop& ui = session.ui;
    const report_description& report = session.report;
    channel_kind kind = report.channel.kind;
    // Screen and file override the script's channel. Paper keeps it, so a script whose own channel
    // is the screen or a file still goes there.
    if (chosen != destination::paper) {
        kind = chosen == destination::screen ? channel_kind::screen : channel_kind::file;
    } else if (kind == channel_kind::printer || kind == channel_kind::serial) {
        session.slot_paper = session.info.user.printers[session.slot].paper[report.style];
    }
    page_setup setup{kind, report.top_offset, report.left_offset};
    // Once set by a run on paper, the slot's setting stays in the session and also shifts later
    // runs to the screen or a file.
    if (session.slot_paper) {
        // A negative offset counts as 0. The braces widen the stored number to int, as std::max
        // needs two arguments of one type.
        setup.top_offset = std::max(0, int{session.slot_paper->line_offset});
        setup.left_offset = std::max(0, int{session.slot_paper->column_offset});
    }
    // The file's name is asked first: the run begins only when it is known.
    const std::string disk_file = kind == channel_kind::file ? ask_output_file(session) : "";
    // Leaves one row free below the prompts: with three prompt rows from row 5 on, the message
    // stands at 5 + 3 + 1 = 9.
    const int row = RUN_WINDOW.top + session.prompt_rows + 1;
    ui.put_text(row, RUN_WINDOW.left, "Printing... any key to pause, <F3> to Abort.", GREY_ON_BLUE);
    ui.pc.refresh();
    switch (kind) {
        case channel_kind::printer: print_on_paper(session, setup); break;
        case channel_kind::serial: {
            no_pages nowhere;
            run_to(session, setup, nowhere);
            ui.message_wait(
                format("Nothing was printed: COM%d is a serial port, which takes no "
                       "report.",
                       report.channel.port + 1));
            break;
        }
        case channel_kind::screen: show_on_screen(session, setup); break;
        case channel_kind::file: write_file(session, setup, disk_file); break;
    }
}

}  // namespace qv::reportgen
