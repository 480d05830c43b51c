/*
 * Drives the accounts page of a case with keystrokes and compares the list on the screen, the
 * transactions on file and the sums kept in the case record. A test stores a case, sometimes files
 * transactions directly, opens the page and reads the records again afterwards. The page files a
 * change at once, so even a run that is cut off leaves records to compare. A case without
 * transactions is first met by a question, which the leading Y answers; one that has some opens
 * straight away. Amounts are typed in cents: 200000 is 2000.00.
 */
#include <random>

#include "case/accounts/accounts_page.h"
#include "case/case_main.h"
#include "case/find/find_case.h"
#include "case/pages/frames.h"
#include "case/save/save_case.h"
#include "fixture.h"
#include "office/files/catalogue.h"
#include "office/money.h"
#include "office/records/ar_transaction.h"

namespace qv::cases {
namespace {

// With its two tax lines a new transaction leaves at most 199.
constexpr int ROOM_TO_ADD = 197;

class accounts : public case_test {
protected:
    void SetUp() override { install_inventory(); }

    // A case of 1000.00 in services, not yet opened as an account.
    case_key add_billed_case(std::string_view name = "DOE, JANE") {
        // The single service becomes the balance forward of 1000.00 from which the expected
        // running balances start, and the date of death becomes the due date. packed_date takes
        // the day first, so {20, 12, 2026} shows as 12/20/26. Changing either value shifts figures
        // in many tests.
        return office.add_case(name, "26-001", [](case_record& head, case_detail_record& detail) {
            head.status = STATUS_RECEIVABLE;
            head.death_date = {20, 12, 2026};
            detail.services[0].code = 4010;
            detail.services[0].description = text<26>::padded("Professional services");
            detail.services[0].amount = 1000;
        });
    }

    // Opens the account of the case as F9 and A do.
    template <class... Steps>
    int on_accounts_page(const case_key& key, const Steps&... steps) {
        // Loading comes first because the page works on the program's current case. When the steps
        // run out before a key that leaves the page, the run ends as if the terminal had been
        // lost.
        return run_piece(
            [&](case_program& app) {
                load(app, key);
                open_accounts_page(app);
            },
            steps...);
    }

