// The call of the help viewer, which every program makes on Esc.
#pragma once

#include "office/records/parameter_blocks.h"
#include "platform/programs/child_programs.h"

namespace qv::office {

// Shows the block's topic. Afterwards the block holds what the user picked, if anything.
inline platform::child_result run_help(platform::child_programs& children, help_block& help) {
    const le<std::int16_t> topic = help.topic;
    help.answer = {};
    const platform::child_result result = children.run_with_block("helper", help);
    help.topic = topic;
    return result;
}

}  // namespace qv::office
