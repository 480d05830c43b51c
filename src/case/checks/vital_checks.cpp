// The one-letter answers, times and dates of the vital statistics, and what follows from them.
#include "case/checks/ages.h"
#include "case/checks/field_checks.h"
#include "office/dates.h"
#include "office/files/catalogue.h"
#include "office/records/parameter_blocks.h"
#include "reclib/entry/field_slots.h"

namespace qv::cases {

using namespace office;
using namespace reclib;

namespace {

// Below this age a date of birth typed with two digits may belong to the century before.
constexpr int DOUBTFUL_AGE = 20;

// Returning stay keeps the cursor in the field, so a check can refuse a value in a single return
// statement.
field_result refuse_entry(case_program& app, std::string_view message) {
    app.refuse(PROMPT_ROW, message, 1.0);
    return field_result::stay;
}

bool is_in_future(case_program& app, packed_date date) {
    // Both dates are compared as day counts, so today itself is accepted and tomorrow is the first
    // day refused.
    if (date_to_days(date) <= date_to_days(app.today())) {
        return false;
    }
    app.refuse(PROMPT_ROW, "WARNING: Date entered is in the future (?)...", 1.0);
    return true;
}

// The same day a hundred years before, when the calendar has it.
packed_date century_before(packed_date date) {
    // 5 March 2012 becomes 5 March 1912, but 29 February 2000 comes back unchanged, since 1900 was
    // not a leap year.
    packed_date earlier = date;
    earlier.year = static_cast<std::uint16_t>(date.year - 100);
    return is_calendar_date(earlier) ? earlier : date;
}

// The slot after the current one, where a procedure puts what it worked out.
field_slot* next_slot(const field_visit& visit) {
    // The loop stops one short of the end, so the last slot has no successor and gives null;
    // callers must test for that.
    for (int number = 0; number + 1 < visit.slots.size(); ++number) {
        if (&visit.slots[number] == &visit.field) {
            return &visit.slots[number + 1];
        }
    }
    return nullptr;
}

}  // namespace

field_result check_yes_no(case_program& app, const field_visit& visit) {
    // The blank test must come before front(), which needs at least one character. A blank answer
    // is allowed.
    if (visit.way == direction::up || visit.field.is_blank()) {
        return field_result::accept;
    }
    const char answer = visit.field.text().front();
    return answer == ANSWER_YES || answer == ANSWER_NO
               ? field_result::accept
               : refuse_entry(app, "Please enter 'Y' or 'N' here.");
}

field_result check_time_suffix(case_program& app, const field_visit& visit) {
    if (visit.way == direction::up || visit.field.is_blank()) {
        return field_result::accept;
    }
    // Only the last character is looked at, so "1030P" passes on its P and the digits are not
    // checked here.
    const char suffix = visit.field.text().back();
    return suffix == 'A' || suffix == 'P' ? field_result::accept
                                          : refuse_entry(app, "Please enter 'A' or 'P' here.");
}

field_result check_birth_date(case_program& app, const field_visit& visit) {
    const packed_date born = visit.field.def().data.date();
    if (born.is_zero()) {
        return field_result::accept;
    }
    if (is_in_future(app, born)) {
        return field_result::stay;
    }
    // A date that was confirmed once is not questioned again until it changes, so moving through
    // the field doesn't repeat the question.
    if (visit.way == direction::up || born == app.confirmed_birth_date) {
        return field_result::accept;
    }
    // The age is measured at death when that date is known, otherwise today.
    const packed_date until =
        app.current_case.death_date.is_zero() ? app.today() : app.current_case.death_date;
    // Born 2010 and died 2020 gives 10 years, below 20, so the question "Born in 2010?" appears. N
    // stores 1910; any other key keeps 2010.
    if (age_between(born, until).years < DOUBTFUL_AGE) {
        const std::string question = format("Born in %d? (Y/N) Y", int{born.year.value()});
        app.print_row(MESSAGE_ROW, question);
        app.goto_rc(MESSAGE_ROW, static_cast<int>(question.size()));  // on the Y
        if (to_upper(app.get_key()) == ANSWER_NO) {
            visit.field.def().data.store_date(century_before(born));
            // store_date changes the record only; the field must be loaded again or it would go on
            // holding the old year.
            visit.field.load_field();
        }
        app.clear_row(MESSAGE_ROW);
    }
    // Read again from the record, because the answer above may have moved the date back a century.
    app.confirmed_birth_date = visit.field.def().data.date();
    return field_result::accept;
}

field_result check_death_date(case_program& app, const field_visit& visit) {
    const case_record& current = app.current_case;
    if (visit.way == direction::up || current.death_date.is_zero()) {
        return field_result::accept;
    }
    if (is_in_future(app, current.death_date)) {
        return field_result::stay;
    }
    // The age needs both dates, and pre-need and model cases get none; the age field is then left
    // as it was.
    if (current.birth_date.is_zero() || current.status == STATUS_PRENEED ||
        current.status == STATUS_MODEL) {
        return field_result::accept;
    }
    if (field_slot* const age_field = next_slot(visit)) {
        // Born 10 March 1920 and died 5 January 2001: the 5th comes before the 10th, so a month is
        // borrowed and the days are 21 + 5 = 26. The field gets " 80-09-26-00-00".
        static_cast<void>(
            age_field->fill(age_text(age_between(current.birth_date, current.death_date))));
    }
    return field_result::accept;
}

field_result fetch_hebrew_date(case_program& app, const field_visit& visit) {
    if (visit.way == direction::up) {
        return field_result::accept;
    }
    case_record& current = app.current_case;
    if (current.sunset == ' ' || current.sunset == '\0') {
        app.show_message(
            "You should enter an 'A' or 'B' in this field to determine the Hebrew Date.");
        return field_result::accept;
    }
    hebdate_block block{};
    block.death_date = current.death_date;
    block.sunset = current.sunset;
    // The block carries the death date and the sunset letter to the child program, and its answer
    // comes back in the same block. Nothing is stored in the case unless the child started and
    // ended with code 0.
    const platform::child_result result = app.pc.children.run_with_block("hebdate", block);
    if (!result.started()) {
        return field_result::stay;
    }
    if (result.exit_code != 0) {
        app.show_message(format("Error returned from HEBDATE: %d", result.exit_code));
        return field_result::stay;
    }
    current.hebrew_death_date = block.answer;
    // The answer goes into the record first, then the next field is loaded from it.
    if (field_slot* const answer_field = next_slot(visit)) {
        answer_field->load_field();
    }
    return field_result::accept;
}

field_result check_location(case_program& app, const field_visit&) {
    int count = 0;
    auto locations = app.files.open(FILE_INFO, OPEN_READ_ONLY);
    std::vector<record_position> positions;
    if (locations.run_positions(INFO_BY_LOCATION, {}, positions) == BTRV_OK) {
        // The count is the highest code allowed. If the file can't be walked it stays 0, and every
        // code is refused.
        count = static_cast<int>(positions.size());
    }
    const int number = app.current_case.location;
    if (number < 1 || number > count) {
        app.show_message(
            format("You must use a location code between 1 and %d; press ESC for a list.", count));
        return field_result::stay;
    }
    // Codes are counted from 1 but load_location from 0, so code 3 loads position 2.
    return app.load_location(number - 1) ? field_result::accept : field_result::stay;
}

}  // namespace qv::cases
