// Shipped scripts, damaged at random, must each end in a message or in pages: never in a crash
// (the sanitizers watch every run) and never in a hang.
#include <gmock/gmock.h>

#include <chrono>
#include <random>

#include "reportgen/engine/page_engine.h"
#include "reportgen/fixture.h"

namespace qv::reportgen {
namespace {

constexpr std::array<std::string_view, 6> SHIPPED = {"CASEREG", "SURVIVOR", "ARJOURNL",
                                                     "PRENEED", "CLERGY",   "CEMETERY"};
// Characters that carry meaning in a script, so that a single changed character is likely to touch
// its structure and not just a word in a title.
constexpr std::string_view SIGNIFICANT = "#{}()=\",[]@+.:-0123456789 \nLRCDATAFIELDGROUP%";
// Whole fragments that a one-character edit would hardly produce: a group opened without an end, a
// stray closing brace, a number of five digits, a field that starts at column 200.
constexpr std::array<std::string_view, 8> PIECES = {"#GROUP{", "#FIELD(+1,0,DATA,L,[DECEASED])",
                                                    "99999",   "#DATE([DEATH_DATE],\"%W %M\")",
                                                    "@PAGE",   "#PAGE_WIDTH=160",
                                                    "}",       "#FIELD(0, 200, 300:*, R, \"x\")"};

// Three records of random bytes, so that dates, numbers and texts hold anything at all.
class random_records : public record_walk {
public:
    // The generator is shared by reference with the edits, so one seed decides the scripts and the
    // records together.
    random_records(record_buffers& buffers, int slot, std::minstd_rand& random)
        : buffers_(buffers), slot_(slot), random_(random) {}
    // Refilling the count here lets the same walk be started again from its first record.
    btrv_status get_first() override {
        left_ = 3;
        return get_next();
    }
    btrv_status get_next() override {
        if (left_-- <= 0) {
            return BTRV_END_OF_FILE;
        }
        // Fills the buffer to its present size, so the slot must have been resized beforehand; an
        // empty buffer would stay empty.
        for (std::byte& byte : buffers_[slot_]) {
            byte = static_cast<std::byte>(random_());
        }
        return BTRV_OK;
    }

private:
    record_buffers& buffers_;
    int slot_;
    std::minstd_rand& random_;
    int left_ = 0;
};

// Counts the bytes without keeping them, for the check against the page bound.
class bounded_pages : public page_output {
public:
    bool write_page(std::string_view bytes) override {
        total += bytes.size();
        return true;
    }
    std::size_t total = 0;
};

// Makes one to four edits on its own copy of the text.
std::string mutated(std::string text, std::minstd_rand& random) {
    const int edits = 1 + static_cast<int>(random() % 4);
    // An erase can remove the last character, and the position below is taken modulo the size, so
    // an empty text must end the loop.
    for (int edit = 0; edit < edits && !text.empty(); ++edit) {
        const std::size_t at = random() % text.size();
        switch (random() % 4) {
            // The count may reach past the end; erase then stops at the end of the text.
            case 0: text.erase(at, 1 + random() % 8); break;
            case 1: text.insert(at, 1, SIGNIFICANT[random() % SIGNIFICANT.size()]); break;
            case 2: text[at] = SIGNIFICANT[random() % SIGNIFICANT.size()]; break;
            default: text.insert(at, PIECES[random() % PIECES.size()]); break;
        }
    }
    return text;
}

TEST(mutated_scripts, end_in_a_message_or_in_pages) {
    using clock = std::chrono::steady_clock;
    constexpr int RUNS = 10000;
    constexpr auto BUDGET = std::chrono::seconds(60);
    shipped_dictionary dictionary;
    testing::temporary_home home;
    testing::install_shipped_data(home);
    std::vector<std::string> scripts;
    for (const std::string_view name : SHIPPED) {
        const script_load loaded = load_script(home.files(), name);
        ASSERT_FALSE(loaded.fault) << name;
        scripts.push_back(loaded.text);
    }
    // A fixed seed gives the same scripts and records on each run, so a failure can be repeated.
    std::minstd_rand random(20261229);
    record_buffers buffers;
    for (int slot = 0; slot < VIEW_FILE_COUNT; ++slot) {
        buffers[slot].resize(office::record_file_catalogue[slot].record_length);
    }
    const auto start = clock::now();
    int reports = 0;
    int faults = 0;
    // The time budget ends the loop early on slow builds. It is looked at only between runs, so it
    // does not interrupt a single report.
    for (int run = 0; run < RUNS && clock::now() - start < BUDGET; ++run) {
        // Each run damages the script as it was loaded, so edits do not pile up from run to run.
        const std::string text = clean_script_text(mutated(scripts[run % scripts.size()], random));
        const parse_result parsed = parse_report(text, dictionary.fields());
        if (const auto* const fault = std::get_if<script_fault>(&parsed)) {
            EXPECT_FALSE(fault->message.empty()) << text;
            ++faults;
            continue;
        }
        const report_description& report = std::get<report_description>(parsed);
        random_records view(buffers, report.view.slot, random);
        bounded_pages pages;
        const page_setup setup{channel_kind::printer, report.top_offset, report.left_offset};
        const run_outcome outcome = run_report(report, setup, buffers, view, pages, {});
        EXPECT_EQ(outcome.read_status, BTRV_OK);
        // The bound grows with the number of pages, so a report of no pages may write nothing.
        // Starting with a size_t keeps the whole product out of int.
        EXPECT_LE(pages.total, std::size_t{4} * outcome.pages * (MAX_PAGE_WIDTH + 112) *
                                   (MAX_PAGE_LENGTH + MAX_TOP_OFFSET + 1));
        ++reports;
    }
    // Without these two counts the test could pass while nearly all scripts ended the same way and
    // the other path was hardly tried.
    EXPECT_GT(reports, 100);
    EXPECT_GT(faults, 100);
}

TEST(mutated_scripts, nesting_without_end_is_refused_without_running_out_of_stack) {
    shipped_dictionary dictionary;
    const std::string groups =
        "#PAGE_WIDTH=9\n#PAGE_LENGTH=9\n#FORM{" + repeated(200000, '#') + "}";
    std::string nested = "#PAGE_WIDTH=9\n#PAGE_LENGTH=9\n#FORM{";
    for (int depth = 0; depth < 100000; ++depth) {
        nested += "#GROUP{";
    }
    // Every group is closed again and the last brace closes the form, so the refusal cannot come
    // from a missing brace.
    nested += std::string(100000, '}') + "}";
    const std::string brackets = "#PAGE_WIDTH=9\n#PAGE_LENGTH=9\n#FORM{ #FIELD" +
                                 std::string(100000, '(') + std::string(100000, ')') + "}";
    // A parser that called itself once per level without a limit would use up the stack on the
    // nested groups or brackets.
    for (const std::string& text : {groups, nested, brackets}) {
        const parse_result parsed = parse_report(text, dictionary.fields());
        EXPECT_TRUE(std::holds_alternative<script_fault>(parsed));
    }
}

}  // namespace
}  // namespace qv::reportgen
