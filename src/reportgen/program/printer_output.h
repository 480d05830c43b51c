// Pages on their way to a printer port, and the dialog for a printer that is not ready.
#pragma once

#include <string_view>

#include "platform/print_job.h"
#include "reportgen/engine/page_engine.h"
#include "reportgen/program/session.h"

namespace qv::reportgen {

class printer_pages : public page_output {
public:
    printer_pages(report_session& session, int port)
        : session_(session), job_(session.ui.pc.files, session.ui.pc.variables, port) {}

    // Waits with the dialog while the port is not ready; Abort there ends the program.
    void printer_write(std::string_view bytes);
    bool write_page(std::string_view bytes) override {
        printer_write(bytes);
        return true;
    }
    // The printer definition's reset string, which undoes the style's control string.
    void printer_reset() { printer_write(session_.printer.reset_string.view()); }
    // Hands the job to the port, with the dialog while it cannot take it.
    void finish();

private:
    report_session& session_;
    platform::print_job job_;
};

// Shows where the printer failed and waits for C to continue; A ends the program with code 0.
void printer_error_dialog(report_session& session);

// Pages into a text file of the disk.
class file_pages : public page_output {
public:
    explicit file_pages(platform::file output) : output_(std::move(output)) {}

    bool write_page(std::string_view bytes) override {
        error_ = output_.write(bytes);
        return error_ == platform::DOS_OK;
    }
    platform::dos_error error() const { return error_; }

private:
    platform::file output_;
    platform::dos_error error_ = platform::DOS_OK;
};

}  // namespace qv::reportgen
