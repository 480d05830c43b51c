// QVINITIALIZER, which runs before the menu: it checks the machine and the office's files, and
// creates the files that are missing. Exit code 1 means that the suite cannot run.
#pragma once

#include "platform/machine.h"

namespace qv::shell {

int init_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::shell
