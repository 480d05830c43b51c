#include "companions/invemp/invemp.h"

#include <algorithm>

#include "office/dates.h"
#include "office/inventory/stock_movements.h"
#include "platform/base/strings.h"

namespace qv::companions {
namespace {

// A text as the case program passes it, with '=' for each blank.
template <std::size_t N>
text<N> from_word(std::string_view word) {
    std::string characters(word);
    std::ranges::replace(characters, '=', ' ');
    return text<N>::padded(characters);
}

office::case_key case_from(const platform::arguments& words, std::size_t first) {
    return {from_word<30>(words[first]), from_word<9>(words[first + 1])};
}

// What failed, where the case program's messages go, until a key is pressed.
int fail(platform::machine& pc, const std::string& message) {
    pc.screen.write({23, 0}, fit(message, 80), platform::PLAIN_TEXT);
    static_cast<void>(pc.keyboard.read());
    return 1;
}

btrv_status run(const office::file_table& files, const platform::arguments& words,
                office::packed_date today) {
    const std::string& command = words[0];
    if (command == "MOD") {
        return office::rename_buyer(files, case_from(words, 1), case_from(words, 3));
    }
    if (command == "SELL") {
        return office::sell_reservations(files, case_from(words, 1), today);
    }
    if (command == "DELCASE") {
        return office::release_reservations(files, case_from(words, 1)).status;
    }
    // DELAR: the case's merchandise lines still stand, so its merchandise does too.
    return BTRV_OK;
}

}  // namespace

int invemp_main(platform::machine& pc, const platform::arguments& words) {
    const std::size_t needed = words.empty()           ? 0
                               : words[0] == "MOD"     ? 5
                               : words[0] == "SELL"    ? 3
                               : words[0] == "DELCASE" ? 3
                               : words[0] == "DELAR"   ? 3
                                                       : 0;
    if (needed == 0 || words.size() < needed) {
        pc.screen.print(
            "invemp tells the inventory what became of a case: MOD, SELL, DELCASE or DELAR.\n");
        return 1;
    }
    const office::file_table files(pc.records, office::data_directories(pc.variables, "\\QV"));
    const btrv_status status = run(files, words, office::date_of(pc.clock.now()));
    if (status != BTRV_OK) {
        return fail(pc, format("Error: The inventory could not follow the case (%s) - B%02d",
                               words[0].c_str(), status));
    }
    return 0;
}

}  // namespace qv::companions
