/*
 * Checks how wrapped_text breaks lines and moves its cursor, then drives the folder editor
 * ted_main with scripted keys. edit() runs the editor as a child program on a shared ted_block and
 * returns the mark that comes back in it. stored() reads the folder's record through a second
 * station, so a test can compare the mark with what really reached the file.
 */
#include "companions/ted/ted.h"

#include <gmock/gmock.h>

#include "companions/ted/wrapped_text.h"
#include "office/files/catalogue.h"
#include "office/records/parameter_blocks.h"
#include "support/record_files.h"
#include "support/workstation.h"

namespace qv::companions {
namespace {

using namespace qv::testing;
using namespace qv::office;

TEST(wrapped_text, breaks_lines_between_words_and_moves_by_line) {
    // "is at ten in" fills the 12 columns exactly and still stays on one line. The newline forces
    // a break, so the two sentences take 3 and 2 lines.
    wrapped_text text("The service is at ten in the chapel.\nFlowers to the grave.", 12, 2000);
    EXPECT_EQ(text.line_count(), 5);
    EXPECT_EQ(text.line(0), "The service");
    EXPECT_EQ(text.line(1), "is at ten in");
    EXPECT_EQ(text.line(3), "Flowers to");
    text.move_lines(3);
    EXPECT_EQ(text.cursor().line, 3);
    text.to_line_end();
    EXPECT_EQ(text.cursor().column, 10);
    // The text already has the 3 characters that its limit allows, so the insertion is refused.
    wrapped_text full("abc", 12, 3);
    EXPECT_FALSE(full.insert('d'));
}

class ted_test : public ::testing::Test {
protected:
    void SetUp() override {
        create_record_files(home);
        station.install("ted", ted_main);
    }

    template <class... Steps>
    int edit(const Steps&... steps) {
        ted_block block{};
        // This field carries data both ways: 3 goes in as the folder number, and the editor
        // replaces it with 1 when text is stored or 0 when none is.
        block.folder = 3;
        block.owner = key;
        block.folder_name = text<14>("Services");
        station.run(
            [&](platform::machine& pc) {
                EXPECT_TRUE(pc.children.run_with_block("ted", block).succeeded());
            },
            steps...);
        return block.folder;
    }

    std::optional<std::string> stored() const {
        folder_file file(other.files().open(FILE_FOLDERS));
        std::string body;
        if (file.btrv_get(GET_EQUAL, {3, key}, body) != BTRV_OK) {
            return std::nullopt;
        }
        return body;
    }

    // Must stay ahead of the two stations, which are built from it in declaration order.
    temporary_home home;
    workstation station{home};
    record_station other{home};
    case_key key{text<30>::padded("DOE, JANE"), text<9>::padded("26-001")};
};

TEST_F(ted_test, stores_the_text_and_answers_with_the_mark) {
    EXPECT_EQ(edit(shows("Folder Services of DOE, JANE"), "Ten o'clock<Enter>Chapel", "<F1>"), 1);
    EXPECT_EQ(stored(), "Ten o'clock\nChapel");
    // Answering N to the question returns to the text with the change kept, and F1 then stores it.
    EXPECT_EQ(
        edit(shows("Chapel"), "<Down><End> A", "<F3>", shows("Drop the changes"), "N", "<F1>"), 1);
    EXPECT_EQ(stored(), "Ten o'clock\nChapel A");
    // Without a change F3 leaves at once, and the mark still reports the stored text.
    EXPECT_EQ(edit("<F3>"), 1);
}

TEST_F(ted_test, an_emptied_folder_is_removed_with_its_mark) {
    EXPECT_EQ(edit("Flowers", "<F1>"), 1);
    // Seven backspaces from the end of the line remove the seven letters of "Flowers".
    EXPECT_EQ(edit("<End><Backspace*7>", "<F1>"), 0);
    EXPECT_EQ(stored(), std::nullopt);
}

}  // namespace
}  // namespace qv::companions
