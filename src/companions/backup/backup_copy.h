// BACKUP: copies one backup set into a new dated folder on a backup drive, and names each file
// as it goes.
//
//   BACKUP C:\QV\*. A:    gives  A:\BACKUP-2026-12-29-1609\c\qv\qv1, ...
//
// The copy keeps the set's drive and directories below the folder, so that restoring is copying
// them back. An earlier folder is never written to. A record file is copied as it stands at one
// moment, while other workstations go on using it. The exit code is 0 only when every file of
// the set has arrived and is on the disk; after a failure or Ctrl-C the folder's name ends in
// "-incomplete".
#pragma once

#include "platform/machine.h"

namespace qv::companions {

int backup_main(platform::machine& pc, const platform::arguments& words);

}  // namespace qv::companions
