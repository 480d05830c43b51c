/*
 * Runs bk_writer against a temporary C:\BOOKS and reads back, byte by byte, the files it leaves. A
 * test sets up the sample account, makes a writer, opens a batch for transactions and lines or the
 * receivables for customers and payments, and then looks at records, index keys and the messages
 * kept by the talk. The order of calls matters: a batch is opened before anything is added, and
 * closed before it is registered. The last test covers file names and company codes without any
 * writer.
 */
#include "ar/bookkeeping/bk_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ar/bookkeeping/books.h"
#include "ar/bookkeeping/sample_account.h"
#include "platform/base/strings.h"
#include "support/temporary_home.h"

namespace qv::bookkeeping {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// The expected days and amounts below go through to_bk_day and to_bk_decimal themselves, so the
// tests check where a value lands and which one is chosen, not how it is encoded.
std::string bytes(const auto& value) {
    return std::string(as_characters(bytes_of(value)));
}
std::string day(office::packed_date date) {
    return bytes(to_bk_day(date));
}
std::string decimal(double amount) {
    return bytes(to_bk_decimal(amount));
}

class bk_writer_test : public ::testing::Test {
protected:
    // Each writer starts afresh on the same files, talk and sample account, so what one has left
    // on the disk is there for the next. Tests change the sample before they call this.
    bk_writer writer(bk_trace trace = {}) {
        return {disk, bookkeeping.place(), sample.account(), talk, trace};
    }
    bk_customer customer() const {
        const bk_address_group group{text<30>::padded("DOE, JANE"), text<30>::padded("12 ELM"),
                                     text<15>::padded("SPRINGFIELD"), text<15>::padded("IL"),
                                     text<15>::padded("62701")};
        return {"26-001", "Doe, Jane", {group, group}, 2175550142};
    }

