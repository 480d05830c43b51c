/*
 * Runs post_account on a stored account and reads back what reached the books. A test adds
 * transactions to the A/R file and charges to sample, then post() reads the ledger and posts
 * through disk, which can fail at a chosen write. bookkeeping lists the resulting files as text,
 * unposted() gives the transactions still waiting, and talk keeps the messages and window steps.
 * Posting also changes the status and unposted_flag in sample.head, so a second post() starts from
 * what the first one left unless the test restores sample.
 */
#include "ar/bookkeeping/post_account.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ar/bookkeeping/books.h"
#include "ar/bookkeeping/sample_account.h"
#include "ar/bookkeeping/stored_ledger.h"
#include "office/files/catalogue.h"
#include "support/test_office.h"

namespace qv::bookkeeping {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class posting : public ::testing::Test {
protected:
    // Both keys come from add_case, since add() stores the transactions under sample.head.key and
    // post() looks them up by it.
    posting() {
        sample.head.key = office.add_case("DOE, JANE", "26-001");
        sample.detail.key = sample.head.key;
    }

    void add(int code, double amount, office::packed_date date, std::string_view explanation,
             std::int16_t posted = office::UNPOSTED) {
        office::ar_transaction transaction{};
        transaction.owner = sample.head.key;
        transaction.date = date;
        transaction.explanation = text<44>::padded(explanation);
        transaction.code = static_cast<std::int16_t>(code);
        transaction.amount = static_cast<float>(amount);
        transaction.stock_number = text<4>::padded();
        transaction.posted = posted;
        office.records.insert(transaction);
    }

    // A funeral with every kind of charge, a payment, a finance charge and three charges and
    // credits after it.
    void arrange_funeral() {
        arrange_charges();
        // 4058 is the sum of the memorandum: 1500 + 2400 + 150 - 100 for services, casket, clergy
        // and discount, and 96 + 12 for the taxes. The 500 paid at arrangement is not taken off.
        add(1110, 4058, date(3, 20, 2026), "Balance forward from memorandum of charges.");
        add(1110, -500, date(3, 25, 2026), "CHECK 1042 FROM THE FAMILY");
        add(8110, 12.5, date(3, 28, 2026), "FINANCE CHARGE");
        add(4200, 75, date(4, 1, 2026), "EXTRA COPIES");
        add(1165, -20, date(4, 2, 2026), "COUPON");
        add(4900, -10, date(4, 3, 2026), "COURTESY");
    }

    // The memorandum of charges of that funeral.
    void arrange_charges() {
        office::case_detail_record& detail = sample.detail;
        detail.services[0] = {4100, text<26>("\x10PROFESSIONAL SERVICES"), 1500};
        detail.services[1] = {2030, text<26>("STATE TAX"), 96};  // already in tax 1
        detail.merchandise[0] = {4710, text<24>("OAK CASKET"), 0, 900, 2400, 1, text<4>("C123")};
        detail.cash_advances[0] = {9100, text<26>("CLERGY"), 150, {}};
        detail.allowances[0] = {4900, text<26>("DISCOUNT"), 100};
        detail.allowances[1] = {1165, text<26>("PAID AT ARRANGEMENT"), 500};
        // The taxes reach the books from these sums, as the lines TAX1 and TAX2; the 2030 row
        // among the services makes no line of its own.
        sample.head.sums.state_tax = 96;
        sample.head.sums.local_tax = 12;
        sample.head.sums.balance = 3500.5;
    }

    bool post(posting_mode mode = posting_mode::quiet) {
        // The ledger is read anew on each call, so a second post() works on the transactions as
        // the first one left them.
        auto file = office.records.files().open<office::ar_transaction>();
        posting_ledger ledger{file, {}};
        EXPECT_EQ(read_ledger(file, sample.head.key, ledger.positions), BTRV_OK);
        const posting_settings settings{sample.location, "C:\\BOOKS\\BK.EXE", date(4, 6, 2026),
                                        trace};
        return post_account(mode, sample.head, sample.detail, ledger, settings, disk, talk);
    }

