/*
 * Checks that an edit is noticed even when its 16-bit check value equals that of the text first
 * read.
 */
#include "office/change_check.h"

#include <gmock/gmock.h>

namespace qv::office {
namespace {

TEST(change_check, the_check_value_is_the_plain_remainder) {
    EXPECT_EQ(crc16(as_bytes("abc")), 0x1EE4);
    EXPECT_EQ(crc16(as_bytes("a")), 'a');
}

TEST(change_check, an_edit_that_keeps_the_check_value_is_still_a_change) {
    const text<3> as_read("abc");
    // XOR with "abc" gives 01 10 21, which leaves the remainder unchanged.
    const text<3> edited("`rB");  // differs by the polynomial
    ASSERT_EQ(crc16(bytes_of(edited)), crc16(bytes_of(as_read)));

    const change_check check(as_read);
    EXPECT_FALSE(check.changed(as_read));
    EXPECT_TRUE(check.changed(edited));
}

}  // namespace
}  // namespace qv::office