    testing::temporary_home home;
    // Declared after home because its constructor already writes the files of the bookkeeping
    // program there.
    books bookkeeping{home};
    failing_disk disk{home.files()};
    recording_talk talk;
    sample_account sample;
};

TEST_F(bk_writer_test, each_batch_takes_the_next_number_and_files_of_its_own) {
    // The books start with 41 as the last batch. The second writer finds 42 in oesystem, where the
    // first one left it, and takes 43.
    for (const int expected : {42, 43}) {
        bk_writer books = writer();
        ASSERT_TRUE(books.open_bk_batch());
        EXPECT_EQ(books.batch_number(), expected);
        ASSERT_TRUE(books.add_bk_transaction("26-001", 1, to_bk_day(date(4, 1, 2026)), 10));
        books.close_bk_batch();
        ASSERT_TRUE(books.register_bk_batch());
    }
    EXPECT_EQ(bookkeeping.last_batch(), 43);
    // books filled the record with S, so these 58 bytes show that only the batch number behind
    // them was changed.
    EXPECT_EQ(bookkeeping.record(std::string("oesystem"), 1).substr(0, 58), std::string(58, 'S'));
    EXPECT_TRUE(bookkeeping.has("oet00042") && bookkeeping.has("oel00042") &&
                bookkeeping.has("oek00042") && bookkeeping.has("oet00043"));
    // Both entries lead to record 1, the header of the batch's own oet file; the transactions
    // follow from record 2.
    EXPECT_THAT(bookkeeping.index("oebatchx").keys,
                ElementsAre(Pair("00042", 1), Pair("00043", 1)));
    EXPECT_THAT(talk.messages, IsEmpty());
}

TEST_F(bk_writer_test, a_batch_without_oesystem_or_beyond_the_last_number_is_refused) {
    // A record of 58 + 2 + 5 = 65 bytes, the 0x41 of the header, with the batch number at its
    // highest, 0xFFFF. One more would wrap to 0, so the batch is refused and the number stays.
    home.write("C:\\BOOKS\\OESYSTEM.ABC", std::string("\0\x41\0\0\x01\0", 6) +
                                              std::string(58, ' ') + "\xFF\xFF" +
                                              std::string(5, ' '));
    EXPECT_FALSE(writer().open_bk_batch());
    EXPECT_EQ(bookkeeping.last_batch(), 0xFFFF);
    home.remove("C:\\BOOKS\\OESYSTEM.ABC");
    EXPECT_FALSE(writer().open_bk_batch());
    EXPECT_THAT(talk.messages, ElementsAre("Error detected writing C:\\BOOKS\\oesystem.ABC, 2",
                                           "Error detected opening C:\\BOOKS\\oesystem.ABC, 2"));
}

TEST_F(bk_writer_test, a_transaction_carries_the_case_as_the_bookkeeping_program_reads_it) {
    bk_writer books = writer();
    ASSERT_TRUE(books.open_bk_batch());
    ASSERT_TRUE(books.add_bk_transaction("26-001", 3, {}, -1234.5));
    // The offsets used elsewhere come from this layout: the location code at 113, the first day at
    // 127, the amount at 133 and the number of lines, here 3, at 288. The call passes an empty
    // day, yet the record carries three dates.
    const std::string expected =
        fit("26-001", 15) + fit("26-001", 15) + std::string(60, ' ') + fit("26-001", 10) +
        std::string(10, ' ') + "JD " + "AN" + std::string(8, ' ') + "AN" + "AF" +
        day(date(3, 18, 2026)) + day(date(3, 14, 2026)) + day(date(3, 19, 2026)) +
        decimal(-1234.5) + std::string(147, '\0') + "\x01\x03" + std::string(2, '\0') +
        fit("DOE, JANE", 32) + fit("12 ELM STREET", 32) + fit("SPRINGFIELD,  IL", 32) +
        fit("62701", 32);
    // Compared as hex, so that a mismatch shows zeros and other unprintable bytes.
    EXPECT_EQ(hex(bookkeeping.record("oet00042", 2)), hex(expected));
    EXPECT_EQ(hex(bookkeeping.record("oet00042", 1).substr(0, 37)),
              hex(fit("DOE, JANE", 30) + day(date(4, 2, 2026)) + std::string("\0\0\0\x01\0", 5)));
}

TEST_F(bk_writer_test, the_location_code_follows_the_bookkeeping_method) {
    const struct {
        int method;
        int location;
        std::optional<std::string> code;
    } methods[] = {
        {100, 3, "AN"}, {201, 3, "PA"}, {204, 1, "IN"}, {202, 9, "CH"},
        {200, 3, "FE"}, {300, 7, "07"}, {312, 7, "12"}, {205, 1, {}},
        {400, 1, {}},   {99, 1, {}},    {300, 100, {}}, {-150, 1, {}},
    };
    for (const auto& example : methods) {
        sample.head.location = static_cast<std::int16_t>(example.location);
        EXPECT_EQ(location_code(example.method, sample.head), example.code) << example.method;
    }
}

TEST_F(bk_writer_test, method_200_posts_a_fifth_location_as_the_first) {
    sample.location.bookkeeping_method = 200;
    sample.head.location = 5;
    bk_writer books = writer();
    ASSERT_TRUE(books.open_bk_batch());
    ASSERT_TRUE(books.add_bk_transaction("26-001", 1, {}, 1));
    EXPECT_EQ(bookkeeping.record("oet00042", 2).substr(113, 2), "PA");
    // The writer corrects the location in the account it was given, not just in the record, so the
    // caller sees the 1 afterwards.
    EXPECT_EQ(sample.head.location, 1);
    EXPECT_THAT(talk.messages,
                ElementsAre("Max Location for type 2XX of 4 exceeded: 5 (200).  Setting it to 1."));
}

TEST_F(bk_writer_test, a_line_is_filed_under_its_transaction_and_line_number) {
    bk_writer books = writer();
    ASSERT_TRUE(books.open_bk_batch());
    ASSERT_TRUE(books.add_bk_line({1, 4710, 2, "CASKET, OAK", 2400, 1, "C123"}));
    ASSERT_TRUE(books.add_bk_line({2, 4900, 0, "DISCOUNT", 100, 1, ""}));
    // Account 1110 is passed over without a word and 5000 with a message. Both calls still return
    // true, so a caller cannot tell from the result that a line was posted.
    ASSERT_TRUE(books.add_bk_line({3, 1110, 0, "BALANCE FORWARD", 5, 1, ""}));
    ASSERT_TRUE(books.add_bk_line({4, 5000, 0, "NO SUCH ACCOUNT", 5, 1, ""}));
    ASSERT_TRUE(books.add_bk_line({1, 2030, 0, "Tax 1", 12.5, 2, ""}));
    // The key is a blank, the transaction with its high byte first, and the line. High byte first
    // keeps the order when bytes are compared: 255 is 00 FF and 256 is 01 00. The amount of 2400
    // for a quantity of 2 gives a unit price of 1200.
    const std::string casket = std::string(" \0\x01\x01", 4) + fit("C123", 15) + "    " +
                               std::string("\0\0\x03\0\0\0", 6) + fit("CASKET, OAK", 45) +
                               decimal(2) + decimal(1200) + decimal(1200) + std::string(21, '\0') +
                               decimal(2) + "       " + std::string(7, '\0') + "      " + "71" +
                               std::string(15, ' ');
    EXPECT_EQ(hex(bookkeeping.record("oel00042", 1)), hex(casket));
    const std::string discount = bookkeeping.record("oel00042", 2);
    // Without an item number the account number stands in its place.
    EXPECT_EQ(discount.substr(4, 15), fit("4900", 15));
    EXPECT_EQ(int(discount[25]), 11) << "an allowance is a credit";
    EXPECT_EQ(discount.substr(143, 2), "  ");
    EXPECT_EQ(bookkeeping.record("oel00042", 3).substr(0, 19),
              std::string(" \0\x02\x01", 4) + fit("TAX1", 15));
    // Five lines were offered and two of them not posted, so the tax is record 3.
    EXPECT_EQ(bookkeeping.record_count("oel00042"), 3);
    EXPECT_THAT(
        bookkeeping.index("oek00042").keys,
        ElementsAre(Pair(std::string(" \0\x01\x01", 4), 1), Pair(std::string(" \0\x01\x02", 4), 2),
                    Pair(std::string(" \0\x02\x01", 4), 3)));
    EXPECT_THAT(talk.messages, ElementsAre("unrecognized GL code: 5000, NOT POSTED"));
}

TEST_F(bk_writer_test, a_customer_is_written_once_with_all_seven_keys) {
    bk_writer books = writer();
    ASSERT_TRUE(books.open_bk_ar());
    ASSERT_TRUE(books.add_bk_customer(customer()));
    // The second call succeeds without writing, so a customer may be offered for each posting.
    ASSERT_TRUE(books.add_bk_customer(customer()));
    books.close_bk_ar();
    EXPECT_EQ(bookkeeping.record_count("armasd"), 1);
    const std::string number = fit("26-001", 15);
    const std::string name = fit("DOE, JANE", 30);
    EXPECT_THAT(bookkeeping.index("armasx").keys, ElementsAre(Pair(number, 1)));
    // The keys of all six further indexes end with the 15-byte customer number. That keeps them
    // distinct when customers share a name or a telephone number, and the index refuses a key that
    // it already has.
    EXPECT_THAT(bookkeeping.index("armas1x").keys, ElementsAre(Pair("AF" + number, 1)));
    EXPECT_THAT(bookkeeping.index("armas2x").keys, ElementsAre(Pair("AFAN" + number, 1)));
    EXPECT_THAT(bookkeeping.index("armas3x").keys, ElementsAre(Pair("AF" + name + number, 1)));
    EXPECT_THAT(bookkeeping.index("armas4x").keys, ElementsAre(Pair("AN" + number, 1)));
    EXPECT_THAT(bookkeeping.index("armas5x").keys, ElementsAre(Pair(name + number, 1)));
    // The telephone number is filled up with zeros to 12 digits, which makes the order of the
    // bytes the order of the numbers.
    EXPECT_THAT(bookkeeping.index("armas6x").keys, ElementsAre(Pair("002175550142" + number, 1)));

    // The record is 400 bytes long. Name and street of the first address lie at 49 and of the
    // second at 109; the city, state and postal code blocks follow at 169 and 229.
    const std::string expected =
        number + "AF" + "AN" + fit("Doe, Jane", 30) + fit("DOE, JANE", 30) + fit("12 ELM", 30) +
        fit("DOE, JANE", 30) + fit("12 ELM", 30) + fit("SPRINGFIELD", 15) + fit("IL", 15) +
        std::string(15, ' ') + fit("62701", 15) + fit("SPRINGFIELD", 15) + fit("IL", 15) +
        std::string(15, ' ') + fit("62701", 15) + "JD " + std::string(28, ' ') +
        day(date(3, 18, 2026)) + std::string(8, '\0') + decimal(2175550142) + std::string(63, '\0');
    EXPECT_EQ(hex(bookkeeping.record("armasd", 1)), hex(expected));
    // Record 1 of artrand is blank although no payment was added, so the first payment becomes
    // record 2.
    EXPECT_EQ(bookkeeping.record("artrand", 1), std::string(131, ' '));
}

TEST_F(bk_writer_test, a_payor_account_has_no_second_address) {
    sample.head.case_type = text<2>("TW");
    bk_writer books = writer();
    ASSERT_TRUE(books.open_bk_ar());
    ASSERT_TRUE(books.add_bk_customer(customer()));
    const std::string record = bookkeeping.record("armasd", 1);
    // Both parts of the second address are blank, name and street at 109 and the city block at
    // 229, while the first city at 169 stays.
    EXPECT_EQ(record.substr(109, 60), std::string(60, ' '));
    EXPECT_EQ(record.substr(229, 60), std::string(60, ' '));
    EXPECT_EQ(record.substr(169, 15), fit("SPRINGFIELD", 15));
}

TEST_F(bk_writer_test, a_customer_index_that_is_missing_stops_a_new_customer_before_any_write) {
    bk_writer books = writer();
    ASSERT_TRUE(books.open_bk_ar());
    ASSERT_TRUE(books.add_bk_customer(customer()));
    home.remove("C:\\BOOKS\\ARMAS4X.ABC");
    // The number is found through armasx, so the missing armas4x is not looked for.
    EXPECT_TRUE(books.add_bk_customer(customer())) << "a known customer needs no index";
    bk_customer other = customer();
    other.number = "26-002";
    EXPECT_FALSE(books.add_bk_customer(other));
    EXPECT_EQ(bookkeeping.record_count("armasd"), 1);
    EXPECT_THAT(bookkeeping.index("armasx").keys, ElementsAre(Pair(fit("26-001", 15), 1)));
    // armas1x comes before the missing armas4x and still has no second key, so the indexes must
    // all have been opened before the first one was written.
    EXPECT_THAT(bookkeeping.index("armas1x").keys, ElementsAre(Pair("AF" + fit("26-001", 15), 1)));
    EXPECT_THAT(talk.messages, ElementsAre("error detected opening C:\\BOOKS\\armas4x.ABC, 2"));
}

TEST_F(bk_writer_test, payments_go_to_artrand_by_their_kind) {
    bk_writer books = writer();
    ASSERT_TRUE(books.open_bk_ar());
    ASSERT_TRUE(
        books.add_payment("26-001", 1110, "CHECK 1042 FROM THE FAMILY", date(4, 1, 2026), -250));
    ASSERT_TRUE(books.add_payment("26-001", 8110, "FINANCE CHARGE", date(4, 1, 2026), 3.75));
    ASSERT_TRUE(books.add_payment("26-001", 7620, "WRITTEN OFF", date(4, 1, 2026), -20));
    // The account decides the code and the kind: 1110 gives 40 and PR, 8110 gives 90 and FC, 7620
    // gives 51 and BD. The text is cut to 15 characters, and the -250 of the call is stored as
    // 250.
    const std::string expected = fit("26-001", 15) + "40  " + "Quarrowvin" + "CHECK 1042 FROM" +
                                 "AF" + "PR" + std::string(70, ' ') + std::string(4, '\0') +
                                 day(date(4, 1, 2026)) + decimal(250);
    EXPECT_EQ(hex(bookkeeping.record("artrand", 2)), hex(expected));
    EXPECT_EQ(bookkeeping.record("artrand", 3).substr(15, 4), "90  ");
    EXPECT_EQ(bookkeeping.record("artrand", 3).substr(46, 2), "FC");
    EXPECT_EQ(bookkeeping.record("artrand", 4).substr(15, 4), "51  ");
    EXPECT_EQ(bookkeeping.record("artrand", 4).substr(46, 2), "BD");
}

TEST_F(bk_writer_test, a_trace_of_the_transactions_goes_to_debug_qvt_when_asked_for) {
    bk_writer quiet = writer();
    ASSERT_TRUE(quiet.open_bk_batch());
    ASSERT_TRUE(quiet.add_bk_transaction("26-001", 1, {}, 1));
    // The writer without a trace runs first, since afterwards the file would be there anyway.
    EXPECT_FALSE(home.files().exists("DEBUG.QVT"));
    bk_writer traced = writer({&home.files()});
    ASSERT_TRUE(traced.open_bk_batch());
    ASSERT_TRUE(traced.add_bk_transaction("26-001", 1, {}, 1));
    ASSERT_TRUE(traced.add_bk_transaction("26-001", 0, {}, 2));
    // A transaction without lines is traced like any other, and neither line shows the amount or
    // the number of lines, so the two are alike.
    EXPECT_EQ(home.read("DEBUG.QVT"),
              "Transaction added for DOE, JANE                      - "
              "26-001   \n\n"
              "Transaction added for DOE, JANE                      - "
              "26-001   \n\n");
}

TEST(bookkeeping_place, names_the_files_after_the_company_in_the_program_directory) {
    const bk_place place{"C:\\BOOKS\\", "ABC"};
    // The question marks take the given digits and xxx the company, which becomes the file
    // extension.
    EXPECT_EQ(place.path("armas?x.xxx", "3"), "C:\\BOOKS\\armas3x.ABC");
    EXPECT_EQ(place.path("oet?????.xxx", "00042"), "C:\\BOOKS\\oet00042.ABC");
    EXPECT_EQ(place.path("oesystem.xxx"), "C:\\BOOKS\\oesystem.ABC");
    // The directory ends at the last separator of the program's path. The slash of an argument
    // such as /Q does not count as one, and a bare program name gives an empty directory.
    EXPECT_EQ(bookkeeping_directory("C:\\BOOKS\\BK.EXE /Q"), "C:\\BOOKS\\");
    EXPECT_EQ(bookkeeping_directory("/srv/books/run"), "/srv/books/");
    EXPECT_EQ(bookkeeping_directory("BK"), "");
    for (const char* company : {"ABC", "A1", "$_-"}) {
        EXPECT_TRUE(is_usable_company(company)) << company;
    }
    // One to three characters are allowed. As the code ends up in a path, a separator, colon or
    // dot could make it name another file.
    for (const char* company : {"", "A/B", "..\\", "A.B", "C:", "A B", "ABCD"}) {
        EXPECT_FALSE(is_usable_company(company)) << company;
    }
}

}  // namespace
}  // namespace qv::bookkeeping
