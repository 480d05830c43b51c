#include "reclib/status_file.h"

#include "office/dates.h"

namespace qv::reclib {
namespace {

using namespace office;

// A workstation's notes are ordered by their time stamps, which must differ, so a note written
// in the same second as the one before takes the next second.
constexpr int MAX_STAMP_STEPS = 60;

le<std::int16_t> workstation_of(const record_program& app) {
    return static_cast<std::int16_t>(app.files.directories().workstation());
}

template <class Write>
btrv_status write_note(status_record note, Write write) {
    btrv_status status = write(note);
    for (int step = 0; status == BTRV_DUPLICATE_KEY && step < MAX_STAMP_STEPS; ++step) {
        note.time_stamp += 1;
        status = write(note);
    }
    return status;
}

}  // namespace

void status_set(record_program& app, const case_key& key, char operation) {
    const status_record note = {.type = app.current_case.status,
                                .user = workstation_of(app),
                                .op = operation,
                                .time_stamp = time_stamp_seconds(app.pc.clock.now()),
                                .last_case = key};
    app.with_file<status_record>([&](record_file<status_record>& file) {
        status_record earlier;
        if (file.btrv_get(GET_EQUAL, STATUS_BY_OPERATION, make_key(note.user, note.type, note.op),
                          earlier) != BTRV_OK) {
            if (write_note(note, [&](const status_record& next) {
                    return file.btrv_insert(next);
                }) != BTRV_OK) {
                app.show_file_error("Error inserting record in", file);
            }
        } else if (write_note(note, [&](const status_record& next) {
                       return file.btrv_update(next);
                   }) != BTRV_OK) {
            app.show_file_error("Error updating record in", file);
        }
    });
}

std::optional<case_key> status_get(record_program& app) {
    std::optional<case_key> last_case;
    app.with_file<status_record>([&](record_file<status_record>& file) {
        status_record newest;
        const btrv_status status =
            file.btrv_get(GET_FIRST + WITHIN_RUN, STATUS_BY_NEWEST, workstation_of(app), newest);
        last_case = status == BTRV_OK ? newest.last_case : case_key{};
    });
    return last_case;
}

}  // namespace qv::reclib
