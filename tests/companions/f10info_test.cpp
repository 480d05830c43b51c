#include <gmock/gmock.h>

#include "companions/f10info/record_counts.h"
#include "support/test_office.h"

namespace qv::companions {
namespace {

using namespace qv::testing;

// As the window lines a file up: the name, dots and the count in 31 columns.
std::string entry(std::string_view name, std::string_view count) {
    return std::string(name) + ' ' + std::string(29 - name.size() - count.size(), '.') + ' ' +
           std::string(count);
}

TEST(f10info, shows_the_number_of_records_in_each_file) {
    const test_office office;
    office.add_case("DOE, JANE", "26-001");
    office.remove("hosp");
    workstation station(office);
    station.run(f10info_main, {}, shows(entry("QV1", "1")), shows(entry("INFO", "1")),
                shows(entry("SUR", "0")), shows(entry("HOSP", "missing")), " ");
}

}  // namespace
}  // namespace qv::companions
