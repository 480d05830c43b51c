/*
 * Creates a Btrieve file from its catalogue row and puts the first records into the two files that
 * need them. Each function stops at the first failure and returns the status with the step that
 * failed, so the caller can tell a file that was not made from one that was made but not filled.
 */
#include "office/files/file_creation.h"

#include "office/records/inventory.h"
#include "office/records/location_record.h"

namespace qv::office {
namespace {

struct standard_gl_code {
    std::string_view code;
    std::string_view description;
    // Given for the first code only; the others get empty captions, copied in the same way.
    std::array<std::string_view, ATTRIBUTE_COUNT> captions{};
};

constexpr standard_gl_code STANDARD_GL_CODES[] = {
    {"4710", "Casket", {"Style", "Shell", "Material", "Finish", "Interior", "Color"}},
    {"4720", "Alternative Containers"},
    {"4730", "Vaults"},
    {"4740", "Urns"},
    {"4750", "Acknowledgement Cards"},
    {"4760", "Register Books"},
    {"4770", "Memorial Folders"},
    {"4780", "Prayer Cards"},
    {"4790", "Men's Clothing"},
    {"4800", "Women's Clothing"},
    {"4810", "Monuments & Markers"},
    {"4820", "Flowers"},
    {"4830", "Religious Articles"},
    {"4890", "Other Merchandise"},
};

// The number keeps its initial value, and ensure_first_location searches for that same number
// before it inserts the record.
location_record first_location() {
    location_record location{};
    location.mark_settled = 1;
    location.veteran_codes = text<10>("3500333");
    location.passwords.fill(text<8>::padded());  // blank passwords mean no sign-on
    return location;
}

creation_result add_standard_gl_codes(const file_table& files) {
    record_file<gl_code_record> codes = files.open<gl_code_record>();
    if (!codes.is_open()) {
        return {codes.status(), creation_step::open};
    }
    for (const standard_gl_code& standard : STANDARD_GL_CODES) {
        gl_code_record record{};
        record.code = text<4>(standard.code);
        record.description = text<30>(standard.description);
        std::ranges::transform(standard.captions, record.attribute_captions.begin(),
                               [](std::string_view caption) { return text<8>(caption); });
        // The codes inserted before a failure stay in the file.
        if (codes.btrv_insert(record) != BTRV_OK) {
            return {codes.status(), creation_step::insert};
        }
    }
    return {};
}

}  // namespace

creation_result create_file(const file_table& files, file_id id) {
    btrv_file file = files.file(id);
    // Creating a file does not open it, so each branch below opens it for itself. The default
    // branch does so to report whether the new file can be opened.
    if (file.btrv_create(build_file_spec(record_file_catalogue[id])) != BTRV_OK) {
        return {file.status(), creation_step::create};
    }
    switch (id) {
        case FILE_INFO: return ensure_first_location(files);
        case FILE_GL_CODES: return add_standard_gl_codes(files);
        default: return {file.btrv_open(), creation_step::open};
    }
}

creation_result ensure_first_location(const file_table& files) {
    record_file<location_record> info = files.open<location_record>();
    if (!info.is_open()) {
        return {info.status(), creation_step::open};
    }
    const location_record location = first_location();
    // A location that is already there also ends here, with the status of the successful search.
    // Only BTRV_KEY_NOT_FOUND goes on to the insert.
    if (info.btrv_locate(GET_EQUAL, INFO_BY_LOCATION, location.number) != BTRV_KEY_NOT_FOUND) {
        return {info.status(), creation_step::find};
    }
    const btrv_status inserted = info.btrv_insert(location);
    // Another workstation that starts at the same moment may have added it first.
    return {inserted == BTRV_DUPLICATE_KEY ? BTRV_OK : inserted, creation_step::insert};
}

}  // namespace qv::office
