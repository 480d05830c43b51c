// The accounts of a selection, 14 to a page, with their amounts coloured by age and a totals
// row; from here accounts are marked and their statements printed, and an account's accounting
// page is opened.
#pragma once

#include <vector>

#include "ar/receivables.h"

namespace qv::ar {

inline constexpr int ROWS_PER_PAGE = 14;

struct list_totals {
    double funeral_charges = 0;
    double finance_charges = 0;
    double balance = 0;

    void add(const office::case_record& account);
};

struct account_selection {
    std::vector<record_position> account_positions;  // 0: the position could not be had
    // Beside each position: the same position while the account is marked for statements, else 0.
    std::vector<record_position> account_marks;
    list_totals totals;
    char status_letter = 0;  // that of a name or status selection, for the help lines
};

// The frame, the column heads and "Totals:".
void draw_list_frame(receivables& app);
void draw_totals(receivables& app, const list_totals& totals);
// One row of the page from the account.
void draw_account_row(receivables& app, int row_on_page, const office::case_record& account,
                      bool marked);

// Until F3, or until statements have been printed.
void run_account_list(receivables& app, account_selection& selection);

}  // namespace qv::ar