    // The codes of the transactions that wait to be posted.
    std::vector<int> unposted() const {
        std::vector<int> codes;
        for (const auto& transaction : office.records.all<office::ar_transaction>()) {
            if (transaction.is_unposted()) {
                codes.push_back(transaction.code);
            }
        }
        return codes;
    }

    // office has to be declared first, because bookkeeping and disk are built from it. bookkeeping
    // is optional so that a test can replace the books with fresh ones.
    testing::test_office office;
    std::optional<books> bookkeeping{std::in_place, office};
    failing_disk disk{office.files()};
    recording_talk talk;
    sample_account sample;
    const platform::file_system* trace = nullptr;
};

// What arrange_funeral() leaves in the books, in the order registered() lists it. T1 is dated
// B451, March 18, the day of the service, and not March 20, when the balance was carried forward;
// T2 has B45F for its own April 1. The casket goes by its stock number C123 instead of its GL code
// 4710, and the 0x10 before PROFESSIONAL SERVICES is gone. T3 has no line below it, since its code
// 1165 is not recognized. Payments are entered without their minus sign.
const std::vector<std::string> POSTED_FUNERAL{
    "T1 26-001 4058.00 lines 6 location AN date B451",
    "T2 26-001 75.00 lines 1 location AN date B45F",
    "T3 26-001 -20.00 lines 1 location AN date B460",
    "T4 26-001 -10.00 lines 1 location AN date B461",
    "T1 L1 4100 kind 1 quantity 1 unit 1500.00 PROFESSIONAL SERVICES",
    "T1 L2 C123 kind 3 quantity 1 unit 2400.00 OAK CASKET",
    "T1 L3 9100 kind 1 quantity 1 unit 150.00 CLERGY",
    "T1 L4 4900 kind 11 quantity 1 unit 100.00 DISCOUNT",
    "T1 L5 TAX2 kind 1 quantity 1 unit 12.00 Tax 2",
    "T1 L6 TAX1 kind 1 quantity 1 unit 96.00 Tax 1",
    "T2 L1 4200 kind 1 quantity 1 unit 75.00 EXTRA COPIES",
    "T4 L1 4900 kind 11 quantity 1 unit 10.00 COURTESY",
    "PAY 26-001 40  PR 500.00 CHECK 1042 FROM",
    "PAY 26-001 90  FC 12.50 FINANCE CHARGE",
    "CUSTOMER 26-001 DOE, JANE",
};

TEST_F(posting, a_funeral_reaches_the_books_once_and_its_transactions_are_marked) {
    arrange_funeral();
    ASSERT_TRUE(post());
    EXPECT_THAT(bookkeeping->registered(), ElementsAreArray(POSTED_FUNERAL));
    // The books start at batch 41, and the four T entries together take one batch.
    EXPECT_EQ(bookkeeping->last_batch(), 42);
    // The 1165 draws a message but is marked as posted all the same.
    EXPECT_THAT(unposted(), IsEmpty());
    EXPECT_EQ(sample.head.unposted_flag, 0);
    EXPECT_EQ(sample.head.status, office::STATUS_RECEIVABLE);
    EXPECT_THAT(talk.messages, ElementsAre("unrecognized GL code: 1165, NOT POSTED"));
    EXPECT_THAT(talk.window, ElementsAre("Y")) << "quiet: no window, no question, no result";
    EXPECT_EQ(bookkeeping->record("artrand", 1), std::string(131, ' '));
}

// Posts once without a failure to count the writes, then repeats the posting for each of them with
// just that write failing, and posts again if the run was refused. The books must come out the
// same each time, with nothing missing or entered twice.
TEST_F(posting, a_failure_at_any_write_leaves_a_posting_that_runs_again_to_the_same_books) {
    arrange_funeral();
    const sample_account arranged = sample;
    ASSERT_TRUE(post());
    const int writes = disk.writes;
    ASSERT_GT(writes, 50);
    int failed = 0;
    for (int failing = 1; failing <= writes; ++failing) {
        SCOPED_TRACE(failing);
        // A round needs everything as it was before the first posting: the books are deleted and
        // set up anew, the marks on the transactions taken back and sample restored.
        const auto entries = office.files().list("C:\\BOOKS");
        ASSERT_TRUE(entries);
        for (const auto& entry : *entries) {
            office.remove("C:\\BOOKS\\" + entry.name);
        }
        bookkeeping.emplace(office);
        auto file = office.records.files().open<office::ar_transaction>();
        ASSERT_EQ(file.for_each_in_run(office::AR_BY_CASE, sample.head.key,
                                       [&](office::ar_transaction& transaction) {
                                           transaction.posted = office::UNPOSTED;
                                           return file.btrv_update(transaction);
                                       }),
                  BTRV_OK);
        sample = arranged;
        // The count starts over so that fail_at means the nth write of this posting. It is met
        // once, so the writes after the failing one go through.
        disk.writes = 0;
        disk.fail_at = failing;
        if (!post()) {  // a file whose creation failed may be finished by the open after it
            ++failed;
            EXPECT_EQ(sample.head.unposted_flag, 1);
            disk.fail_at = 0;
            // sample and the books stay as the failed run left them; only the disk works again.
            ASSERT_TRUE(post());
        }
        EXPECT_THAT(bookkeeping->registered(), ElementsAreArray(POSTED_FUNERAL));
        EXPECT_THAT(unposted(), IsEmpty());
    }
    EXPECT_GT(failed, writes / 2) << "most writes fail the posting they belong to";
}

// The balance forward is already posted, so the payment alone is left. It makes a PAY entry and no
// T entry, and the batch number stays at 41.
TEST_F(posting, an_account_with_only_a_payment_takes_no_batch) {
    add(1110, 0, date(3, 20, 2026), "Balance forward from memorandum of charges.", office::POSTED);
    add(1110, -250, date(4, 1, 2026), "CHECK 7");
    ASSERT_TRUE(post());
    EXPECT_THAT(bookkeeping->registered(),
                ElementsAre("PAY 26-001 40  PR 250.00 CHECK 7", "CUSTOMER 26-001 DOE, JANE"));
    EXPECT_EQ(bookkeeping->last_batch(), 41);
    EXPECT_FALSE(bookkeeping->has("oebatchx"));
    EXPECT_EQ(bookkeeping->record_count("artrand"), 2);
}

// With no 1110 at the head of the ledger, the 4200 becomes T1, the place that the memorandum takes
// in the funeral's books.
TEST_F(posting, a_ledger_without_a_balance_forward_posts_its_first_transaction_as_any_other) {
    arrange_charges();
    add(4200, 75, date(4, 1, 2026), "EXTRA COPIES");
    add(1110, -250, date(4, 2, 2026), "CHECK 7");
    ASSERT_TRUE(post());
    EXPECT_THAT(bookkeeping->registered(),
                ElementsAre("T1 26-001 75.00 lines 1 location AN date B45F",
                            "T1 L1 4200 kind 1 quantity 1 unit 75.00 EXTRA COPIES",
                            "PAY 26-001 40  PR 250.00 CHECK 7", "CUSTOMER 26-001 DOE, JANE"))
        << "the memorandum's charges never reached this balance, so they stay out of the books";
    EXPECT_THAT(unposted(), IsEmpty());
}

TEST_F(posting, a_transaction_that_cannot_be_read_leaves_the_account_to_be_posted) {
    add(1110, 0, date(3, 20, 2026), "Balance forward from memorandum of charges.", office::POSTED);
    add(4200, 75, date(4, 1, 2026), "EXTRA COPIES");
    add(1110, -250, date(4, 2, 2026), "CHECK 7");
    auto file = office.records.files().open<office::ar_transaction>();
    posting_ledger ledger{file, {}};
    ASSERT_EQ(read_ledger(file, sample.head.key, ledger.positions), BTRV_OK);
    // The unreadable position lands between the 4200 and the payment, so the result shows that
    // posting carries on past it.
    ledger.positions.insert(ledger.positions.begin() + 2, 999999);
    const posting_settings settings{sample.location, "C:\\BOOKS\\BK.EXE", date(4, 6, 2026)};
    EXPECT_FALSE(post_account(posting_mode::quiet, sample.head, sample.detail, ledger, settings,
                              disk, talk));
    EXPECT_THAT(talk.messages, ::testing::Each(::testing::StartsWith("Can't find A/R record - ")));
    EXPECT_THAT(talk.messages, ::testing::SizeIs(3)) << "the check, the pre-scan and the posting";
    EXPECT_EQ(sample.head.unposted_flag, 1);
    EXPECT_THAT(unposted(), IsEmpty()) << "what was read is posted";
    // This call reads the ledger from the file, without the bad position. Nothing is left to post,
    // so it clears the flag and adds no second copy to the books.
    ASSERT_TRUE(post());
    EXPECT_EQ(sample.head.unposted_flag, 0);
    EXPECT_THAT(bookkeeping->registered(),
                ElementsAre("T1 26-001 75.00 lines 1 location AN date B45F",
                            "T1 L1 4200 kind 1 quantity 1 unit 75.00 EXTRA COPIES",
                            "PAY 26-001 40  PR 250.00 CHECK 7", "CUSTOMER 26-001 DOE, JANE"));
}

// The posted 7620 stands in the ledger throughout. With a balance of 0, or of 0.004, less than
// half a cent, the letter is B; with 25 owed it is T for the TW case and R for the AN case.
TEST_F(posting, the_status_letter_follows_the_balance) {
    add(7620, -300, date(4, 1, 2026), "WRITTEN OFF", office::POSTED);
    add(1110, -100, date(4, 2, 2026), "CHECK 8");
    const struct {
        double balance;
        const char* type;
        char status;
    } cases[] = {{0.004, "AN", 'B'}, {25, "AN", 'R'}, {25, "TW", 'T'}};
    for (const auto& example : cases) {
        // A successful posting clears the flag, so it is set again for the next case. The payor
        // number below is there because a TW account is refused without one.
        sample.head.unposted_flag = 1;
        sample.head.sums.balance = example.balance;
        sample.head.case_type = text<2>(example.type);
        sample.head.payor_number = text<9>::padded("P100");
        ASSERT_TRUE(post());
        EXPECT_EQ(sample.head.status, example.status) << example.balance << example.type;
    }
    sample.head.unposted_flag = 1;
    sample.head.sums.balance = 0;
    sample.head.case_type = text<2>("AN");
    ASSERT_TRUE(post());
    EXPECT_EQ(sample.head.status, 'B') << "a write-off posted before still counts";
}

// One thing is wrong at a time, which ties each message to its check. A company id of ../ is
// refused with the same message as a blank one, and the methods 400 and 205 are refused where the
// sample's 100 passes.
TEST_F(posting, an_account_that_fails_a_check_writes_nothing) {
    add(1110, 0, date(3, 20, 2026), "Balance forward from memorandum of charges.", office::POSTED);
    add(4200, 75, date(4, 1, 2026), "EXTRA COPIES");
    const struct {
        std::function<void(sample_account&)> change;
        const char* message;
    } checks[] = {
        {[](sample_account& account) { account.head.case_type = text<2>("TW"); },
         "Can't post TW A/R record without Payor number."},
        {[](sample_account& account) { account.head.key.funeral_number = text<9>::padded(); },
         "Can't post A/R record without funeral number."},
        {[](sample_account& account) { account.head.director_code = text<3>(" "); },
         "Can't post A/R record without funeral director code."},
        {[](sample_account& account) { account.head.location = 0; },
         "Can't post A/R record without location code."},
        {[](sample_account& account) { account.location.company_id = text<3>("   "); },
         "Can't post A/R record without Company ID for this location."},
        {[](sample_account& account) { account.location.company_id = text<3>("../"); },
         "Can't post A/R record without Company ID for this location."},
        {[](sample_account& account) { account.location.bookkeeping_method = 400; },
         "Bad Bookkeeping Method for location 1: 400"},
        {[](sample_account& account) { account.location.bookkeeping_method = 205; },
         "Bad Bookkeeping Method for location 1: 205"},
    };
    const sample_account arranged = sample;
    for (const auto& check : checks) {
        sample = arranged;
        check.change(sample);
        talk.messages.clear();
        EXPECT_FALSE(post());
        EXPECT_THAT(talk.messages, ElementsAre(check.message));
        EXPECT_EQ(sample.head.unposted_flag, 1);
    }
    // The account is refused before a books file is created or a batch number taken.
    EXPECT_FALSE(bookkeeping->has("armasd"));
    EXPECT_EQ(bookkeeping->last_batch(), 41);
    EXPECT_THAT(unposted(), ElementsAre(4200));
}

// Posts one account three times: declined, accepted, and with nothing left. Declining returns
// false and leaves the books alone; accepting posts the payment and the finance charge, the 2
// lines of the result; the third call opens no window.
TEST_F(posting, the_account_on_screen_asks_first_and_shows_what_it_posted) {
    add(1110, 0, date(3, 20, 2026), "Balance forward from memorandum of charges.", office::POSTED);
    add(1110, -250, date(4, 1, 2026), "CHECK 7");
    add(8110, 4, date(4, 2, 2026), "FINANCE CHARGE");
    talk.answer_yes = false;
    EXPECT_FALSE(post(posting_mode::interactive));
    EXPECT_FALSE(bookkeeping->has("armasd"));
    EXPECT_THAT(talk.window,
                ElementsAre("open", "ask 12,22 Post unposted transactions? (Y/N) N", "close"));

    talk.window.clear();
    talk.answer_yes = true;
    // A key pressed during the wait brings up the pause; without one the window closes right after
    // the wait, as in the next test.
    talk.key_while_waiting = true;
    ASSERT_TRUE(post(posting_mode::interactive));
    EXPECT_THAT(talk.window,
                ElementsAre("open", "ask 12,22 Post unposted transactions? (Y/N) N",
                            "blank 12,18+43 write 18  Posted 2 line(s) to company ABC (01/100)",
                            "wait 1500", "pause Paused...press any key to continue.", "close"));

    talk.window.clear();
    EXPECT_FALSE(post(posting_mode::interactive));
    EXPECT_THAT(talk.window, ElementsAre("clear status rows"));
    EXPECT_THAT(talk.messages, ElementsAre("Nothing to post..."));
}

// The question comes before the check of the codes, so the refusal appears in the window that is
// already open.
TEST_F(posting, errors_in_the_gl_codes_prevent_the_posting) {
    add(1110, 0, date(3, 20, 2026), "Balance forward from memorandum of charges.", office::POSTED);
    add(5000, 75, date(4, 1, 2026), "NO SUCH CODE");
    EXPECT_FALSE(post(posting_mode::interactive));
    EXPECT_THAT(talk.messages, ElementsAre("AR: Bad GL code: 5000"));
    EXPECT_THAT(talk.window, ElementsAre("open", "ask 12,22 Post unposted transactions? (Y/N) N",
                                         "blank 12,18+46 write 28 Errors prevented posting",
                                         "wait 1500", "close"));
    EXPECT_FALSE(bookkeeping->has("armasd"));
}

// The unposted 4200 makes the one entry in the trace; the posted balance forward adds none. The
// funeral number keeps its padding to nine characters.
TEST_F(posting, debug_qvt_traces_the_transactions_when_the_office_tests_the_link) {
    add(1110, 0, date(3, 20, 2026), "Balance forward from memorandum of charges.", office::POSTED);
    add(4200, 75, date(4, 1, 2026), "EXTRA COPIES");
    trace = &office.files();
    ASSERT_TRUE(post());
    EXPECT_EQ(office.read("DEBUG.QVT"),
              "Transaction added for DOE, JANE                      - "
              "26-001   \n\n");
}

}  // namespace
}  // namespace qv::bookkeeping
