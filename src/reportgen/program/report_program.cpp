/*
 * Leads from the command line to repeated runs of one report. The script is loaded, then the
 * record files are opened, then the text is parsed, in this order because the parser looks up
 * field names in the opened files. A failure on the way shows its message and ends the program
 * with code 1. After that a session is built on the parsed report, and a loop asks for options and
 * a destination, runs the report and offers another run.
 */
#include "reportgen/program/report_program.h"

#include "platform/program.h"
#include "reportgen/program/options.h"
#include "reportgen/program/report_run.h"
#include "reportgen/script/parser.h"

namespace qv::reportgen {
namespace {

using namespace winlib;

constexpr std::string_view PROCESSING = "Processing script file. ";
constexpr std::string_view ONE_MOMENT = "- ONE MOMENT PLEASE -";
constexpr std::string_view DEFAULT_TITLE = "Quarrow Report Generator v1.0";

[[noreturn]] void stop(desktop& ui, const script_fault& fault) {
    if (fault.on_console) {
        // From the foot of the screen, and read before the menu that started the program
        // paints over it.
        ui.pc.screen.move_cursor({platform::SCREEN_ROWS - 1, 0});
        ui.pc.screen.print("\n" + fault.message + "\nPress any key to continue...");
        static_cast<void>(ui.get_keystroke());
        ui.pc.screen.print("\n");
    } else {
        ui.message_wait(fault.message);
    }
    throw platform::program_exit{1};
}

// Where the program tells that it reads the script; it stays until the run window opens.
platform::position show_processing(desktop& ui, int first_random, int second_random) {
    // Random numbers up to 32767 put the left edge between columns 5 and 25 and the top between
    // rows 5 and 17. The two texts are 24 and 21 characters long, so the right edge is 72 at most.
    const int left = first_random * 20 / 32767 + 5;
    const int top = second_random * 12 / 32767 + 5;
    const int right = left + static_cast<int>(PROCESSING.size() + ONE_MOMENT.size()) + 2;
    ui.open_window({left, top, right, top + 2}, frame_style::double_top_and_bottom, GREY_ON_BLUE);
    ui.put_text(top, left, PROCESSING, GREY_ON_BLUE);
    ui.put_text(top, left + static_cast<int>(PROCESSING.size()), ONE_MOMENT, BLINKING_ON_BLUE);
    // The place of the blinking words, so that the caller can write them again without blinking
    // once the script is read.
    return {top, left + static_cast<int>(PROCESSING.size())};
}

void open_run_window(report_session& session) {
    desktop& ui = session.ui;
    const box& area = RUN_WINDOW;
    ui.open_window(area, frame_style::double_top_and_bottom, GREY_ON_BLUE);
    const std::string title = session.report.title.value_or(std::string(DEFAULT_TITLE));
    // The title is cut to four cells less than the window's width, which leaves room for the mark
    // and the blank on either side.
    const std::string caption =
        "\xB5 " + title.substr(0, static_cast<std::size_t>(area.width() - 4)) + " \xC6";
    const int column = area.left + (area.width() - static_cast<int>(caption.size())) / 2;
    ui.put_text(area.top - 1, column, caption, GREY_ON_BLUE);
}

// Whether to run again; the options are asked again unless the same ones are kept.
bool ask_rerun(report_session& session) {
    desktop& ui = session.ui;
    const box& area = RUN_WINDOW;
    const auto shape = ui.set_cursor_shape(cursor_shape::normal);
    ui.fill_area(area, GREY_ON_BLUE);
    ui.put_text(area.top, area.left, "Would you like to re-run report? (Y/N): ", GREY_ON_BLUE);
    // The two questions lean opposite ways: here a key other than Y means no, while below a key
    // other than N keeps the options.
    const bool again = to_upper(ui.get_keystroke()) == 'Y';
    ui.put_text(area.top, ui.pc.screen.cursor().column, again ? "Y" : "N", GREY_ON_BLUE);
    if (!again) {
        return false;
    }
    ui.put_text(area.top + 1, area.left, "Use the same options? (Y/N): ", GREY_ON_BLUE);
    const bool same = to_upper(ui.get_keystroke()) != 'N';
    ui.put_text(area.top + 1, ui.pc.screen.cursor().column, same ? "Y" : "N", GREY_ON_BLUE);
    // This can clear the flag but not set it; once it is cleared, run_reports asks the options
    // again before the next run.
    session.options_asked = session.options_asked && same;
    ui.pc.refresh();
    return true;
}

void run_reports(report_session& session) {
    open_run_window(session);
    read_info(session);
    do {
        if (!session.options_asked) {
            ask_options(session);
        }
        const std::optional<destination> chosen = choose_destination(session);
        if (!chosen) {
            throw platform::program_exit{1};
        }
        run_once(session, *chosen);
    } while (ask_rerun(session));
}

}  // namespace

int report_main(platform::machine& pc, const platform::arguments& words) {
    desktop ui(pc);
    const platform::saved_screen behind = ui.save_screen();
    const auto hidden = ui.set_cursor_shape(cursor_shape::hidden);
    // Taken once, so that repeated runs of this session carry the same date and time.
    const platform::local_time started = pc.clock.now();
    std::minstd_rand random(static_cast<unsigned>(pc.clock.elapsed().count()));
    const auto next_random = [&] { return static_cast<int>(random() % 32768); };

    ui.put_text(0, 10, "QVR Vers 1.0", BLACK_ON_CYAN);
    // Drawn in a statement of its own because C++ does not fix the order in which a call's
    // arguments are evaluated.
    const int first = next_random();
    const platform::position moment = show_processing(ui, first, next_random());
    if (words.empty()) {
        stop(ui, {"Error: Script name required."});
    }
    const script_load script = load_script(pc.files, words[0]);
    if (script.fault) {
        stop(ui, *script.fault);
    }
    report_files files(office::file_table(pc.records, office::data_directories(pc.variables)));
    if (const std::optional<open_failure> failure = files.open_report_files()) {
        stop(ui, {format("Error: File open failure, Filename: %s - Error #: B%02d",
                         failure->path.c_str(), failure->status)});
    }
    parse_result parsed = parse_report(script.text, files.fields());
    if (const auto* const fault = std::get_if<script_fault>(&parsed)) {
        stop(ui, *fault);
    }
    // A reference into the parse result, which the session keeps as well, so the result has to
    // live as long as the session does.
    const report_description& report = std::get<report_description>(parsed);
    ui.put_text(moment.row, moment.column, ONE_MOMENT, GREY_ON_BLUE);
    pc.pause(platform::milliseconds(500));

    report_session session(ui, report, files, started);
    run_reports(session);
    return 0;
}

}  // namespace qv::reportgen
