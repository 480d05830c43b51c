/*
 * Serves one request for help passed in a shared parameter block. helper_main reads the block,
 * lets topic_for find the topic in the book, shows it near the field's row and writes the picked
 * code back into the same block.
 */
#include "companions/helper/helper.h"

#include "companions/helper/help_book.h"
#include "companions/helper/help_window.h"
#include "office/records/parameter_blocks.h"
#include "platform/programs/parameter_block.h"

namespace qv::companions {
namespace {

using office::help_block;

help_topic topic_for(const platform::file_system& files, const help_block& block) {
    const std::string path = help_book_path(block.book.view());
    const auto contents = files.read_file(path);
    // A book that cannot be read counts as an empty one, which leads to the message below.
    const std::vector<help_topic> book = parse_help_book(contents ? *contents : "");
    if (const help_topic* const topic = best_topic(book, block.topic, block.function)) {
        // Returns a copy, since the pointer goes into a book that ends with this function.
        return *topic;
    }
    return {.title = "Help", .lines = {"No help was found in " + path + "."}};
}

}  // namespace

int helper_main(platform::machine& pc, const platform::arguments& words) {
    auto shared =
        words.size() == 2 ? platform::parameter_block::open(words[0], words[1]) : std::nullopt;
    std::optional<help_block> block = shared ? shared->read<help_block>() : std::nullopt;
    if (!block) {
        pc.screen.print("Help is shown by pressing Esc in one of the programs.\n");
        return 1;
    }
    reclib::display ui(pc);
    // The temporary topic lives until this statement ends, which covers the whole time the window
    // refers to it.
    const std::optional<std::string> code = show_topic(ui, topic_for(pc.files, *block), block->row);
    // The topic number doubles as the reply: HELP_ANSWERED with a code, 0 when the user closed the
    // window without picking.
    block->topic = code ? office::HELP_ANSWERED : std::int16_t{0};
    block->answer = decltype(block->answer)(code.value_or(""));
    return shared->write(*block) == platform::DOS_OK ? 0 : 1;
}

}  // namespace qv::companions
