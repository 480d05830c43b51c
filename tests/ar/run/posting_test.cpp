/*
 * Checks how unposted receivable transactions get from an account into the linked bookkeeping
 * files, either with T from the account list or at the question asked on leaving the accounting
 * page. SetUp stores the accounts, link_to_books connects the office to its books, and each test
 * then drives ar_main by keys. The result is checked on three sides that must agree: what the
 * books registered, the posted mark on each transaction, and the unposted flag on the case. The
 * last batch number, 41 before a posting and 42 after it, shows whether one took place.
 */
#include <gmock/gmock.h>

#include "ar/ar_main.h"
#include "ar/bookkeeping/books.h"
#include "office/records/ar_transaction.h"
#include "support/test_office.h"

namespace qv::ar {
namespace {

using namespace qv::office;
using namespace qv::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class posting_test : public ::testing::Test {
protected:
    void SetUp() override {
        jane = office.add_case("DOE, JANE", "26-014", [](case_record& head, case_detail_record&) {
            head.status = STATUS_RECEIVABLE;
            head.sums.balance = 75.00;
            // Only Jane's account has the flag set; Mary's is there as one that has nothing to
            // post.
            head.unposted_flag = 1;
            head.director_code = text<3>("JD");
            // This code comes back as the location AN in the posted entry that POSTED_COPIES
            // expects.
            head.case_type = text<2>("AN");
        });
        office.add_case("ROE, MARY", "26-015", [](case_record& head, case_detail_record&) {
            head.status = STATUS_RECEIVABLE;
            head.sums.balance = 200.00;
        });
    }

    // The first location keeps its books with company ABC in C:\BOOKS, where the bookkeeping
    // program has made its own files, and Jane Doe's memorandum is in the books but
    // her copies are not.
    void link_to_books() {
        office.change_location([](location_record& location) {
            location.company_id = text<3>("ABC");
            location.bookkeeping_method = 100;
            location.reference_date = REFERENCE_FUNERAL_DATE;
        });
        for (const int user : {0, 1}) {
            office.add_station(user, [](user_settings& station) {
                station.bookkeeping_command = menu_command("C:\\BOOKS\\BK.EXE");
            });
        }
        // Built only here, so a test has to call link_to_books before it uses books.
        books.emplace(office);
        // The 0 does not count as unposted, so of these two entries only EXTRA COPIES is there to
        // be posted.
        add_transaction(1110, 0, {20, 3, 2026}, "Balance forward from memorandum of charges.", 0);
        add_transaction(4200, 75, {2, 4, 2026}, "EXTRA COPIES", UNPOSTED);
    }

    void add_transaction(int code, float amount, packed_date date, std::string_view explanation,
                         std::int16_t posted) {
        ar_transaction transaction{};
        transaction.owner = jane;
        transaction.date = date;
        transaction.explanation = text<44>::padded(explanation);
        transaction.code = static_cast<std::int16_t>(code);
        transaction.amount = amount;
        transaction.stock_number = text<4>::padded();
        transaction.posted = posted;
        office.records.insert(transaction);
    }

    // Returns the explanations of what still waits for posting, without their padding, so that
    // tests can compare them with plain strings.
    std::vector<std::string> unposted() const {
        std::vector<std::string> explanations;
        for (const auto& transaction : office.records.all<ar_transaction>()) {
            if (transaction.is_unposted()) {
                explanations.emplace_back(trim_right(transaction.explanation.view()));
            }
        }
        return explanations;
    }

    case_record jane_as_stored() const {
        for (const auto& head : office.records.all<case_record>()) {
            if (head.key.name == jane.name) {
                return head;
            }
        }
        // A blank record could pass a check that unposted_flag is 0, so the missing account is
        // recorded as a failure here. ASSERT macros cannot be used in a function that returns a
        // value.
        ADD_FAILURE() << "Jane Doe is gone";
        return {};
    }

    test_office office;
    workstation station{office};
    case_key jane{};
    std::optional<bookkeeping::books> books;
};

// What the books hold after a posting: one transaction of 75.00 with one line, the copies, and
// Jane as a customer. The memorandum entry is absent because it was not waiting.
const std::vector<std::string> POSTED_COPIES{
    "T1 26-014 75.00 lines 1 location AN date B460",
    "T1 L1 4200 kind 1 quantity 1 unit 75.00 EXTRA COPIES",
    "CUSTOMER 26-014 DOE, JANE",
};

// No transactions are stored in this test, so the question in the last run rests on the flag of
// the case alone. The runs before it each lack a condition: first the company, then the right
// start argument or selection method.
TEST_F(posting_test, t_asks_only_about_unposted_accounts_of_a_linked_location) {
    station.run(ar_main, {"1"}, "N<Enter>", lacks("press T"), "T", lacks("Post unposted"),
                "<F3><F3>");
    office.change_location([](location_record& location) { location.company_id = text<3>("ABC"); });
    station.run(ar_main, {"2"}, "N<Enter>", "T", lacks("Post unposted"), "<F3><F3>");
    station.run(ar_main, {"1"}, "F<Enter>", "T", lacks("Post unposted"), "<F3><F3>");
    station.run(ar_main, {"1"}, "N<Enter>", shows("to transfer data to bookkeeping, press T"), "T",
                shows("DOE, JANE"), shows("Post unposted transactions? (Y/N) N"), "N",
                lacks("Post unposted"), "<F3><F3>");
}

TEST_F(posting_test, t_posts_an_account_into_the_books_and_marks_it_posted) {
    link_to_books();
    station.run(ar_main, {"1"}, "N<Enter>", "T", shows("Post unposted transactions? (Y/N) N"), "Y",
                lacks("Post unposted"), "<F3><F3>");
    EXPECT_THAT(books->registered(), ::testing::ElementsAreArray(POSTED_COPIES));
    EXPECT_EQ(books->last_batch(), 42);
    EXPECT_THAT(unposted(), IsEmpty());
    EXPECT_EQ(jane_as_stored().unposted_flag, 0);
    EXPECT_FALSE(office.files().exists("DEBUG.QVT")) << "only when the office tests the link";

    // With the flag cleared, T no longer asks, and the batch number stays where the first run left
    // it.
    station.run(ar_main, {"1"}, "N<Enter>", "T", lacks("Post unposted"), "<F3><F3>");
    EXPECT_EQ(books->last_batch(), 42) << "nothing is posted twice";
}

TEST_F(posting_test, with_qvtest_set_each_transaction_posted_is_noted_in_debug_qvt) {
    link_to_books();
    station.variables.set("QVTEST", "1");
    station.run(ar_main, {"1"}, "N<Enter>", "T", shows("Post unposted transactions? (Y/N) N"), "Y",
                lacks("Post unposted"), "<F3><F3>");
    // Name and number are written at their full field widths, 30 and 9 characters, which is where
    // the runs of blanks come from. There is one entry because one transaction was posted.
    EXPECT_EQ(office.read("DEBUG.QVT"),
              "Transaction added for DOE, JANE                      - 26-014   \n\n");
}

TEST_F(posting_test, the_gate_after_the_accounting_page_posts_what_the_user_agrees_to) {
    link_to_books();
    // F9 opens the accounting page and F1 leaves it by way of the question. Answering N must
    // change nothing, so that the second run finds the same transaction still waiting.
    station.run(ar_main, {"1"}, "N<Enter>", shows("DOE, JANE"), "<F9>", shows("EXTRA COPIES"),
                "<F1>", shows("Post unposted transactions? (Y/N) N"), "N",
                shows("Accounts Receivable List"), "<F3><F3>");
    EXPECT_EQ(books->last_batch(), 41);
    EXPECT_THAT(unposted(), ElementsAre("EXTRA COPIES"));
    EXPECT_EQ(jane_as_stored().unposted_flag, 1);

    station.run(ar_main, {"1"}, "N<Enter>", "<F9>", shows("EXTRA COPIES"), "<F1>",
                shows("Post unposted transactions? (Y/N) N"), "Y",
                shows("Accounts Receivable List"), "<F3><F3>");
    EXPECT_THAT(books->registered(), ::testing::ElementsAreArray(POSTED_COPIES));
    EXPECT_THAT(unposted(), IsEmpty());
    EXPECT_EQ(jane_as_stored().unposted_flag, 0);
}

TEST_F(posting_test, the_page_of_an_account_with_nothing_unposted_says_so_until_a_key) {
    link_to_books();
    // Posts the copies first, so that the page opened next has nothing left to offer.
    station.run(ar_main, {"1"}, "N<Enter>", "T", "Y", lacks("Post unposted"), "<F3><F3>");
    station.run(ar_main, {"1"}, "N<Enter>", "<F9>", shows("EXTRA COPIES"), "<F1>",
                row_shows(22, "Nothing to post..."), row_shows(23, "Press any key to continue..."),
                " ", shows("Accounts Receivable List"), "<F3><F3>");
    EXPECT_EQ(books->last_batch(), 42);
}

TEST_F(posting_test, the_answer_to_the_lists_question_is_echoed_where_it_was_asked) {
    link_to_books();
    // The books know no code 5000. One bad line holds back the whole account: EXTRA COPIES, which
    // posts well in the other tests, stays unposted too.
    add_transaction(5000, 20, {3, 4, 2026}, "NO SUCH CODE", UNPOSTED);
    station.run(
        ar_main, {"1"}, "N<Enter>", "T", shows("Post unposted transactions? (Y/N) N"), "Y",
        row_shows(22, "AR: Bad GL code: 5000"),
        [](const screen_text& screen) {
            // The question was shown with a default N at its end, and the typed Y has to replace
            // that letter in place instead of appearing at the start of row 24.
            EXPECT_EQ(screen.at({12, 22}, 35), "Post unposted transactions? (Y/N) Y");
            EXPECT_EQ(screen.at({24, 1}, 2), "  ");
        },
        " ", "<F3><F3>");
    EXPECT_THAT(unposted(), ElementsAre("EXTRA COPIES", "NO SUCH CODE"));
}

}  // namespace
}  // namespace qv::ar
