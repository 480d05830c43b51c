/*
 * Answers a request for a Hebrew date through a shared parameter block: it opens the block named
 * by two arguments, reads it, converts the date of death and writes the same block back with the
 * answer filled in. Without a readable block it prints a hint and returns EXIT_NO_BLOCK.
 */
#include "companions/hebdate/hebdate.h"

#include "companions/hebdate/hebrew_calendar.h"
#include "office/dates.h"
#include "office/records/parameter_blocks.h"
#include "platform/programs/parameter_block.h"

namespace qv::companions {

namespace {

constexpr int EXIT_NO_BLOCK = 1;
constexpr int EXIT_NO_DATE = 2;

}  // namespace

int hebdate_main(platform::machine& pc, const platform::arguments& words) {
    auto shared =
        words.size() == 2 ? platform::parameter_block::open(words[0], words[1]) : std::nullopt;
    std::optional<office::hebdate_block> block =
        shared ? shared->read<office::hebdate_block>() : std::nullopt;
    if (!block) {
        pc.screen.print("The Hebrew date is asked for on the first page of a case.\n");
        return EXIT_NO_BLOCK;
    }
    // Must come before the conversion, which looks the month up in a table of twelve and throws
    // for a month outside it.
    if (!office::is_calendar_date(block->death_date)) {
        return EXIT_NO_DATE;
    }
    // The Hebrew day begins at sunset.
    const int after_sunset = to_upper(block->sunset) == 'A' ? 1 : 0;
    // With 'A' or 'a' a death on 26 December 2026 is converted as 27 December.
    const hebrew_date date = hebrew_date_of(office::add_days(block->death_date, after_sunset));
    block->answer =
        decltype(block->answer)::padded(hebrew_date_text(date, decltype(block->answer)::size()));
    return shared->write(*block) == platform::DOS_OK ? 0 : EXIT_NO_BLOCK;
}

}  // namespace qv::companions
