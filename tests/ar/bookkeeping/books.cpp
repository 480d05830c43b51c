/*
 * Lays out the files that a posting expects to find and decodes what it wrote from the bytes
 * alone, apart from the code that does the writing. The constructor makes oesystem and six
 * indexes; after a posting, record and record_count find their way by the six-byte header of each
 * file, and index gives the keys of a tree. registered() combines these into lines of text,
 * following batches to their transactions and lines and customers to their further indexes.
 */
#include "ar/bookkeeping/books.h"

#include <algorithm>
#include <cmath>

#include "ar/bookkeeping/bk_file.h"
#include "platform/base/strings.h"

namespace qv::bookkeeping {

namespace {

std::string path_of(std::string_view name) {
    return std::string(BOOKS) + std::string(name) + "." + std::string(COMPANY);
}

}  // namespace

// Keeps a reference to the home, which has to outlive this object. Neither armasx nor oebatchx is
// made here, so a test that finds one knows that the posting made it.
books::books(const testing::temporary_home& home, int last_batch) : home(home) {
    bk_system_record settings{};
    // A filling other than blank or zero shows up any byte that a posting changes by mistake.
    std::ranges::fill(writable_bytes_of(settings), std::byte{'S'});
    settings.last_batch = static_cast<std::uint16_t>(last_batch);
    home.write(path_of("oesystem"),
               std::string("\0\x41\0\0\x01\0", 6) + std::string(as_characters(bytes_of(settings))));
    host_disk disk(home.files());
    // Key lengths of armas1x to armas6x: each is the 15-byte customer number plus what stands
    // before it, for example 2 + 30 + 15 = 47 for the third.
    const int lengths[] = {17, 19, 47, 17, 45, 27};
    for (int index = 1; index <= 6; ++index) {
        bk_file file(disk, path_of(format("armas%dx", index)),
                     bk_layout::index(lengths[index - 1]));
        // EXPECT_EQ and not ASSERT_EQ, because the latter returns from the function and cannot be
        // used in a constructor.
        EXPECT_EQ(file.bkfile_create(), BK_OK);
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
    // The count is in bytes 4 and 5, low byte first, so 2C 01 is 300. The casts keep bytes from
    // 0x80 up from turning negative. The file must have its six header bytes.
    return static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5]) << 8;
}

// Numbers start at 1: with records of 131 bytes, record 2 begins at 6 + 131 = 137. A start beyond
// the end of the file makes substr throw, and a record cut short comes back shorter.
std::string books::record(std::string_view name, int number) const {
    const std::string bytes = contents(name);
    const int length = static_cast<unsigned char>(bytes[1]) | static_cast<unsigned char>(bytes[2])
                                                                  << 8;
    return bytes.substr(6 + std::size_t(number - 1) * std::size_t(length), std::size_t(length));
}

namespace {

// Days and the transaction in a line's key have the high byte first, unlike the header's numbers.
int big_endian(std::string_view bytes) {
    return static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
}

// Returns a string of its own because format needs the closing zero that a view does not promise.
std::string trimmed(std::string_view bytes) {
    return std::string(trim(bytes));
}

}  // namespace

// The first byte holds the sign in its top bit and the power of ten plus 64 in the rest; six bytes
// with two decimal digits each follow as a fraction. 42 12 50 and four zero bytes are 0.125 * 10^2
// = 12.5, and C2 in front makes it -12.5. The sum is a double and may be off in the last places,
// which two printed decimals hide.
double decimal_value(std::string_view bytes) {
    double mantissa = 0;
    double place = 0.1;
    for (int digit = 0; digit < 12; ++digit) {
        const auto pair = static_cast<unsigned char>(bytes[1 + digit / 2]);
        mantissa += (digit % 2 == 0 ? pair >> 4 : pair & 0x0F) * place;
        place /= 10;
    }
    const auto head = static_cast<unsigned char>(bytes[0]);
    const double value = mantissa * std::pow(10.0, (head & 0x7F) - 64);
    return (head & 0x80) != 0 ? -value : value;
}

std::vector<std::string> books::registered() const {
    std::vector<std::string> lines;
    const index_contents batches = has("oebatchx") ? index("oebatchx") : index_contents{};
    for (const auto& [batch, header] : batches.keys) {
        const std::string transactions = "oet" + batch;
        // Record 1 is the batch's header. Record 2 is therefore printed as T1, the same number
        // that the keys of its lines carry.
        for (int number = 2; number <= record_count(transactions); ++number) {
            const std::string oet = record(transactions, number);
            lines.push_back(format("T%d %s %.2f lines %d location %s date %04X", number - 1,
                                   trimmed(oet.substr(0, 15)).c_str(),
                                   decimal_value(oet.substr(133, 7)), int(oet[288]),
                                   oet.substr(113, 2).c_str(), big_endian(oet.substr(127, 2))));
        }
        // Lines come in key order, by transaction and line, whatever the order in which they were
        // written.
        for (const auto& [key, line_number] : index("oek" + batch).keys) {
            const std::string oel = record("oel" + batch, line_number);
            // A line starts with its own key, so an index entry that leads to the wrong record is
            // noticed here.
            if (oel.substr(0, 4) != key) {
                lines.push_back("a key of oek leads to another line");
            }
            lines.push_back(format(
                "T%d L%d %s kind %d quantity %.0f unit %.2f %s", big_endian(oel.substr(1, 2)),
                int(oel[3]), trimmed(oel.substr(4, 15)).c_str(), int(oel[25]),
                decimal_value(oel.substr(74, 7)), decimal_value(oel.substr(81, 7)),
                trimmed(oel.substr(29, 45)).c_str()));
        }
    }
    for (int number = 1; number <= record_count("artrand"); ++number) {
        const std::string payment = record("artrand", number);
        // Skips the blank record that artrand starts with.
        if (payment != std::string(131, ' ')) {
            lines.push_back(format("PAY %s %s%s %.2f %s", trimmed(payment.substr(0, 15)).c_str(),
                                   payment.substr(15, 4).c_str(), payment.substr(46, 2).c_str(),
                                   decimal_value(payment.substr(124, 7)),
                                   trimmed(payment.substr(29, 15)).c_str()));
        }
    }
    for (const auto& [key, number] : index("armasx").keys) {
        const std::string customer = record("armasd", number);
        lines.push_back(format("CUSTOMER %s %s", trimmed(key).c_str(),
                               trimmed(customer.substr(19, 30)).c_str()));
        for (int other = 1; other <= 6; ++other) {
            const index_contents keys = index(format("armas%dx", other));
            // Each further key has to end with the customer's number and lead to the same record
            // of armasd. Only a failure adds a line, so a correct posting shows just the customer.
            const bool found = std::ranges::any_of(keys.keys, [&](const auto& entry) {
                return entry.first.ends_with(key) && entry.second == number;
            });
            if (!found || !keys.faults.empty()) {
                lines.push_back(format("armas%dx lacks the customer", other));
            }
        }
    }
    return lines;
}

int books::last_batch() const {
    return record_of<bk_system_record>("oesystem", 1).last_batch;
}

// Two digits a byte with blanks between, and none in front: "A" and a zero byte give 41 00.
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
