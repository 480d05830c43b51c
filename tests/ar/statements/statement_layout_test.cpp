#include "ar/statements/statement_layout.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "ar/statements/paper.h"
#include "ar/statements/printout.h"
#include "office/records/transaction_codes.h"

namespace qv::ar {
namespace {

using office::ar_transaction;
using office::packed_date;
using testing::envelope_text;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::paper_text;
using testing::statement_text;

constexpr packed_date STATEMENT_DATE{26, 12, 2026};

ar_transaction transaction(std::string_view name, packed_date date, std::string_view explanation,
                           float amount, int code = office::CODE_BALANCE_FORWARD) {
    ar_transaction line{};
    line.owner.name = text<30>::padded(name);
    line.date = date;
    line.explanation = text<44>::padded(explanation);
    line.amount = amount;
    line.code = static_cast<std::int16_t>(code);
    return line;
}

office::dunning_set reminder(std::string_view first, std::string_view second = {}) {
    return {text<38>::padded(first), text<38>::padded(second), text<38>::padded()};
}

// The account of a small office's case, billed to the widower.
statement sample_statement(int form) {
    statement printed;
    office::case_record& account = printed.account;
    account.status = office::STATUS_RECEIVABLE;
    account.key = {text<30>::padded("DOE, JANE"), text<9>::padded("26-014")};
    account.director_code = text<3>::padded("JMB");
    account.sums.apr = 18.0;
    account.sums.balance = 3000.00;  // as its transactions below leave it
    account.due_date = {1, 12, 2026};
    office::bill_to_block& bill_to = printed.bill_to;
    bill_to.name = text<30>::padded("DOE, JOHN");
    bill_to.title_code = '1';
    bill_to.suffix_code = '2';
    bill_to.address = {text<30>::padded("12 ELM STREET"), text<30>::padded(),
                       text<30>::padded("SPRINGFIELD, IL 62701")};
    office::location_record& location = printed.location;
    location.firm_name = text<50>::padded("HILLSIDE FUNERAL HOME");
    location.address = text<40>::padded("400 MAIN STREET");
    location.city_line = text<40>::padded("SPRINGFIELD, IL 62701");
    location.phone = text<14>::padded("(217) 555-0140");
    location.statement_form = static_cast<std::int16_t>(form);
    printed.date = STATEMENT_DATE;
    printed.transactions = {
        transaction("DOE, JANE", {14, 11, 2026}, "Funeral services", 4200.00F),
        transaction("DOE, JANE", {20, 11, 2026}, "Payment - thank you", -1200.00F),
    };
    printed.reminder_texts.reminders[0] = reminder("Your account is past due.");
    printed.reminder_texts.reminders[1] =
        reminder("A second notice: please pay $$", "by the end of the month.");
    printed.reminder_texts.reminders[2] = reminder("Third notice.");
    printed.reminder_texts.reminders[3] = reminder("Final notice.");
    return printed;
}

office::printer_record plain_printer() {
    office::printer_record printer{};
    printer.name = text<20>::padded("Plain text");
    return printer;
}

office::printer_slot continuous_slot() {
    office::printer_slot slot{};
    slot.port = text<5>("LPT1:");
    slot.styles = text<4>("DFRE");
    for (auto& paper : slot.paper) {
        paper.feed_mode = office::FEED_CONTINUOUS;
    }
    return slot;
}

std::string printed_paper(const statement& printed) {
    return paper_text(statement_text(printed, plain_printer(), continuous_slot()));
}

TEST(statement_layout, a_plain_paper_statement) {
    statement printed = sample_statement(FORM_PLAIN);
    printed.account.reminder_level = 2;
    EXPECT_EQ(printed_paper(printed), R"(                                              Statement

          Mr. JOHN DOE, Jr.                                                December 26, 2026
          12 ELM STREET                                                     A/R #: JMB26-014
          SPRINGFIELD, IL 62701                                                 Re: JANE DOE


            Date                 Transaction Description                  Amount    Balance
          ========  ==================================================  =========  =========
          11/14/26  Funeral services                                      4200.00    4200.00
          11/20/26  Payment - thank you                                  -1200.00    3000.00

          Please pay last amount in balance column.

                                 A second notice: please pay $3000.00
                                       by the end of the month.
--- form feed
)");
}

TEST(statement_layout, an_amount_too_wide_for_its_column_is_printed_as_stars) {
    for (const int form : {FORM_PLAIN, FORM_PREPRINTED}) {
        statement printed = sample_statement(form);
        printed.transactions[0].amount = 1005775.5F;
        const std::string paper = printed_paper(printed);
        EXPECT_THAT(paper, HasSubstr("Funeral services")) << form;
        EXPECT_THAT(
            paper, HasSubstr(form == FORM_PLAIN ? " *********  *********" : " ********* *********"))
            << form;
        EXPECT_THAT(paper, Not(HasSubstr("1005775"))) << form;
    }
}

TEST(statement_layout, a_paid_account_on_the_spacious_form) {
    statement printed = sample_statement(FORM_SPACIOUS);
    printed.account.reminder_level = 1;
    printed.bill_to.title_code = ' ';
    printed.bill_to.suffix_code = ' ';
    printed.bill_to.address.line_2 = text<30>::padded("APARTMENT 4");
    printed.transactions.push_back(
        transaction("DOE, JANE", {22, 12, 2026}, "Payment - thank you", -3000.00F));
    printed.account.sums.balance = 0;
    EXPECT_EQ(printed_paper(printed), R"(                                              Statement



              JOHN DOE                                                     December 26, 2026
              12 ELM STREET
              APARTMENT 4
              SPRINGFIELD, IL 62701                                             Re: JANE DOE





            Date                 Transaction Description                  Amount    Balance
          ========  ==================================================  =========  =========
          11/14/26  Funeral services                                      4200.00    4200.00
          11/20/26  Payment - thank you                                  -1200.00    3000.00
          12/22/26  Payment - thank you                                  -3000.00       0.00

                                       P A I D   I N   F U L L
                                              Thank You
--- form feed
)");
}

TEST(statement_layout, a_payor_statement_under_the_location_heading) {
    statement printed = sample_statement(FORM_HEADED);
    printed.account.status = office::STATUS_PAYOR_SUMMARY;
    printed.account.key = {text<30>::padded("COUNTY WELFARE"), text<9>::padded("P100")};
    printed.bill_to.name = text<30>::padded("COUNTY WELFARE OFFICE");
    printed.bill_to.title_code = ' ';
    printed.bill_to.suffix_code = ' ';
    printed.transactions.push_back(
        transaction("ROE, RICHARD", {2, 12, 2026}, "Graveside service", 950.00F));
    printed.account.sums.balance = 3950.00;
    EXPECT_EQ(printed_paper(printed),
              R"(                                        HILLSIDE FUNERAL HOME
                                           400 MAIN STREET
                                        SPRINGFIELD, IL 62701
                                            (217) 555-0140

                                              Statement

          COUNTY WELFARE OFFICE                                            December 26, 2026
          12 ELM STREET
          SPRINGFIELD, IL 62701                                             A/C #: P100


            Date                 Transaction Description                  Amount    Balance
          ========  ==================================================  =========  =========
          11/14/26  Funeral services                                      4200.00    4200.00
          11/20/26  Payment - thank you                                  -1200.00    3000.00

          12/02/26  Graveside service                                      950.00    3950.00

          Please pay last amount in balance column.
--- form feed
)");
}

TEST(statement_layout, reminders_by_the_age_of_the_last_payment) {
    statement printed = sample_statement(FORM_HEADED_NUMBERED);
    printed.account.reminder_level = 1;
    printed.reminders_by_payment_age = true;
    note_payments(printed, printed.transactions);  // 36 days before the statement
    EXPECT_EQ(printed_paper(printed),
              R"(                                        HILLSIDE FUNERAL HOME
                                           400 MAIN STREET
                                        SPRINGFIELD, IL 62701
                                            (217) 555-0140

                                              Statement

          Mr. JOHN DOE, Jr.                                                December 26, 2026
          12 ELM STREET                                                        A/R #: 26-014
          SPRINGFIELD, IL 62701                                                 Re: JANE DOE


            Date                 Transaction Description                  Amount    Balance
          ========  ==================================================  =========  =========
          11/14/26  Funeral services                                      4200.00    4200.00
          11/20/26  Payment - thank you                                  -1200.00    3000.00

          Please pay last amount in balance column.

                                            Third notice.
--- form feed
)");
}

TEST(statement_layout, a_preprinted_form) {
    statement printed = sample_statement(FORM_PREPRINTED);
    printed.account.reminder_level = 2;
    const std::string bytes = statement_text(printed, plain_printer(), continuous_slot());
    EXPECT_EQ(paper_text(bytes), R"(          Mr. JOHN DOE, Jr.
          12 ELM STREET
          SPRINGFIELD, IL 62701




          JANE DOE                               26-014        12/26/26          12/26/26    26-014


      Date             Transaction Description              Amount   Balance
    ======== ============================================ ========= =========
    11/14/26 Funeral services                               4200.00   4200.00
    11/20/26 Payment - thank you                           -1200.00   3000.00
)");
    EXPECT_EQ(std::ranges::count(bytes, '\f'), 0);
}

std::vector<ar_transaction> many_transactions(int count) {
    std::vector<ar_transaction> lines;
    for (int number = 1; number <= count; ++number) {
        lines.push_back(
            transaction("DOE, JANE", {1, 11, 2026}, format("Charge %d", number), 10.00F));
    }
    return lines;
}

TEST(statement_layout, continuation_pages_are_numbered_anew_in_each_copy) {
    statement printed = sample_statement(FORM_PLAIN);
    printed.account.statement_copies = 2;
    printed.transactions = many_transactions(90);
    const auto sheets =
        testing::sheets_of(statement_text(printed, plain_printer(), continuous_slot()));
    ASSERT_EQ(sheets.size(), 2 * 2 + 1);  // two sheets a copy, and the form feed after the last
    for (const int first : {0, 2}) {
        EXPECT_THAT(sheets[first][0], HasSubstr("Statement"));
        EXPECT_THAT(sheets[first + 1][0], HasSubstr("Statement Page 2"));
        EXPECT_THAT(sheets[first + 1][2], HasSubstr("December 26, 2026"));
        // Lines 9 to 56 of the first sheet hold 48 transactions; the rest go on.
        EXPECT_THAT(sheets[first][56], HasSubstr("Charge 48 "));
        EXPECT_THAT(sheets[first + 1][6], HasSubstr("Charge 49 "));
        EXPECT_THAT(sheets[first + 1].back(), HasSubstr("Please pay last amount"));
    }
}

TEST(statement_layout, a_line_offset_shortens_the_page) {
    statement printed = sample_statement(FORM_PLAIN);
    printed.transactions = many_transactions(60);
    office::printer_slot slot = continuous_slot();
    slot.paper[office::STYLE_FORM].line_offset = 5;
    const auto sheets = testing::sheets_of(statement_text(printed, plain_printer(), slot));
    EXPECT_THAT(sheets[0][5 + 51], HasSubstr("Charge 43 "));
    EXPECT_THAT(sheets[1][5 + 6], HasSubstr("Charge 44 "));
}

TEST(statement_layout, the_preprinted_form_takes_seventeen_then_sixteen_lines) {
    statement printed = sample_statement(FORM_PREPRINTED);
    printed.transactions = many_transactions(40);
    const std::string bytes = statement_text(printed, plain_printer(), continuous_slot());
    const std::string paper = paper_text(bytes);
    // Three forms of 42 lines each, counting the line feeds of the positions and the padding.
    EXPECT_EQ(std::ranges::count(bytes, '\n'), 3 * 42);
    EXPECT_THAT(paper, HasSubstr("Charge 17 "));
    const auto sheets = testing::sheets_of(bytes);
    ASSERT_EQ(sheets.size(), 1U);
    EXPECT_THAT(sheets[0][28], HasSubstr("Charge 17 "));       // 12 + 16: the first form's last
    EXPECT_THAT(sheets[0][42 + 12], HasSubstr("Charge 18 "));  // the next form's first
    EXPECT_THAT(sheets[0][84 + 12 + 6], HasSubstr("Charge 40 "));
    EXPECT_THAT(sheets[0][84 + 12 + 6], HasSubstr("400.00"));
}

struct foot_case {
    int reminder_level;
    float last_amount;  // after charges of 4200.00 and payments of 1200.00
    int last_code;
    std::string_view printed;
    std::string_view not_printed;
};

TEST(statement_layout, the_foot_follows_the_balance_and_the_reminder_level) {
    // clang-format off
    const foot_case cases[] = {
        {0,    0.00F, office::CODE_BALANCE_FORWARD, "Please pay",              "notice"},
        {-3,   0.00F, office::CODE_BALANCE_FORWARD, "Third notice.",           "Final"},
        {7,    0.00F, office::CODE_BALANCE_FORWARD, "Final notice.",           "Third"},
        {2, -3000.00F, office::CODE_BALANCE_FORWARD, "P A I D   I N   F U L L", "notice"},
        {2, -3500.00F, office::CODE_BALANCE_FORWARD, "   -500.00",             "P A I D"},
        {1, -3000.00F, office::CODE_BAD_DEBT,        "Your account is past due", "-3000.00"},
    };
    // clang-format on
    for (const foot_case& row : cases) {
        SCOPED_TRACE(row.printed);
        statement printed = sample_statement(FORM_PLAIN);
        printed.account.reminder_level = static_cast<std::int16_t>(row.reminder_level);
        printed.account.sums.balance = 3000.00 + row.last_amount;
        printed.transactions.push_back(
            transaction("DOE, JANE", {21, 12, 2026}, "Settlement", row.last_amount, row.last_code));
        note_payments(printed, printed.transactions);
        const std::string paper = printed_paper(printed);
        EXPECT_THAT(paper, HasSubstr(row.printed));
        EXPECT_THAT(paper, Not(HasSubstr(row.not_printed)));
        if (row.last_amount == -3500.00F) {
            EXPECT_THAT(paper, Not(HasSubstr("Please pay")));
        }
    }
}

// A payor's case held elsewhere, or transactions beyond the most that one statement prints,
// leave the printed lines short of what the account owes.
TEST(statement_layout, the_foot_asks_for_the_accounts_balance_whatever_the_lines_add_up_to) {
    statement printed = sample_statement(FORM_PLAIN);
    printed.account.status = office::STATUS_PAYOR_SUMMARY;
    printed.account.sums.balance = 5775.55;
    printed.account.reminder_level = 2;
    for (const std::size_t lines : {1, 0}) {
        SCOPED_TRACE(lines);
        printed.transactions.resize(lines);
        const std::string paper = printed_paper(printed);
        EXPECT_THAT(paper, HasSubstr("Please pay last amount in balance column."));
        EXPECT_THAT(paper, HasSubstr("A second notice: please pay $5775.55"));
        EXPECT_THAT(paper, Not(HasSubstr("P A I D")));
    }
    printed.account.sums.balance = 0.004;  // rounds to nothing
    EXPECT_THAT(printed_paper(printed), HasSubstr("P A I D   I N   F U L L"));
}

TEST(statement_layout, without_any_payment_the_age_of_the_account_calls_the_last_notice) {
    statement printed = sample_statement(FORM_PLAIN);
    printed.account.reminder_level = 1;
    printed.reminders_by_payment_age = true;
    printed.transactions.pop_back();
    note_payments(printed, printed.transactions);
    EXPECT_THAT(printed_paper(printed), HasSubstr("Final notice."));
}

TEST(statement_layout, an_envelope_takes_the_address_block_from_the_left_edge) {
    statement printed = sample_statement(FORM_PLAIN);
    office::printer_record printer = plain_printer();
    printer.control_strings[office::STYLE_ENVELOPE] = text<68>("\x1b&l81A");
    const std::string bytes = envelope_text(printed.bill_to, printer, continuous_slot());
    EXPECT_EQ(bytes,
              "\x1b&l81A\rMr. JOHN DOE, Jr.\n\r12 ELM STREET                 "
              "\n\rSPRINGFIELD, IL 62701         \f");
}

TEST(printer_head, moves_down_by_line_feeds_and_right_by_blanks_after_its_offsets) {
    std::string sent;
    printer_head head([&](std::string_view bytes) { sent += bytes; });
    head.begin(2, -10);
    head.printer_goto(1, 0);
    sent.clear();
    head.printer_goto(10, 5);
    EXPECT_EQ(sent, std::string(9, '\n') + "\r");
    sent.clear();
    head.printer_goto(4, 400);  // above the head: no paper moves; the column is clipped
    EXPECT_EQ(sent, "\r" + std::string(298, ' '));
    sent.clear();
    head.printer_goto(5, 20);
    EXPECT_EQ(sent, std::string(7, '\n') + "\r" + std::string(10, ' '));
}

TEST(printout, sends_an_underscore_as_a_blank) {
    EXPECT_EQ(as_sent("A_B"), "A B");
}

}  // namespace
}  // namespace qv::ar
