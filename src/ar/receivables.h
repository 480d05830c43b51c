// The receivables program's state: the record program with the key of the current selection.
#pragma once

#include "office/files/catalogue.h"
#include "reclib/record_program.h"

namespace qv::ar {

class receivables : public reclib::record_program {
public:
    using record_program::record_program;

    // Closes the case files and opens them again, which gives up this workstation's record
    // locks. The program ends when they do not open again.
    void release_record_locks();

    // The case key that the current list was selected by; CASE_BY_PAYOR lists payor accounts.
    int selection_key = office::CASE_BY_NAME;
};

}  // namespace qv::ar
