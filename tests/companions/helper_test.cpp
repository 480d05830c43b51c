/*
 * Runs the helper program against a small help book written for the test, and checks the shipped
 * books against the rules the program relies on. ask() passes a topic, a function and the field's
 * row in a parameter block, and the helper puts its answer into the same block. The members book
 * and row feed each call, so a test sets them before it asks.
 */
#include "companions/helper/helper.h"

#include <gmock/gmock.h>

#include <set>

#include "companions/helper/help_book.h"
#include "office/records/parameter_blocks.h"
#include "support/workstation.h"

namespace qv::companions {
namespace {

using namespace qv::testing;
using office::help_block;

class helper_test : public ::testing::Test {
protected:
    void SetUp() override {
        std::string codes;
        // Gives thirty codes, 4010 to 4300, more than the window shows at once.
        for (int code = 4010; code < 4310; code += 10) {
            codes += format("%d\tService %d\n", code, code);
        }
        // A line with @ and a number starts a topic and gives its title; the text runs to the next
        // such line. Topic 101 has a title only, and 300 a title too long for the window.
        home.write("book.hlp",
                   "@100 Names\nSurname first.\n\n@101 Nothing yet\n@1000 Keys\nAny keys\n"
                   "@1002 List\nList keys\n@300 " +
                       std::string(90, 'T') + "\nShort.\n@199 Long\n" + codes + "@200 Codes\n" +
                       codes);
        station.install("helper", helper_main);
    }

    template <class... Steps>
    help_block ask(std::int16_t topic, std::int16_t function, const Steps&... steps) {
        help_block block{topic, function, row, 0, text<13>(book), {}};
        station.run(
            [&](platform::machine& pc) {
                // Stands for the field the user is in, so that the steps can check that the window
                // does not cover it.
                pc.screen.write({row, 30}, "the active field", platform::PLAIN_TEXT);
                EXPECT_TRUE(pc.children.run_with_block("helper", block).succeeded());
            },
            steps...);
        return block;
    }

    temporary_home home;
    workstation station{home};
    std::string book = "BOOK";
    std::int16_t row = 10;
};

TEST_F(helper_test, shows_the_topic_or_else_the_keys_of_the_screen) {
    // Wherever the field is, the window must leave its row in view.
    for (row = 1; row <= 20; ++row) {
        ask(100, 2, shows("╡ Names ╞"), shows("Surname first."), shows("the active field"),
            "<Esc>");
    }
    // Topic 101 has no text, so function 2 leads to topic 1002. Below, topic 1 does not exist and
    // neither does 1003 for function 3, so the general keys of 1000 appear.
    ask(101, 2, shows("List keys"), " ");
    EXPECT_EQ(ask(1, 3, shows("Any keys"), "<Enter>").topic, 0);
    ask(199, 0, lacks("4300"), "<PgDn*3><Up><Down>", shows("4300"), lacks("4010"), "<Enter>");
    ask(
        300, 2,
        [](const screen_text& screen) {
            int first_line = 0;
            while (first_line < platform::SCREEN_ROWS &&
                   screen.row(first_line).find("Short.") == std::string::npos) {
                ++first_line;
            }
            // The row above the text is looked at next, so the text must not be on row 0.
            ASSERT_GT(first_line, 0);
            EXPECT_THAT(screen.row(first_line - 1), ::testing::EndsWith("TTTT ╞╕"));
        },
        "<Esc>");
    book = "other";
    ask(200, 0, shows("No help was found in C:\\QV\\OTHER.HLP."), "<Enter>");
}

TEST_F(helper_test, a_pick_topic_answers_with_the_code_chosen) {
    // Up on the first line and Down on the last stay where they are. Typed digits look for a code:
    // 425 finds 4250, and the x changes nothing. After an arrow the typing starts afresh, so 41
    // finds 4100 and is not added to 424.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<Up><Enter>", "4010"},
        {"<Down*2><Enter>", "4030"},
        {"<End><Down><Enter>", "4300"},
        {"425x<Enter>", "4250"},
        {"424<Down>41<Enter>", "4100"},
        {"<Down><Esc>", ""},
        {"<F3>", ""},
    };
    for (const auto& [keys, code] : cases) {
        const help_block block = ask(200, 0, shows("4010  Service 4010"), keys);
        EXPECT_EQ(block.answer.view(), code) << keys;
        // HELP_ANSWERED must be set exactly when a code was chosen, as it tells the caller a
        // choice from a window that was merely closed.
        EXPECT_EQ(block.topic == office::HELP_ANSWERED, !code.empty()) << keys;
    }
}

TEST_F(helper_test, the_shipped_topics_have_numbers_of_their_own_and_fit_the_window) {
    install_shipped_data(home);
    for (const std::string_view name : {"QVHELP", "INVHELP"}) {
        std::set<int> numbers;
        for (const help_topic& topic : parse_help_book(home.read(help_book_path(name)))) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(topic.number));
            // insert() reports false for a number that the book has already used.
            EXPECT_TRUE(numbers.insert(topic.number).second);
            for (const std::string& line : topic.lines) {
                EXPECT_LE(line.size(), LONGEST_HELP_LINE) << line;
                // Each line of a pick topic needs the tab that parts the code from its
                // description.
                EXPECT_TRUE(!office::is_pick_topic(topic.number) || line.find('\t') != line.npos)
                    << line;
            }
        }
        EXPECT_TRUE(numbers.contains(FIRST_KEYS_TOPIC));
    }
}

}  // namespace
}  // namespace qv::companions
