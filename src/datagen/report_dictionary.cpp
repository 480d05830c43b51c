/*
 * Builds the table that tells where each named field of the office records lies, and stores it as
 * a record file with two keys. write_report_dictionary makes the file and fills it from
 * report_dictionary, which passes one builder through the describe_ functions in turn. The builder
 * carries state between calls: begin_file picks the file that later fields belong to, and a block
 * adds its prefix and its place in the record while its members are described. Names share a
 * single space over all the files, so they must be unique, and each has at most 16 characters.
 */
#include "datagen/report_dictionary.h"

#include <set>
#include <stdexcept>

#include "datagen/dictionary_builder.h"
#include "office/files/btrv_file.h"
#include "office/records/ar_transaction.h"
#include "office/records/case_detail_record.h"
#include "office/records/case_record.h"
#include "office/records/location_record.h"
#include "office/records/notecards.h"
#include "office/records/preneed.h"
#include "office/records/status_record.h"
#include "office/records/survivor_record.h"
#include "office/records/todo_record.h"
#include "platform/files/file_system.h"

namespace qv::datagen {

// Puts the prefix of the enclosing blocks before the field's own name and adds the block's place
// to the field's, so that a describe_ function can be written relative to its block. Under
// FATHER_, BIRTHPL becomes FATHER_BIRTHPL, and a member 20 bytes into a block that starts at 300
// gets the offset 320. The entry also takes its file from the builder, so begin_file has to come
// before the first field.
void dictionary_builder::add(std::string_view name, std::size_t offset, std::size_t length,
                             char type) {
    const std::string full = prefix_ + std::string(name);
    office::dictionary_entry entry;
    // A name of exactly 16 characters still fits, as ATTENDING_DOC_ID does. One of 17 stops the
    // build here, so a name is never cut short without notice.
    if (full.size() > entry.name.size()) {
        throw std::runtime_error("the dictionary name " + full + " is longer than 16");
    }
    entry.name = text<16>(full);
    // The stored number is one above file_: 0 is stored as 1. Whoever reads the dictionary has to
    // take the one off again.
    entry.file = static_cast<std::int16_t>(file_ + 1);
    entry.offset = static_cast<std::int16_t>(base_ + offset);
    entry.length = static_cast<std::int16_t>(length);
    entry.type = type;
    entries_.push_back(entry);
}

namespace {

using namespace office;
using builder = dictionary_builder;

// clang-format off
void describe_address(builder& d) {
    // These names are bare, so each caller must be inside a prefix that keeps them apart from
    // other addresses: BILL_ and BILL2_ give BILL_ADDR1 and BILL2_ADDR1.
    d.field("ADDR1", &address_block::line_1);
    d.field("ADDR2", &address_block::line_2);
    d.field("CITY", &address_block::city_line);
}

// The empty prefix lets the address names carry on the caller's own, so CLG_HOME_ yields
// CLG_HOME_ADDR1 next to CLG_HOME_PHONE. The longest names here have five characters, which leaves
// a caller's prefix at most 11.
void describe_contact(builder& d) {
    d.block("", &contact_block::address, describe_address);
    d.field("PHONE", &contact_block::phone);
}

// Serves both parents and relies on their prefixes, since a bare DECEASED or SSN would repeat a
// name of the case itself. The longest result, FATHER_DECEASED, has 15 characters.
void describe_parent(builder& d) {
    d.field("NAME", &parent_block::name);
    d.field("SSN", &parent_block::ssn);
    d.field("BIRTHPL", &parent_block::birthplace);
    d.field("BIRTH", &parent_block::birth_date);
    d.field("DECEASED", &parent_block::deceased);
}

// The case fields have no prefix for their file, so they claim plain names such as DECEASED, SSN
// and DIRECTOR. Fields of the same meaning in other files need a prefix or an ending to stay
// distinct.
void describe_case(builder& d) {
    d.begin_file(FILE_CASES);
    d.field("STATUS", &case_record::status);
    // The key is a struct within the record, so two member pointers lead to each of its parts, and
    // the name and the funeral number become separate entries.
    d.field("DECEASED", &case_record::key, &case_key::name);
    d.field("FUNERAL_NO", &case_record::key, &case_key::funeral_number);
    d.field("NOSOLOGY_DATE", &case_record::nosology_date);
    d.field("CASE_DATE", &case_record::case_date);
    d.field("FILING_NO", &case_record::filing_number);
    d.field("FILING_CODE", &case_record::filing_code);
    d.field("PRENEED_DATE", &case_record::preneed_date);
    d.field("LOCATION", &case_record::location);
    d.field("GROUP_NAME", &case_record::group_name);
    d.field("DIRECTOR", &case_record::director_code);
    d.field("PAYOR_NO", &case_record::payor_number);
    d.field("SSN_NUMBER", &case_record::ssn_number);
    d.field("CASE_TYPE", &case_record::case_type);
    // Inside the block the member pointers count from the start of residence_block, not of the
    // record; the builder supplies the difference.
    d.block("RES_", &case_record::residence, [](builder& r) {
        r.field("STREET", &residence_block::street);
        r.field("CITY", &residence_block::city_state);
        r.field("COUNTY", &residence_block::county);
        r.field("TOWNSHIP", &residence_block::township);
        r.field("ZIP", &residence_block::zip);
        r.field("PLACE_KIND", &residence_block::place_kind);
        r.field("YEARS", &residence_block::years_in_county);
        r.field("SINCE", &residence_block::resident_since);
        r.field("IN_CITY", &residence_block::inside_city_limits);
        r.field("ON_FARM", &residence_block::on_farm);
    });
    d.field("DIED_IN_CITY", &case_record::died_inside_city_limits);
    d.field("BIRTH_DATE", &case_record::birth_date);
    d.field("DEATH_DATE", &case_record::death_date);
    d.field("HISPANIC", &case_record::hispanic_origin);
    // This prefix also begins the plain names BIRTH_DATE and BIRTH_REC_SEEN, so a member added
    // here cannot be called DATE or REC_SEEN. BIRTH_PLACE_KIND uses all 16 characters, 6 for the
    // prefix and 10 for the name.
    d.block("BIRTH_", &case_record::birthplace, [](builder& b) {
        b.field("COUNTRY", &birthplace_block::country);
        b.field("CITY", &birthplace_block::city_state);
        b.field("COUNTY", &birthplace_block::county);
        b.field("PLACE_KIND", &birthplace_block::place_kind);
    });
    d.field("US_CITIZEN", &case_record::us_citizen);
    d.field("BIRTH_REC_SEEN", &case_record::birth_record_seen);
    d.field("AGE", &case_record::age_at_death);
    // DATE is taken under this prefix by DEATH_DATE above, and TIME by DEATH_TIME in the case
    // details. Being in another file does not help, because names are compared over the whole
    // dictionary.
    d.block("DEATH_", &case_record::death_place, [](builder& p) {
        p.field("CITY", &death_place_block::city_state);
        p.field("PLACE_KIND", &death_place_block::place_kind);
        p.field("COUNTY", &death_place_block::county);
        p.field("TOWNSHIP", &death_place_block::township);
    });
    d.field("MARITAL", &case_record::marital_status);
    d.field("SEX", &case_record::sex);
    d.field("SSN", &case_record::ssn);
    d.field("RACE", &case_record::race);
    d.field("ANCESTRY", &case_record::ancestry);
    d.field("CONGREGATION", &case_record::congregation);
    d.field("HEBREW_DEATH", &case_record::hebrew_death_date);
    d.field("SUNSET", &case_record::sunset);
    d.block("FATHER_", &case_record::father, describe_parent);
    d.block("MOTHER_", &case_record::mother, describe_parent);
    d.field("EDUCATION", &case_record::education_years);
    d.field("OCCUPATION", &case_record::occupation);
    d.field("INDUSTRY", &case_record::industry);
    d.field("INDUSTRY_YEARS", &case_record::years_in_industry);
    d.field("EMPLOYER", &case_record::employer);
    d.field("EMPLOYER_YEARS", &case_record::years_with_employer);
    d.field("RELIGION", &case_record::religion);
    d.field("STMT_COPIES", &case_record::statement_copies);
    d.field("STMTS_PRINTED", &case_record::statements_printed);
    d.field("REMINDER_LEVEL", &case_record::reminder_level);
    d.field("DUE_DATE", &case_record::due_date);
}

// Serves the services and the allowances alike, as their lines are of one type; the array's own
// name, SVC or ALW, tells the entries apart.
void describe_charge(builder& d) {
    d.field("CODE", &charge_line::code);
    d.field("DESC", &charge_line::description);
    d.field("AMOUNT", &charge_line::amount);
}

// Names have to be short here, because the array's name and something to tell its elements apart
// come first: ENL and DECORATIONS alone take 3 + 11 = 14 of the 16 characters.
void describe_enlistment(builder& d) {
    d.field("COMPONENT", &enlistment_block::component);
    d.field("ENTERED", &enlistment_block::entered_date);
    d.field("SEPARATED", &enlistment_block::separated_date);
    d.field("SERVICE_NO", &enlistment_block::service_number);
    d.field("ORG", &enlistment_block::organization);
    d.field("RANK", &enlistment_block::rank);
    d.field("BRANCH", &enlistment_block::branch);
    d.field("PAPERS", &enlistment_block::discharge_papers_seen);
    d.field("DISCHARGE", &enlistment_block::discharge_kind);
    d.field("ENT_PLACE", &enlistment_block::entered_place);
    d.field("SEP_PLACE", &enlistment_block::separated_place);
    d.field("DECORATIONS", &enlistment_block::decorations);
    d.field("WAR", &enlistment_block::war);
    d.field("YEARS", &enlistment_block::years_served);
}

// Leaves out the enlistments, which also belong to veteran_block; describe_case_detail enters them
// separately under a shorter name.
void describe_veteran(builder& d) {
    d.field("INFO_CODES", &veteran_block::information_codes);
    d.field("WHO", &veteran_block::who_served);
    d.field("MARKER", &veteran_block::marker_kind);
    d.field("EMBLEM", &veteran_block::religious_emblem);
    d.field("FLAG_TO", &veteran_block::flag_recipient);
    d.field("BENEFITS", &veteran_block::drew_benefits);
    d.field("CLAIM_NO", &veteran_block::claim_number);
    d.field("SVC_CONN", &veteran_block::service_connection);
    d.field("REGION", &veteran_block::regional_office);
    d.field("SERVED_AS", &veteran_block::served_as);
}

// The empty name files the card's name under the prefix itself, so a HOSPITAL block gives HOSPITAL
// and HOSPITAL_ID. Callers therefore pass a prefix that is not empty and has no underscore at its
// end.
void describe_notecard_ref(builder& d) {
    d.field("", &notecard_ref::name);
    d.field("_ID", &notecard_ref::id);
}

// Described under an empty prefix, so these names must differ from those of every other file by
// themselves. Some, like MANNER_OF_DEATH and CORONER_CASE_NO, have 15 characters, which would
// leave room for a prefix of only one.
void describe_nosology(builder& d) {
    // Each element of an array needs an entry with a name of its own, as two equal names would
    // make report_dictionary throw.
    d.fields("NOS_INTERVAL", &nosology_block::intervals);
    d.fields("NOS_CAUSE", &nosology_block::causes);
    d.field("NOS_OTHER", &nosology_block::other_conditions);
    d.field("INJURY_DATE", &nosology_block::injury_date);
    d.field("INJURY_TIME", &nosology_block::injury_time);
    d.field("MANNER_OF_DEATH", &nosology_block::manner_of_death);
    d.field("INJURY_DESC", &nosology_block::injury_description);
    d.field("INJURY_PLACE", &nosology_block::injury_place);
    d.field("INJURY_ADDRESS", &nosology_block::injury_address);
    d.field("INJURY_AT_WORK", &nosology_block::injury_at_work);
    d.field("CORONER_CASE_NO", &nosology_block::coroner_case_number);
    d.field("FILED_DATE", &nosology_block::filed_date);
    d.field("PRONOUNCED_DATE", &nosology_block::pronounced_date);
    d.field("PRONOUNCED_TIME", &nosology_block::pronounced_time);
    d.field("ATTENDED_FROM", &nosology_block::attended_from);
    d.field("LAST_SEEN_ALIVE", &nosology_block::last_seen_alive);
    d.field("ATTENDED_TO", &nosology_block::attended_to);
    d.field("CORONER_DATE", &nosology_block::coroner_notified_date);
    d.field("CORONER_TIME", &nosology_block::coroner_notified_time);
    d.field("AUTOPSY_USED", &nosology_block::autopsy_findings_used);
    // The 13 characters of this prefix and the three of _ID reach the limit of 16 exactly, so the
    // prefix cannot grow.
    d.block("ATTENDING_DOC", &nosology_block::attending_doctor, describe_notecard_ref);
    d.field("BIOPSY", &nosology_block::biopsy);
    d.field("OPERATION_DATE", &nosology_block::operation_date);
    d.field("OPERATION", &nosology_block::operation);
    d.field("ORGAN_DONOR", &nosology_block::organ_donor);
    d.field("PREGNANT", &nosology_block::pregnant);
    d.field("CONTAGIOUS", &nosology_block::contagious);
    d.field("TOBACCO", &nosology_block::tobacco);
    d.field("ALCOHOL", &nosology_block::alcohol);
    d.field("TRAFFIC_INJURY", &nosology_block::traffic_injury);
    d.field("TRAFFIC_ROLE", &nosology_block::traffic_role);
    d.field("PACEMAKER", &nosology_block::pacemaker);
    d.field("RADIOACTIVE", &nosology_block::radioactive_implant);
    d.field("HOSPICE", &nosology_block::hospice_care);
}

// Serves the funeral and the additional dispositions. The cemetery's prefix nests within the
// caller's: FUN_, CEMETERY and _ID make FUN_CEMETERY_ID, which has 15 characters.
void describe_disposition(builder& d) {
    d.field("SVC_DATE", &disposition_block::service_date);
    d.field("DISP_DATE", &disposition_block::disposition_date);
    d.block("CEMETERY", &disposition_block::cemetery, describe_notecard_ref);
    d.field("GRAVE", &disposition_block::grave_location);
    d.field("REMARKS", &disposition_block::remarks);
    d.field("SVC_DESC", &disposition_block::service_description);
    d.field("SVC_TIME", &disposition_block::service_time);
    d.field("METHOD", &disposition_block::method);
    d.field("PERMIT_NO", &disposition_block::permit_number);
}

// Run for both bill-to blocks. BILL2_SALUTATION comes to 6 + 10 = 16 characters, so neither that
// prefix nor that name can become longer.
void describe_bill_to(builder& d) {
    d.field("NAME", &bill_to_block::name);
    d.block("", &bill_to_block::address, describe_address);
    d.field("PHONE", &bill_to_block::phone);
    d.field("RELATION", &bill_to_block::relationship);
    d.field("SALUTATION", &bill_to_block::salutation);
    d.field("TITLE", &bill_to_block::title_code);
    d.field("SUFFIX", &bill_to_block::suffix_code);
}

void describe_case_detail(builder& d) {
    using detail = case_detail_record;
    d.begin_file(FILE_CASE_DETAILS);
    // The ending _2 is needed because the case file already uses DECEASED and FUNERAL_NO;
    // DIRECTOR_2 further down follows the same rule.
    d.field("DECEASED_2", &detail::key, &case_key::name);
    d.field("FUNERAL_NO_2", &detail::key, &case_key::funeral_number);
    d.blocks("SVC", &detail::services, describe_charge);
    d.blocks("ALW", &detail::allowances, describe_charge);
    // These lines carry a vendor number besides the code, description and amount, so
    // describe_charge does not cover them.
    d.blocks("CASH", &detail::cash_advances, [](builder& c) {
        c.field("CODE", &cash_advance_line::code);
        c.field("DESC", &cash_advance_line::description);
        c.field("AMOUNT", &cash_advance_line::amount);
        c.field("VENDOR", &cash_advance_line::vendor_number);
    });
    d.blocks("MERCH", &detail::merchandise, [](builder& m) {
        m.field("CODE", &merchandise_line::code);
        m.field("DESC", &merchandise_line::description);
        m.field("RESERVE", &merchandise_line::reservation);
        m.field("COST", &merchandise_line::cost);
        m.field("AMOUNT", &merchandise_line::amount);
        m.field("QTY", &merchandise_line::quantity);
        m.field("STOCK", &merchandise_line::stock_number);
    });
    d.fields("ACCT_NOTE", &detail::account_notes);
    d.block("VET_", &detail::veteran, describe_veteran);
    // Goes through the same veteran block again, this time without a prefix, so that the
    // enlistment names start with ENL. Under VET_ a name such as DECORATIONS would need 4 + 3 + 11
    // = 18 characters even before its element is marked, and add would throw. The offsets are not
    // affected, since both visits start from the same member.
    d.block("", &detail::veteran, [](builder& v) {
        v.blocks("ENL", &veteran_block::enlistments, describe_enlistment);
    });
    d.block("HOSPITAL", &detail::hospital, describe_notecard_ref);
    d.block("CERTIFIER", &detail::certifier, describe_notecard_ref);
    d.field("PATIENT_STATUS", &detail::patient_status);
    d.field("FACILITY_KIND", &detail::facility_kind);
    d.field("CORONER_NOTIFIED", &detail::coroner_notified);
    d.field("CERTIFIER_KIND", &detail::certifier_kind);
    d.field("PRONOUNCED_BY", &detail::pronounced_by);
    d.field("DEATH_TIME", &detail::death_time);
    d.field("AUTOPSY", &detail::autopsy);
    d.field("CAUSE_CERTIFIED", &detail::cause_certified);
    // The empty prefix changes no name but still moves the starting place to the nosology member,
    // which the offsets of its fields depend on.
    d.block("", &detail::nosology, describe_nosology);
    d.block("INF_", &detail::informant, [](builder& i) {
        i.field("NAME", &informant_block::name);
        i.block("", &informant_block::address, describe_address);
        i.field("SALUTATION", &informant_block::salutation);
        i.field("RELATION", &informant_block::relationship);
        i.field("PHONE", &informant_block::phone);
        i.field("TITLE", &informant_block::title_code);
        i.field("SUFFIX", &informant_block::suffix_code);
    });
    d.field("FUNERAL_PLACE", &detail::funeral_place);
    d.field("FUNERAL_ADDRESS", &detail::funeral_address);
    d.field("DIRECTOR_2", &detail::second_director_code);
    d.blocks("CLERGY", &detail::clergy, describe_notecard_ref, "");
    d.block("FUN_", &detail::funeral, describe_disposition);
    d.blocks("DSP", &detail::additional_dispositions, describe_disposition);
    d.block("CASKET_", &detail::casket, [](builder& c) {
        c.field("DESC", &casket_block::description);
        c.field("MODEL", &casket_block::model);
        c.field("DETAILS", &casket_block::details);
        c.field("MFR", &casket_block::manufacturer_code);
    });
    // The urn and the vault are blocks of the same type, so one description serves both and only
    // the prefix differs.
    const auto describe_container = [](builder& c) {
        c.field("DESC", &container_block::description);
        c.field("MODEL", &container_block::model);
    };
    d.block("URN_", &detail::urn, describe_container);
    d.block("VAULT_", &detail::vault, describe_container);
    d.block("BILL_", &detail::bill_to, describe_bill_to);
    d.block("BILL2_", &detail::second_bill_to, describe_bill_to);
}

void describe_survivor(builder& d) {
    d.begin_file(FILE_SURVIVORS);
    d.field("SUR_NAME", &survivor_record::name);
    d.field("SUR_SALUTATION", &survivor_record::salutation);
    // The survivor has an address block and a separate phone field rather than a contact_block, so
    // describe_address is used and the phone is entered by itself.
    d.block("SUR_", &survivor_record::address, describe_address);
    d.field("SUR_PHONE", &survivor_record::phone);
    d.field("SUR_RELATION", &survivor_record::relationship);
    // This is the name in the key of the case that the survivor belongs to. The mark that the
    // survivor has died is entered as SUR_DEAD_MARK, since SUR_DECEASED is used up here.
    d.field("SUR_DECEASED", &survivor_record::owner, &case_key::name);
    d.field("SUR_FUNERAL_NO", &survivor_record::owner, &case_key::funeral_number);
    d.field("SUR_DEAD_MARK", &survivor_record::deceased_mark);
    d.field("SUR_OBIT_MARK", &survivor_record::obituary_mark);
    d.field("SUR_TITLE", &survivor_record::title_code);
    d.field("SUR_SUFFIX", &survivor_record::suffix_code);
    d.field("SUR_MAIL_MARK", &survivor_record::mailing_mark);
    d.field("SUR_DEATH_DATE", &survivor_record::death_date);
    d.field("SUR_ID", &survivor_record::id);
    d.field("SUR_LOCATION", &survivor_record::location);
}

void describe_ar(builder& d) {
    d.begin_file(FILE_AR);
    // The owner is a case_key like the key of the case record, so these two entries have the same
    // lengths as DECEASED and FUNERAL_NO.
    d.field("AR_DECEASED", &ar_transaction::owner, &case_key::name);
    d.field("AR_FUNERAL_NO", &ar_transaction::owner, &case_key::funeral_number);
    d.field("AR_DATE", &ar_transaction::date);
    d.field("AR_EXPLANATION", &ar_transaction::explanation);
    d.field("AR_AMOUNT", &ar_transaction::amount);
    d.field("AR_CODE", &ar_transaction::code);
    d.field("AR_STOCK_NO", &ar_transaction::stock_number);
    d.field("AR_COST", &ar_transaction::cost);
    d.field("AR_QUANTITY", &ar_transaction::quantity);
    d.field("AR_POSTED", &ar_transaction::posted);
    d.field("AR_EXEMPTION", &ar_transaction::exemption);
    d.field("AR_PAYOR_NO", &ar_transaction::payor_number);
    d.field("AR_ID", &ar_transaction::id);
    d.field("AR_JOURNAL", &ar_transaction::journal);
}

// Describes five files with one builder. A begin_file holds until the next one, so a field moved
// above its own begin_file would be entered under the file before, with an offset that belongs to
// a different record.
void describe_notecards(builder& d) {
    d.begin_file(FILE_DIRECTORS);
    d.field("FD_CODE", &director_record::code);
    d.field("FD_NAME", &director_record::name);
    d.block("FD_", &director_record::contact, describe_contact);
    d.field("FD_LICENSE", &director_record::director_license);
    d.field("FD_EMB_LICENSE", &director_record::embalmer_license);
    d.fields("FD_NOTE", &director_record::notes);

    d.begin_file(FILE_CLERGY);
    d.field("CLG_ID", &clergy_record::id);
    d.field("CLG_NAME", &clergy_record::name);
    d.field("CLG_CHURCH", &clergy_record::church);
    d.field("CLG_DENOMINATION", &clergy_record::denomination);
    // Home and office are both contacts with the same member names, so each needs its own prefix:
    // CLG_HOME_PHONE and CLG_OFF_PHONE. The doctors below are handled in the same way.
    d.block("CLG_HOME_", &clergy_record::home, describe_contact);
    d.block("CLG_OFF_", &clergy_record::office, describe_contact);
    d.fields("CLG_NOTE", &clergy_record::notes);

    d.begin_file(FILE_DOCTORS);
    d.field("DOC_ID", &doctor_record::id);
    d.field("DOC_NAME", &doctor_record::name);
    d.block("DOC_HOME_", &doctor_record::home, describe_contact);
    d.block("DOC_OFF_", &doctor_record::office, describe_contact);
    d.field("DOC_LICENSE", &doctor_record::license);
    d.fields("DOC_NOTE", &doctor_record::notes);

    d.begin_file(FILE_CEMETERIES);
    d.field("CEM_ID", &cemetery_record::id);
    d.field("CEM_NAME", &cemetery_record::name);
    d.field("CEM_COUNTY", &cemetery_record::county);
    d.field("CEM_CARETAKER", &cemetery_record::caretaker_name);
    // The caretaker and the grounds each have a contact, told apart as CEM_CT_PHONE and CEM_PHONE.
    // The caretaker's name lies outside the contact and is entered above.
    d.block("CEM_CT_", &cemetery_record::caretaker, describe_contact);
    d.block("CEM_", &cemetery_record::grounds, describe_contact);
    d.fields("CEM_NOTE", &cemetery_record::notes);

    d.begin_file(FILE_HOSPITALS);
    d.field("HSP_ID", &hospital_record::id);
    d.field("HSP_NAME", &hospital_record::name);
    d.block("HSP_", &hospital_record::contact, describe_contact);
    d.field("HSP_COUNTY", &hospital_record::county);
    d.fields("HSP_NOTE", &hospital_record::notes);
}

void describe_todo(builder& d) {
    d.begin_file(FILE_TODO);
    d.field("TODO_DECEASED", &todo_record::owner, &case_key::name);
    d.field("TODO_FUNERAL_NO", &todo_record::owner, &case_key::funeral_number);
    // The dates and the initials are two arrays with the same leading name, so the ending has to
    // separate them. Without _DATE and _BY, the second array would repeat the names of the first,
    // and report_dictionary would throw.
    d.fields("TODO", &todo_record::done_dates, "_DATE");
    d.fields("TODO", &todo_record::done_initials, "_BY");
    d.fields("TODO_TASK", &todo_record::extra_tasks);
}

// The firm's address lies in two fields of the record itself, not in an address_block, so
// describe_address has no part here. INFO_INT_OPTIONS already has the full 16 characters.
void describe_location(builder& d) {
    d.begin_file(FILE_INFO);
    d.field("INFO_FIRM", &location_record::firm_name);
    d.field("INFO_ADDRESS", &location_record::address);
    d.field("INFO_CITY", &location_record::city_line);
    d.field("INFO_PHONE", &location_record::phone);
    d.field("INFO_TAX_CAP", &location_record::tax_cap);
    d.field("INFO_EXEMPTION", &location_record::tax_exemption);
    d.field("INFO_STATE_RATE", &location_record::state_tax_rate);
    d.field("INFO_LOCAL_RATE", &location_record::local_tax_rate);
    d.field("INFO_APR", &location_record::apr);
    d.field("INFO_GRACE_DAYS", &location_record::grace_days);
    d.field("INFO_COMPANY", &location_record::company_id);
    d.field("INFO_BK_METHOD", &location_record::bookkeeping_method);
    d.field("INFO_STATE", &location_record::state_code);
    d.field("INFO_NUMBER", &location_record::number);
    d.field("INFO_INTEREST", &location_record::interest_template);
    d.field("INFO_INT_OPTIONS", &location_record::interest_options);
    d.field("INFO_DISCOUNTS", &location_record::allowances_are_discounts);
    d.field("INFO_REF_DATE", &location_record::reference_date);
    d.field("INFO_SETTLED", &location_record::mark_settled);
    d.field("INFO_STMT_FORM", &location_record::statement_form);
    d.field("INFO_VET_CODES", &location_record::veteran_codes);
}

// Runs under PNC_TR_, whose seven characters leave nine for each name. FIRST_PAY, PAY_COUNT and
// CREDIT_LF use all nine, so one more letter in any of them would make add throw.
void describe_trust(builder& d) {
    d.field("OPENED", &trust_funding::opened_date);
    d.field("DOWN", &trust_funding::down_payment);
    d.field("FIRST_PAY", &trust_funding::first_payment_date);
    d.field("FINANCED", &trust_funding::amount_financed);
    d.field("PAYMENT", &trust_funding::payment_amount);
    d.field("PAY_COUNT", &trust_funding::payment_count);
    d.field("FREQUENCY", &trust_funding::payment_frequency);
    d.field("RATE", &trust_funding::interest_rate);
    d.field("FINAL_PAY", &trust_funding::final_payment);
    d.field("COMM_RATE", &trust_funding::commission_rate);
    d.field("COMM", &trust_funding::commission);
    d.field("COUPONS", &trust_funding::coupon_book);
    d.field("ANNUAL", &trust_funding::annual_statement);
    d.field("TAX_FORM", &trust_funding::tax_form);
    d.field("ACCOUNT", &trust_funding::account_kind);
    d.field("CREDIT_LF", &trust_funding::credit_life);
}

// PNC_IN_ takes seven characters as well, and RIDER_PRM and BANK_DRFT fill the other nine.
// COMM_RATE, COMM, FREQUENCY and RATE also occur in describe_trust, so only the two prefixes keep
// these entries distinct.
void describe_insurance(builder& d) {
    d.field("COMM_RATE", &insurance_funding::commission_rate);
    d.field("COMM", &insurance_funding::commission);
    d.field("ISSUED", &insurance_funding::issue_date);
    d.field("ISSUE_AGE", &insurance_funding::issue_age);
    d.field("FREQUENCY", &insurance_funding::premium_frequency);
    d.field("FACE", &insurance_funding::face_amount);
    d.field("PLAN", &insurance_funding::plan);
    d.field("PREMIUM", &insurance_funding::premium);
    d.field("RATE", &insurance_funding::interest_rate);
    d.field("YEARS", &insurance_funding::years_to_pay);
    d.field("RIDER_PRM", &insurance_funding::rider_premium);
    d.field("HEALTH", &insurance_funding::health_class);
    d.field("RIDER", &insurance_funding::rider);
    d.field("ASSIGNED", &insurance_funding::assigned);
    d.field("BANK_DRFT", &insurance_funding::bank_draft);
    d.field("GRADED", &insurance_funding::graded_benefit);
    d.field("PAID_UP", &insurance_funding::paid_up);
}

// Covers three files, each with its own prefix: PNC_ for contracts, PNT_ for transactions and PNF_
// for finance records. Names such as CODE, DATE and NAME can so be used in more than one of them.
void describe_preneed(builder& d) {
    d.begin_file(FILE_PRENEED_CONTRACTS);
    d.field("PNC_NAME", &preneed_contract::name);
    d.field("PNC_CASE_ID", &preneed_contract::case_id);
    d.field("PNC_CONTRACT_NO", &preneed_contract::contract_number);
    d.field("PNC_DATE", &preneed_contract::date);
    d.field("PNC_AGE", &preneed_contract::age);
    d.field("PNC_ACCOUNT_NO", &preneed_contract::account_number);
    d.field("PNC_DIRECTOR", &preneed_contract::director_code);
    d.field("PNC_VALUE", &preneed_contract::value);
    d.field("PNC_GUARANTEED", &preneed_contract::guaranteed_amount);
    d.field("PNC_FINANCE", &preneed_contract::finance_code);
    d.block("PNC_ARR_", &preneed_contract::arranger, [](builder& a) {
        a.field("NAME", &arranger_block::name);
        // The prefix PNC_ARR_ has eight characters, so SALUTATION would make 18; SALUT makes 13.
        // The informant's INF_SALUTATION, at 14, fits unshortened.
        a.field("SALUT", &arranger_block::salutation);
        a.block("", &arranger_block::address, describe_address);
        a.field("PHONE", &arranger_block::phone);
        a.field("TITLE", &arranger_block::title_code);
        a.field("SUFFIX", &arranger_block::suffix_code);
    });
    d.field("PNC_TAXPAYER_NO", &preneed_contract::taxpayer_number);
    d.field("PNC_INTEREST_TAX", &preneed_contract::interest_tax);
    d.field("PNC_IRREVOCABLE", &preneed_contract::irrevocable);
    d.field("PNC_LEAD_SOURCE", &preneed_contract::lead_source);
    // The outer block only moves the starting place to the finance member, and the inner two set
    // the names. An offset is thus a sum of three parts: with finance at 200, a funding block 40
    // bytes into it and a field 12 bytes into that, the entry gets 252.
    d.block("", &preneed_contract::finance, [](builder& f) {
        f.block("PNC_TR_", &finance_details::trust, describe_trust);
        f.block("PNC_IN_", &finance_details::insurance, describe_insurance);
    });

    d.begin_file(FILE_PRENEED_TRANSACTIONS);
    d.field("PNT_JOURNAL", &preneed_transaction::journal);
    d.field("PNT_CONTRACT_NO", &preneed_transaction::contract_number);
    d.field("PNT_DATE", &preneed_transaction::date);
    d.field("PNT_CODE", &preneed_transaction::code);
    d.field("PNT_AMOUNT", &preneed_transaction::amount);
    d.field("PNT_EXPLANATION", &preneed_transaction::explanation);
    d.field("PNT_ID", &preneed_transaction::id);

    d.begin_file(FILE_PRENEED_FINANCE);
    d.field("PNF_CODE", &preneed_finance_record::code);
    d.field("PNF_NAME", &preneed_finance_record::name);
    d.fields("PNF_ADDR", &preneed_finance_record::address);
    d.field("PNF_PHONE", &preneed_finance_record::phone);
    d.field("PNF_CONTACT", &preneed_finance_record::contact_name);
    d.field("PNF_TAX_NO", &preneed_finance_record::tax_number);
    d.field("PNF_ROUTING_NO", &preneed_finance_record::routing_number);
    d.field("PNF_TYPE", &preneed_finance_record::finance_type);
    d.fields("PNF_NOTE", &preneed_finance_record::notes);
}

// Four small files follow one another here, each started by its own begin_file and kept apart by
// its own prefix.
void describe_side_files(builder& d) {
    d.begin_file(FILE_PAYORS);
    d.field("TW_NUMBER", &payor_record::number);
    d.field("TW_NAME", &payor_record::name);
    d.field("TW_CONTACT", &payor_record::contact_name);
    // TW_CONTACT above is a name, while the contact's members go in straight after TW_. A member
    // called CONTACT in describe_contact would therefore clash with it, and likewise under VND_
    // below.
    d.block("TW_", &payor_record::contact, describe_contact);
    d.block("TW_BILL_", &payor_record::billing, describe_contact);
    d.fields("TW_NOTE", &payor_record::notes);

    d.begin_file(FILE_GROUPS);
    d.field("GRP_NAME", &group_record::name);
    d.field("GRP_DESCRIPTION", &group_record::description);

    d.begin_file(FILE_VENDORS);
    d.field("VND_NUMBER", &vendor_record::number);
    d.field("VND_NAME", &vendor_record::name);
    d.field("VND_CONTACT", &vendor_record::contact_name);
    d.block("VND_", &vendor_record::contact, describe_contact);
    d.fields("VND_NOTE", &vendor_record::notes);

    d.begin_file(FILE_STATUS);
    d.field("STS_TYPE", &status_record::type);
    d.field("STS_USER", &status_record::user);
    d.field("STS_OPERATION", &status_record::op);
    d.field("STS_TIME_STAMP", &status_record::time_stamp);
    d.field("STS_DECEASED", &status_record::last_case, &case_key::name);
    d.field("STS_FUNERAL_NO", &status_record::last_case, &case_key::funeral_number);
}
// clang-format on

platform::file_spec dictionary_spec() {
    // The sample is never stored. It only lends the sizes of its members, so the keys follow
    // dictionary_entry when a member changes its length.
    const dictionary_entry sample;
    platform::file_spec spec;
    spec.header.record_length = sizeof(dictionary_entry);
    spec.header.page_size = 1024;
    // Has to agree with the segments below, where each segment is a whole key.
    spec.header.key_count = 2;
    // Key 0 is the name and starts at offset 0, so name must stay the first member of
    // dictionary_entry; without the DUPLICATES flag it takes each name once. Key 1 is the file
    // number, which many entries share. It is typed as an integer because Btrieve compares untyped
    // keys byte by byte: with the low byte first, 256 is stored as 00 01 and would sort before 1,
    // stored as 01 00.
    spec.segments = {
        make_segment(0, sample.name.size(), 0),
        make_segment(offsetof(dictionary_entry, file), sizeof(sample.file),
                     platform::DUPLICATES | platform::EXTENDED_TYPE, platform::key_type::integer),
    };
    return spec;
}

}  // namespace

// The order of the calls settles only the order of the entries, as each describe_ function starts
// with a begin_file of its own. A new record file needs a describe_ function that is called here,
// before take hands the entries over.
std::vector<dictionary_entry> report_dictionary() {
    builder d;
    describe_case(d);
    describe_case_detail(d);
    describe_survivor(d);
    describe_ar(d);
    describe_notecards(d);
    describe_todo(d);
    describe_location(d);
    describe_preneed(d);
    describe_side_files(d);
    std::vector<dictionary_entry> entries = d.take();
    // The set keeps views, not copies, of the names. The loop must therefore go over references to
    // the entries, and the vector must not change while the set is in use.
    std::set<std::string_view> names;
    for (const dictionary_entry& entry : entries) {
        // The second part of insert's result is false when the name is there already. Checking all
        // the files together catches a clash between, say, a case and its details, and the error
        // can give the name, which a refused insert into the unique key would not.
        if (!names.insert(entry.name.view()).second) {
            throw std::runtime_error("the dictionary name " + entry.name.str() + " is given twice");
        }
    }
    return entries;
}

// Each failure apart from that of the first remove throws, and main turns it into exit code 1. The
// order matters: the old file goes before the new one is created, the new one must be open for the
// inserts, and the lock file is removed after the close. Since || stops at the first true operand,
// a failed create skips the open and a failed close skips the removal.
void write_report_dictionary(const std::string& host_path) {
    const platform::file_system host("/");
    platform::record_manager manager(host);
    // The record length given here must equal the one in dictionary_spec; both come from
    // sizeof(dictionary_entry).
    btrv_file file(manager, host_path, sizeof(dictionary_entry));
    // The result is dropped because on a first build there is no file to remove, which is no
    // reason to stop.
    static_cast<void>(host.remove(host_path));  // a build before this one made it
    if (file.btrv_create(dictionary_spec()) != BTRV_OK || file.btrv_open() != BTRV_OK) {
        throw std::runtime_error("cannot make " + host_path);
    }
    // Takes each entry by value, since writable_bytes_of needs an object that may be written to.
    for (dictionary_entry entry : report_dictionary()) {
        if (file.btrv_insert(writable_bytes_of(entry)) != BTRV_OK) {
            throw std::runtime_error("cannot write " + host_path);
        }
    }
    // A program's own lock file comes with its first open.
    if (file.btrv_close() != BTRV_OK || host.remove(host_path + ".lck") != platform::DOS_OK) {
        throw std::runtime_error("cannot close " + host_path);
    }
}

}  // namespace qv::datagen
