#include "ar/bookkeeping/books.h"

#include "ar/bookkeeping/bk_file.h"
#include "platform/base/strings.h"

namespace qv::bookkeeping {

namespace {

std::string path_of(std::string_view name) {
    return std::string(BOOKS) + std::string(name) + "." + std::string(COMPANY);
}

}  // namespace

books::books(const testing::temporary_home& home, int last_batch) : home(home) {
    bk_system_record settings{};
    std::ranges::fill(writable_bytes_of(settings), std::byte{'S'});
    settings.last_batch = static_cast<std::uint16_t>(last_batch);
    home.write(path_of("oesystem"),
               std::string("\0\x41\0\0\x01\0", 6) + std::string(as_characters(bytes_of(settings))));
    host_disk disk(home.files());
    const int lengths[] = {17, 19, 47, 17, 45, 27};
    for (int index = 1; index <= 6; ++index) {
        bk_file file(disk, path_of(format("armas%dx", index)),
                     bk_layout::index(lengths[index - 1]));
        EXPECT_EQ(file.create(), BK_OK);
    }
}

bool books::has(std::string_view name) const {
    return home.files().exists(path_of(name));
}

std::string books::contents(std::string_view name) const {
    return home.read(path_of(name));
}

int books::record_count(std::string_view name) const {
    const std::string bytes = contents(name);
    return static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5]) << 8;
}

std::string books::record(std::string_view name, int number) const {
    const std::string bytes = contents(name);
    const int length = static_cast<unsigned char>(bytes[1]) | static_cast<unsigned char>(bytes[2])
                                                                  << 8;
    return bytes.substr(6 + std::size_t(number - 1) * std::size_t(length), std::size_t(length));
}

int books::last_batch() const {
    return record_of<bk_system_record>("oesystem", 1).last_batch;
}

std::string hex(const_byte_span bytes) {
    std::string text;
    for (const std::byte byte : bytes) {
        text += format("%s%02X", text.empty() ? "" : " ", std::to_integer<unsigned>(byte));
    }
    return text;
}

std::string hex(std::string_view bytes) {
    return hex(as_bytes(bytes));
}

}  // namespace qv::bookkeeping
