/*
 * Creates the files of each creation group in turn, through a station that lives only as long as
 * the call.
 */
#include "support/record_files.h"

#include "office/files/file_creation.h"

namespace qv::testing {

void create_record_files(const temporary_home& home) {
    const record_station station(home);
    for (const office::creation_group& group : office::creation_groups) {
        for (const office::file_id id : group.files) {
            // The first failure leaves the function, so the files after it are not created.
            ASSERT_EQ(office::create_file(station.files(), id).status, BTRV_OK)
                << "creating " << station.files().path(id);
        }
    }
}

}  // namespace qv::testing
