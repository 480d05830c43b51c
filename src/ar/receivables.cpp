/*
 * Reopens the case files to drop record locks, ending the program with exit code 1 if that fails.
 */
#include "ar/receivables.h"

#include "platform/program.h"

namespace qv::ar {

void receivables::release_record_locks() {
    close_db();
    if (!open_db()) {
        static_cast<void>(
            show_message(format("Exiting on failure from open_db - %d", int{case_file.status()})));
        throw platform::program_exit{1};
    }
}

}  // namespace qv::ar
