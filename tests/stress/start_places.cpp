/*
 * Lists where the stress tests begin: for each program its entry point and its start places, each
 * with the arguments, the keys that lead there and a text that must then show. random_keys_test
 * types a place's keys ahead of the random ones each time it starts the program, but looks for the
 * text only at the first start. Keys and texts rest on the data of the busy office and on the
 * order of fields and menus, so a change to either can move a place.
 */
#include "stress/start_places.h"

#include "ar/ar_main.h"
#include "backup/backup_utility.h"
#include "case/case_main.h"
#include "export/case_export.h"
#include "inventory/inventory.h"
#include "reportgen/program/report_program.h"
#include "shell/start/start.h"

namespace qv::stress {
namespace {

// The case program's way to a case of the busy office, by the first letters of its name.
std::string find(std::string_view name) {
    // For "DOE" this gives "<F2>fDOE<Enter><Enter>"; callers append the keys that lead on from the
    // found case.
    return "<F2>f" + std::string(name) + "<Enter><Enter>";
}

// A new at-need case with its funeral number, its name and a date of death.
std::string new_case(std::string_view funeral_number, std::string_view name) {
    // The 16 Downs lead to the date of death, typed as month, day and year: 122626 is 12/26/26.
    // The case is not saved yet; callers add F1 for that, or, in birth_date, go 8 fields back from
    // where this ends.
    return std::string(funeral_number) + "<Enter><Enter>" + std::string(name) +
           "<Enter><Down*16>122626<Enter>";
}

// Each _editor row types the keys of its _lookup row and then Ins, so a change to the way there
// belongs in both. The counts after Down are steps from where the keys before them leave the
// cursor: in a found case 37 reach the hospital and 40 the certifier, and a field added ahead of
// them shifts both. HILL stops at a mismatch message, the sight of card_mismatch;
// long_survivor_list answers it with Q before it turns to page 5.
std::vector<start_place> case_places() {
    // Passed by every row but restricted_level, which passes 4 and finds the same case with the
    // same keys as found_case_page_1.
    const platform::arguments level = {"1"};
    // clang-format off
    return {
        {"start",                        level, "",                                                     "Add/Change a record - pg 1"},
        {"found_case_page_1",            level, find("DOE"),                                            "DOE, JANE"},
        {"found_case_page_2",            level, find("DOE") + "<F7>2",                                  "pg 2"},
        {"found_case_page_3",            level, find("ABLE") + "<F7>3",                                 "pg 3"},
        {"found_case_page_4",            level, find("ROE") + "<F7>4",                                  "pg 4"},
        {"found_case_page_5",            level, find("ABLE") + "<F7>5",                                 "ABLE, ALICE"},
        {"long_survivor_list",           level, find("HILL") + "Q<F7>5<Ctrl-End>",                      "HILL, CHILD 20"},
        {"totals_summary",               level, find("DOE") + "<F7>4<PgDn>",                            "TOTAL"},
        {"restricted_level",             {"4"}, find("DOE"),                                            "DOE, JANE"},
        {"new_case_ready_to_save",       level, new_case("26-101", "ZED, ZOE"),                         "ZED, ZOE"},
        {"survivor_check_of_a_new_case", level, new_case("26-102", "ZED, ZOE") + "<F1>YY",              "Check Survivor"},
        {"survivor_check_with_names",    level, new_case("26-103", "ABLE, ADAM") + "<F1>YY",            "ABLE, ARTHUR"},
        {"accounting_page",              level, find("ABLE") + "<F9>A",                                 "Payment, thank you"},
        {"contract_list",                level, find("QUINN") + "<F9>P",                                "PN-011"},
        {"preneed_page",                 level, find("QUINN") + "<F9>P<Enter>",                         "Pre-Arrangement Manager"},
        {"contract_ledger",              level, find("POE") + "<F9>P<Enter><Down*13>",                  "Press INS"},
        {"model_list",                   level, "<Enter><Enter>YOUNG, YVES<Enter><F8><Enter>",          "Find a Model"},
        {"todo_list",                    level, find("DOE") + "<Alt-F2>",                               "TODO list"},
        {"folder",                       level, find("DOE") + "<PgDn><Down*26>0",                       "Folder Explanations of DOE, JANE"},
        {"nosology",                     level, find("DOE") + "<F7>6",                                  "Nosology Information"},
        {"veteran",                      level, find("DOE") + "<F7>7",                                  "Veteran's Information"},
        {"disposition",                  level, find("DOE") + "<F7>8",                                  "Disposition remarks"},
        {"hospital_lookup",              level, find("DOE") + "<Down*37>M<Enter>",                      "MERCY GENERAL"},
        {"hospital_editor",              level, find("DOE") + "<Down*37>M<Enter><Ins>",                 "Hospital Notecard"},
        {"certifier_lookup",             level, find("DOE") + "<Down*40>K<Enter>",                      "KILDARE, JAMES"},
        {"certifier_editor",             level, find("DOE") + "<Down*40>K<Enter><Ins>",                 "Certifier Notecard"},
        {"group_lookup",                 level, find("DOE") + "<PgDn><Down*3>V<Enter>",                 "Veterans of Foreign Wars"},
        {"group_editor",                 level, find("DOE") + "<PgDn><Down*3>V<Enter><Ins>",            "Group Notecard"},
        {"director_lookup",              level, find("DOE") + "<PgDn><Down*6>R<Enter>",                 "BELL, ROBERT J"},
        {"director_editor",              level, find("DOE") + "<PgDn><Down*6>R<Enter><Ins>",            "Director Notecard"},
        {"clergy_lookup",                level, find("DOE") + "<PgDn><Down*10>G<Enter>",                "GREEN, PASTOR ANN"},
        {"clergy_editor",                level, find("DOE") + "<PgDn><Down*10>G<Enter><Ins>",           "Clergy Notecard"},
        {"cemetery_lookup",              level, find("DOE") + "<PgDn><Down*12>O<Enter>",                "OAK HILL CEMETERY"},
        {"cemetery_editor",              level, find("DOE") + "<PgDn><Down*12>O<Enter><Ins>",           "Cemetery Notecard"},
        {"payor_lookup",                 level, find("EVANS") + "<PgDn><Down*35><Home>P<Enter>",         "VETERANS OFFICE"},
        {"payor_editor",                 level, find("EVANS") + "<PgDn><Down*35><Home>P<Enter><Ins>",    "TW Client Notecard"},
        {"vendor_lookup",                level, find("DOE") + "<F7>4<Down>FLOWERS<Enter>D<Enter>",      "DAILY HERALD"},
        {"vendor_editor",                level, find("DOE") + "<F7>4<Down>FLOWERS<Enter>D<Enter><Ins>", "Vendor Notecard"},
        {"birth_date",                   level, new_case("26-104", "WEST, WANDA") + "<Up*8>031540<Enter>", "03/15/40"},
        {"father",                       level, find("DOE") + "<Down*55>DOE, JOHN SR<Enter><Down*3>",   "Is the father deceased?"},
        {"hebrew_date",                  level, find("DOE") + "<Down*65>",                              "Died B before or A after sunset"},
        {"card_mismatch",                level, find("HILL"),                                           "Hospital record mismatch"},
        {"merchandise",                  level, find("ABLE") + "<F7>4<Down*30>4740<Enter><F2>",         "BRONZE URN"},
    };
    // clang-format on
}

// The first key picks the selection method, and Enter alone takes the one offered. Five rows share
// the sight "Accounts Receivable List", which shows that a list came up but not which method made
// it. Only stored_totals sets the last field, sets_totals: keys typed there can change totals by
// hand, so the test then checks the office with balances::set_by_hand instead of balances::summed.
// The three statement rows from statement_run on are one path, each an Enter further.
std::vector<start_place> receivables_places() {
    const platform::arguments level = {"1"};
    // clang-format off
    return {
        {"start",               level, "",                           "A/R selection method:"},
        {"by_name",             level, "N<Enter>",                   "Accounts Receivable List"},
        {"by_starting_name",    level, "<Enter>DO<Enter>",           "DOE, JANE"},
        {"by_balance",          level, "B100<Enter>Y",               "Accounts Receivable List"},
        {"by_status",           level, "S<Enter><Enter>",            "Accounts Receivable List"},
        {"by_funeral_number",   level, "F26<Enter>",                 "Accounts Receivable List"},
        {"by_age",              level, "A<Enter>Y",                  "Accounts Receivable List"},
        {"by_payor",            level, "P<Enter>",                   "COUNTY WELFARE"},
        {"account_page",        level, "N<Enter><F9>",               "Payment, thank you"},
        {"stored_totals",       level, "N<Enter><Shift-F9>",         "Arrangement:", true},
        {"statement_run",       level, "N<Enter>*P",                 "Enter date to be used for invoices"},
        {"envelopes_question",  level, "N<Enter>*P<Enter>",          "Do you want to print envelopes?"},
        {"statement_printer",   level, "N<Enter>*P<Enter><Enter>",   "Ready to print statement 1 of 4"},
        {"payor_case_list",     level, "P<Enter><F9>",               "Funeral #"},
    };
    // clang-format on
}

// The first digit picks from the main menu and a second one from the menu below it: 7 opens the
// utilities, 71 the manufacturers. The rows under 1 rely on the order of the categories: Enter
// opens the first, with serialized stock, and two Downs lead to the third, with quantity groups.
// Rows that end in _form continue the keys of a list row, so the two change together. Blanks at
// the ends of a sight are part of the text looked for.
std::vector<start_place> inventory_places() {
    const platform::arguments level = {"1"};
    // clang-format off
    return {
        {"start",              level, "",                       " Main Menu "},
        {"categories",         level, "1",                      " Categories "},
        {"serialized",         level, "1<Enter>",               " Serialized Stock "},
        {"quantity_group",     level, "1<Down*2><Enter>",       " Quantity Groups "},
        {"category_edit",      level, "1<F2>",                  " Category Edit "},
        {"new_category",       level, "1<Ins>",                 " Category Entry "},
        {"price",              level, "1<Down><F2><F5>",        "Multiple:"},
        {"stock_item_form",    level, "1<Enter><Ins>",          "Enter the serial number or other I.D."},
        {"quantity_form",      level, "1<Down*2><Enter><Ins>",  "Enter the quantity of items for this group."},
        {"order_form",         level, "2<Enter><Ins>",          " Replenish Stock "},
        {"sale_form",          level, "4<Enter>A<Enter>",       " Item Sales/Reservation "},
        {"unsell_form",        level, "5<Enter><Enter>",        "<F1> Return stock to onhand"},
        {"manufacturer_form",  level, "71<Ins>",                "Enter the ID Code for this MFG/SPLR."},
        {"order",              level, "2<Enter>",               " Needed Stock "},
        {"receive",            level, "3<Enter>",               " Ordered Stock "},
        {"sell",               level, "4<Enter>",               "(A)vailable or (R)eserved"},
        {"unsell",             level, "5<Enter>",               " Reserved/Sold "},
        {"reports",            level, "6",                      "Velmor Analysis"},
        {"on_hand_report",     level, "61",                     "REPORT.TXT"},
        {"utilities",          level, "7",                      "Manage Manufacturer/Supplier Database."},
        {"manufacturers",      level, "71",                     "Company Name"},
        {"gl_codes",           level, "72",                     "G.L. Codes"},
    };
    // clang-format on
}

// Each shipped report at its choice of printer, and the busy office's own that uses every command
// at its first question.
std::vector<start_place> report_places() {
    std::vector<start_place> places;
    for (const char* report :
         {"CASEREG", "SURVIVOR", "ARJOURNL", "PRENEED", "CLERGY", "CEMETERY"}) {
        // The argument stays in capitals while the place's name is in small letters, so CASEREG is
        // tested as QVR_casereg.
        places.push_back({lower_case(report), {report}, "", "Your current printer is:"});
    }
    places.push_back({"every_command", {"EVERY"}, "", "Select Location to process"});
    return places;
}

// F5 opens the INFO pages, and the count after PgDn is a page's distance from the first: 3 for the
// printers, 5 for the folders. A page put in between shifts the counts of those behind it.
std::vector<start_place> menu_places() {
    const platform::arguments quick = {"NOANIM", "NOMEMY", "NODISK"};
    // clang-format off
    return {
        {"start",              quick, "",                       "Funeral Records"},
        {"documents",          quick, "B",                      "Select a Document"},
        {"reports",            quick, "C",                      "Select a Report"},
        {"options",            quick, "H",                      "Select an Option"},
        {"info",               quick, "<F5>",                   "INFO:"},
        {"info_passwords",     quick, "<F5><PgDn>",             "Password 1"},
        {"info_workstation",   quick, "<F5><PgDn*2>",           "INFO: Workstation 000"},
        {"info_printers",      quick, "<F5><PgDn*3>",           "INFO: Printers of this workstation"},
        {"info_reminders",     quick, "<F5><PgDn*4>",           "INFO: Statement reminders"},
        {"info_folders",       quick, "<F5><PgDn*5>",           "INFO: Folders"},
        {"info_new_location",  quick, "<F5><F8>",               "INFO: Location 1"},
    };
    // clang-format on
}

std::vector<start_place> export_places() {
    // The first word names the file that random_keys_test puts into the office as a script that
    // only exits with 0, so both paths must lead to the same file.
    const platform::arguments form = {"C:\\QV\\FORMS\\FORMEX.EXE", "/QV"};
    return {
        {"start", form, "", "Enter Deceased's Name:"},
        {"case_list", form, "DOE<Enter>", "Find a Case"},
    };
}

// The program first asks whether to go on, so each later row begins with Y. From the selection
// list F2 leads to the options, and Down with Enter to the drives.
std::vector<start_place> backup_places() {
    return {
        {"start", {}, "", "Continue with QVBACKER?"},
        {"list", {}, "Y", "Backup Selection List"},
        {"options", {}, "Y<F2>", "Backup Options Adjust"},
        {"drives", {}, "Y<Down><Enter>", "Drive Selection List"},
    };
}

}  // namespace

// The vector is built at the first call and stays as it is. random_keys_test keeps pointers to the
// programs and places in it while its tests run, so they must not move.
const std::vector<stream_program>& stream_programs() {
    // Program and place names joined by an underscore name a test, as in QVAR_by_age, so they take
    // only letters, digits and underscores, and a place's name occurs once in its program. The
    // string after the entry point must spell the same function, since replay() prints it as code.
    static const std::vector<stream_program> PROGRAMS = {
        {"quarrow", shell::start_main, "shell::start_main", menu_places()},
        {"QVNAMES", cases::case_main, "cases::case_main", case_places()},
        {"QVAR", ar::ar_main, "ar::ar_main", receivables_places()},
        {"QVINV", inventory::inventory_main, "inventory::inventory_main", inventory_places()},
        {"QVR", reportgen::report_main, "reportgen::report_main", report_places()},
        {"qvformex", exporter::export_main, "exporter::export_main", export_places()},
        {"QVBACKER", backup::backup_main, "backup::backup_main", backup_places()},
    };
    return PROGRAMS;
}

}  // namespace qv::stress