    // Reads the file and not the program's memory, so it proves what was filed under exactly this
    // key.
    std::vector<ar_transaction> transactions_of(const case_key& key) const {
        return office.records.all<ar_transaction>(AR_BY_CASE, key);
    }
    double stored_balance() const { return office.records.all<case_record>().at(0).sums.balance; }
};

TEST_F(accounts, a_payment_with_its_taxes_is_listed_filed_and_stored_at_once) {
    office.change_location([](location_record& location) {
        location.state_code = text<2>("TN");
        location.state_tax_rate = 6;
        location.local_tax_rate = 2.25f;
        location.tax_cap = 1600;
    });
    const case_key key = add_billed_case();
    // The casket costs 2000.00. State tax is 6% of all of it, 120.00, but local tax stops at the
    // cap: 2.25% of 1600 is 36.00, not the 45.00 that 2000.00 would give. The balance runs 1000 +
    // 2000 + 120 + 36 = 3156.00, and the check takes it to 2656.00.
    on_accounts_page(key, "Y", row_shows(7, "Balance forward from memorandum of charges."),
                     "<Ins>Casket<Enter>4010<Enter>200000<Down*6>Y<F1>", row_shows(8, "Casket"),
                     row_shows(9, "State Tax @ 6.000% on 2000.00"),
                     row_shows(10, "Local Tax @ 2.250% on 2000.00"),
                     row_shows(10, "2040│    36.00│ 3156.00"),
                     "<Ins>Check<Enter>1165<Enter>-50000<F1>",
                     row_shows(11, "1165│  -500.00│ 2656.00"), "<Tab>");
    const std::vector<ar_transaction> stored = transactions_of(key);
    ASSERT_EQ(stored.size(), 5U);
    const case_sums sums = office.records.all<case_record>().at(0).sums;
    EXPECT_DOUBLE_EQ(sums.balance, 2656.00);
    EXPECT_DOUBLE_EQ(sums.account_state_tax, 120.00);
    EXPECT_DOUBLE_EQ(sums.account_local_tax, 36.00);
    EXPECT_DOUBLE_EQ(sums.account_credits, 500.00);
    EXPECT_DOUBLE_EQ(sums.state_tax_rate, 6);
}

// The rule of every account: its stored balance is the sum of its stored transactions, and the
// list shows the running sums.
TEST_F(accounts, a_random_run_of_changes_keeps_the_balance_the_sum_of_the_transactions) {
    const case_key key = add_billed_case();
    // The fixed seed repeats the run on a given standard library. Another library may draw other
    // keys, since the algorithm of uniform_int_distribution is not specified.
    std::mt19937 random(20261226);
    const int codes[] = {1160, 1165, 4010, 2030, 4950, 9010, 8110};
    testing::script keys("Y");
    int count = 1;
    const auto amount = [&] {
        std::uniform_int_distribution<int> cents(-99999, 99999);
        return std::to_string(cents(random));
    };
    for (int step = 0; step < 40; ++step) {
        const int choice = std::uniform_int_distribution<int>(0, 3)(random);
        // count follows the number of lines the list should hold. Deleting needs more than one
        // line, because the balance forward cannot be deleted; with only that line left, choices 0
        // and 1 fall through to adding.
        if (choice == 0 && count > 1) {
            keys.add("<Del>Y");
            --count;
        } else if (choice == 1 && count > 1) {
            keys.add("<Enter><Up*10><Down*3><Home>" + amount() + "<F1>");
        } else if (count < 13) {
            // At most 13 lines fill rows 7 to 19, so the list needs no scrolling and each balance
            // can be read from its own row. These lines are not marked taxable, so each adds one
            // line and brings no tax lines along.
            const int code = codes[std::uniform_int_distribution<int>(0, 6)(random)];
            keys.add("<Ins>Line<Enter>" + std::to_string(code) + "<Enter>" + amount() + "<F1>");
            ++count;
        }
    }
    std::vector<std::string> shown_balances;
    keys.add([&](const testing::screen_text& screen) {
        for (int row = 7; row < 7 + count; ++row) {
            shown_balances.push_back(screen.at({row, 71}, 8));
        }
    });
    keys.add("<F1>");
    on_accounts_page(key, keys);

    const std::vector<ar_transaction> stored = transactions_of(key);
    ASSERT_EQ(std::ssize(stored), count);
    double sum = 0;
    for (const ar_transaction& transaction : stored) {
        // Each amount and each partial sum is rounded to cents, so binary fractions do not pile up
        // and the sum can be compared with the stored balance.
        sum = round_cents(sum + round_cents(transaction.amount));
    }
    EXPECT_DOUBLE_EQ(stored_balance(), sum);
    // The list keeps the balance forward first and the rest in the order they were added.
    double running = 0;
    for (int index = 0; index < count; ++index) {
        running = round_cents(running + round_cents(stored[index].amount));
        EXPECT_EQ(shown_balances.at(index), format("%8.2f", running)) << index;
    }
}

TEST_F(accounts, stored_totals_that_differ_from_the_transactions_are_kept_on_opening) {
    const case_key key = add_billed_case();
    on_accounts_page(key, "Y", "<Ins>Check<Enter>1165<Enter>-50000<F1>",
                     row_shows(8, "1165│  -500.00│  500.00"), "<Tab>");
    const case_sums kept = office.records.all<case_record>().at(0).sums;
    // The receivables program's totals window may set the sums apart from the transactions on
    // purpose; a transaction filed behind them stands in for that here.
    ar_transaction late{};
    late.owner = key;
    late.date = {21, 12, 2026};
    late.amount = -100;
    late.code = 1165;
    office.records.insert(late);
    // The list counts the late -100.00 and shows 400.00, while the stored balance stays at 500.00.
    // Comparing bytes covers all the sums, not just the balance.
    on_accounts_page(key, row_shows(9, "1165│  -500.00│  400.00"), "<Tab>");
    EXPECT_TRUE(same_bytes(office.records.all<case_record>().at(0).sums, kept));
}

TEST_F(accounts, the_balance_forward_stays_first_before_an_earlier_deposit_and_stays_put) {
    const case_key key = add_billed_case();
    const auto add = [&](packed_date date, float amount) {
        ar_transaction line{};
        line.owner = key;
        line.date = date;
        line.amount = amount;
        line.code = CODE_BALANCE_FORWARD;
        line.posted = UNPOSTED;
        office.records.insert(line);
    };
    // The 1000.00 line is dated after the deposit, so a list sorted by date alone would begin at
    // -200.00. Both lines carry code 1110, so the code alone cannot tell which one goes first.
    add({20, 12, 2026}, 1000);
    add({1, 12, 2026}, -200);
    on_accounts_page(key, row_shows(7, "1110│  1000.00│ 1000.00"),
                     row_shows(8, "1110│  -200.00│  800.00"), "<Del>",
                     shows("Can't delete the Balance Forward Transaction."), "<Enter><Tab>");
    EXPECT_EQ(transactions_of(key).size(), 2U);
}

TEST_F(accounts, a_long_account_opens_on_its_last_lines_and_pages_through_all_of_them) {
    const case_key key = add_billed_case();
    for (int day = 1; day <= 24; ++day) {
        ar_transaction line{};
        line.owner = key;
        line.date = {static_cast<std::uint8_t>(day), 1, 2027};
        // One line of 1000 and 23 of -10 leave 770.00 on the last day. The page opens with days 17
        // to 24 on rows 7 to 14; at the end its 14 rows hold days 11 to 24, and day 11 stands at
        // 1000 - 10 × 10 = 900.00.
        line.amount = day == 1 ? 1000 : -10;
        line.code = static_cast<std::int16_t>(day == 1 ? CODE_BALANCE_FORWARD : 1160);
        office.records.insert(line);
    }
    on_accounts_page(key, row_shows(7, "01/17/27"), row_shows(14, "01/24/27"),
                     row_shows(14, "770.00"), "<PgDn>", row_shows(14, "01/24/27"), "<Ctrl-Home>",
                     row_shows(7, "01/01/27"), row_shows(7, "1000.00"), "<PgDn><PgDn>",
                     row_shows(20, "01/24/27"), row_shows(20, "770.00"), "<PgUp>",
                     row_shows(7, "01/11/27"), row_shows(7, "900.00"), "<PgUp>",
                     row_shows(7, "01/01/27"), "<F3>");
}

TEST_F(accounts, interest_is_posted_up_to_today_and_paying_it_off_settles_the_account) {
    office.change_location([](location_record& location) {
        // At 18 percent a year, 1000 × 0.18 × 6 / 365 is 2.9589, posted as 2.96. The payment has
        // to include it to the cent for the balance to reach 0.00 and the status to become S.
        location.apr = 18;
        location.mark_settled = 1;
    });
    const case_key key = add_billed_case();
    // Opened on 12/20/26 with no grace period; today is 12/26/26: six days on 1000.00.
    on_accounts_page(key, "Y", "<F11>", row_shows(8, "8110│     2.96│ 1002.96"),
                     "<Ins>Paid in full<Enter>1160<Enter>-100296<F1>",
                     row_shows(9, "-1002.96│    0.00"), row_shows(3, "Status S"), "<F1>");
    const case_record stored = office.records.all<case_record>().at(0);
    EXPECT_DOUBLE_EQ(stored.sums.finance_charges, 2.96);
    EXPECT_DOUBLE_EQ(stored.sums.balance, 0);
}

TEST_F(accounts, a_deleted_write_off_no_longer_marks_the_paid_account_as_a_bad_debt) {
    const case_key key = add_billed_case();
    // Both lines bring the balance to zero, but 7620 gives status B and 1160 gives S. The status
    // has to be worked out again from the lines that are left, or the B would outlast its cause.
    on_accounts_page(key, "Y", "<Ins>Written off<Enter>7620<Enter>-100000<F1>",
                     row_shows(3, "Status B"), "<Del>Y", row_shows(3, "Status R"),
                     "<Ins>Paid in full<Enter>1160<Enter>-100000<F1>", row_shows(8, "1160"),
                     row_shows(3, "Status S"), "<F1>");
}

TEST_F(accounts, an_amount_too_wide_for_its_cell_fills_it_with_stars) {
    const case_key key = add_billed_case();
    ar_transaction forward{};
    forward.owner = key;
    forward.amount = 1000;
    forward.code = 1110;
    office.records.insert(forward);
    ar_transaction damaged = forward;
    // The amount needs ten characters, as does the balance after it, while their cells hold nine
    // and eight.
    damaged.amount = 1005775.55F;
    damaged.code = 4010;
    office.records.insert(damaged);
    on_accounts_page(key, row_shows(7, "1110│  1000.00│ 1000.00║"),
                     row_shows(8, "4010│*********│********║"), "<F3>");
}

TEST_F(accounts, a_deleted_unposted_line_no_longer_holds_a_posted_account_open) {
    office.change_location([](location_record& location) {
        location.company_id = text<3>::padded("ACM");
        location.mark_settled = 1;
    });
    const case_key key = add_billed_case();
    // Two lines that cancel out, both with posted set to -1, give status S. The new fee of 50.00
    // turns it to R, and deleting the fee must bring S back.
    for (const auto& [amount, code] : {std::pair{1000.0F, 1110}, std::pair{-1000.0F, 1160}}) {
        ar_transaction line{};
        line.owner = key;
        line.amount = amount;
        line.code = static_cast<std::int16_t>(code);
        line.posted = -1;
        office.records.insert(line);
    }
    on_accounts_page(key, row_shows(3, "Status S"), "<Ins>Late fee<Enter>9010<Enter>5000<F1>",
                     row_shows(9, "9010"), row_shows(3, "Status R"), "<Del>Y",
                     row_shows(3, "Status S"), "<F3>");
}

TEST_F(accounts, room_for_its_tax_lines_is_kept_when_adding) {
    const case_key key = add_billed_case();
    // One more line and its two tax lines would make 197 + 3 = 200, over the limit of 199, so Ins
    // does not even open the window.
    for (int line_number = 0; line_number < ROOM_TO_ADD; ++line_number) {
        ar_transaction line{};
        line.owner = key;
        line.amount = 1;
        line.code = 4010;
        office.records.insert(line);
    }
    on_accounts_page(key, "<Ins>", lacks("Add an A/R transaction"), "<F3>");
    EXPECT_EQ(std::ssize(transactions_of(key)), ROOM_TO_ADD);
}

TEST_F(accounts, f10_repeats_the_explanation_above_and_offers_the_balance_as_the_amount) {
    office.change_location([](location_record& location) {
        // An amount of 2000.00 exceeds the cap by 400.00, and that excess becomes the exemption;
        // the office's 100 is neither used instead nor added to it.
        location.tax_cap = 1600;
        location.tax_exemption = 100;
    });
    const case_key key = add_billed_case();
    on_accounts_page(key, "Y", "<Ins><F10>", cursor_at({12, 52}), "<Enter>1160<Enter><F10>",
                     row_shows(12, "1160"), row_shows(12, "1000.00"), "<Up><Home>200000<Enter>",
                     row_shows(15, "400.00"), "<F1>", "<F3>");
    const std::vector<ar_transaction> stored = transactions_of(key);
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(stored[1].explanation.trimmed(), stored[0].explanation.trimmed());
    EXPECT_FLOAT_EQ(stored[1].exemption, 400);
}

TEST_F(accounts, f10_offers_no_balance_that_is_paid_and_keeps_the_cursor_on_the_amount) {
    const case_key key = add_billed_case();
    // The payment brings the balance to zero, so F10 has nothing to offer. The 5 typed right after
    // it must land in the amount as 0.05; had F10 moved the cursor on, it would go into another
    // field.
    on_accounts_page(key, "Y", "<Ins>Paid<Enter>1160<Enter>-100000<F1>", row_shows(8, "0.00"),
                     "<Ins>Refund<Enter>1160<Enter><F10>5<F1>", row_shows(9, "0.05"), "<F3>");
    const std::vector<ar_transaction> stored = transactions_of(key);
    ASSERT_EQ(stored.size(), 3U);
    EXPECT_FLOAT_EQ(stored[2].amount, 0.05F);
}

TEST_F(accounts, status_d_deletes_every_transaction_once_the_user_agrees) {
    const case_key key = add_billed_case();
    // The Ups lead from the list to the status in the header. D deletes nothing by itself: the
    // question comes with F1, and its preset answer is N.
    on_accounts_page(key, "Y<Ins>Cash<Enter>1160<Enter>-10000<F1>", "<Up*2><Up*7>D<Enter><F1>",
                     shows("Delete all AR transactions? (Y/N) N"), "Y");
    EXPECT_THAT(transactions_of(key), ::testing::IsEmpty());
    const case_record stored = office.records.all<case_record>().at(0);
    EXPECT_EQ(stored.sums.balance, 0);
    EXPECT_EQ(stored.sums.account_credits, 0);
}

TEST_F(accounts, f3_puts_the_header_back_and_deletes_nothing) {
    const case_key key = add_billed_case();
    run_piece(
        [&](case_program& app) {
            load(app, key);
            open_accounts_page(app);
            // Checked once the page has returned: D and the new due date were only edits of the
            // header, which F3 undoes. The balance forward filed on opening remains, hence the one
            // transaction below.
            EXPECT_EQ(app.current_case.status, STATUS_RECEIVABLE);
            EXPECT_EQ(app.current_case.due_date, (packed_date{20, 12, 2026}));
        },
        "Y<Up><Up*7>D<Enter><Down*6><Home>010127<Enter>", row_shows(3, "Due 01/01/27"), "<F3>");
    EXPECT_EQ(transactions_of(key).size(), 1U);
}

// Until a renamed case is saved, its account stays where the case is stored; the save moves it.
TEST_F(accounts, a_renamed_case_files_its_account_under_the_stored_name_until_saved) {
    const case_key key = add_billed_case();
    on_accounts_page(key, "Y<Tab>");
    case_key renamed = key;
    renamed.name = text<30>::padded("DOE, JANEY");
    const auto visit_renamed = [&](bool save) {
        return run_piece(
            [&](case_program& app) {
                load(app, key);
                app.current_case.key = renamed;
                open_accounts_page(app);
                if (save) {
                    save_case(app, KEY_F1);
                }
            },
            row_shows(7, "Balance forward from memorandum of charges."),
            "<Ins>Cash<Enter>1160<Enter>-10000<F1>", row_shows(8, "-100.00│  900.00"), "<F3>");
    };
    visit_renamed(false);
    EXPECT_THAT(transactions_of(renamed), ::testing::IsEmpty());
    EXPECT_EQ(transactions_of(key).size(), 2U);
    EXPECT_DOUBLE_EQ(stored_balance(), 900.00);

    // This visit has to come second, because its save moves the case and its account away from the
    // key that load uses. A second payment of 100.00 makes three lines and 800.00; row 8 still
    // shows the first visit's payment with 900.00, so the same step fits both visits.
    visit_renamed(true);
    EXPECT_THAT(transactions_of(key), ::testing::IsEmpty());
    EXPECT_EQ(transactions_of(renamed).size(), 3U);
    EXPECT_EQ(office.records.all<case_record>().at(0).key, renamed);
    EXPECT_DOUBLE_EQ(stored_balance(), 800.00);
}

// A new preneed case may open its account before it is saved; it cannot then be left unsaved,
// and its first save keeps the account's sums.
TEST_F(accounts, a_new_case_with_an_account_is_saved_with_its_sums_or_not_left) {
    const case_key key = key_of("ROE, RICHARD", "26-103");
    run_piece(
        [&](case_program& app) {
            app.current_case.key = key;
            app.current_case.status = STATUS_PRENEED;
            app.current_case.preneed_date = {1, 12, 2026};
            app.case_detail.services[0].code = 4010;
            app.case_detail.services[0].amount = 1000;
            open_accounts_page(app);
            // Quitting is refused because a transaction is already on file for a case that is not.
            // The save that follows must carry the sums of the page into the new record.
            quit(app);
            EXPECT_FALSE(app.quitting);
            save_case(app, KEY_F1);
        },
        "Y", row_shows(7, "Balance forward"), "<F3>", shows("Return to menu without saving"), "Y",
        shows("An account has been added to this new case."), " ", "Y");
    EXPECT_EQ(transactions_of(key).size(), 1U);
    ASSERT_EQ(office.records.all<case_record>().size(), 1U);
    EXPECT_DOUBLE_EQ(stored_balance(), 1000.00);
}

// The case's totals take the tax rates of its account, which a rename does not take away.
TEST_F(accounts, a_renamed_case_totals_its_taxes_at_the_rates_of_its_account) {
    office.change_location([](location_record& location) {
        location.state_code = text<2>("TN");
        location.state_tax_rate = 6;
    });
    const case_key key = add_billed_case();
    on_accounts_page(key, "Y<F3>");
    // Raised after the account was opened at 6, so the 6.00% below can only come from the rates
    // kept with the account, found although the name in memory has changed.
    office.change_location([](location_record& location) { location.state_tax_rate = 7; });
    run_piece(
        [&](case_program& app) {
            load(app, key);
            app.current_case.key.name = text<30>::padded("DOE, JANEY");
            show_case_totals(app);
            app.get_key();
        },
        shows("State tax rate:  6.00% on"), " ");
}

TEST_F(accounts, a_hang_up_after_a_payment_leaves_the_balance_stored) {
    const case_key key = add_billed_case();
    // No key leaves the page here, and 1000 - 123.45 = 876.55 is on file all the same.
    on_accounts_page(key, "Y", "<Ins>Cash<Enter>1160<Enter>-12345<F1>",
                     row_shows(8, "-123.45│  876.55"));
    EXPECT_EQ(transactions_of(key).size(), 2U);
    EXPECT_DOUBLE_EQ(stored_balance(), 876.55);
}

}  // namespace
}  // namespace qv::cases
