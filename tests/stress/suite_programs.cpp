/*
 * Gives a test's workstation its programs as pairs of a name and an entry point. Both functions
 * only install into the station passed in and keep no state of their own. No name occurs in both
 * sets, so a test can call the one it needs, or both.
 */
#include "stress/suite_programs.h"

#include "companions/backup/backup_copy.h"
#include "companions/f10info/record_counts.h"
#include "companions/hebdate/hebdate.h"
#include "companions/helper/helper.h"
#include "companions/info/info_editor.h"
#include "companions/invemp/invemp.h"
#include "companions/invoh/invoh.h"
#include "companions/invxfce/invxfce.h"
#include "companions/ted/ted.h"
#include "companions/viewer/text_viewer.h"
#include "shell/initializer/initializer.h"
#include "shell/menu/menu_main.h"

namespace qv::stress {

using platform::program_entry;

void install_companions(testing::workstation& station) {
    // A new companion needs a row here and the header that declares its entry point.
    const std::pair<const char*, program_entry> companions[] = {
        {"helper", companions::helper_main},   {"INFO", companions::info_main},
        {"F10INFO", companions::f10info_main}, {"BACKUP", companions::backup_main},
        {"PV", companions::viewer_main},       {"hebdate", companions::hebdate_main},
        {"ted", companions::ted_main},         {"invemp", companions::invemp_main},
        {"invxfce", companions::invxfce_main}, {"invoh", companions::invoh_main},
    };
    for (const auto& [name, entry] : companions) {
        station.install(name, entry);
    }
}

void install_menu_programs(testing::workstation& station) {
    station.install("QVINITIALIZER", shell::init_main);
    station.install("QV", shell::menu_main);
    // All six names share one entry that ignores its arguments and returns 0, so the menu sees an
    // ordinary exit and no office data is touched.
    for (const char* name : {"QVNAMES", "QVAR", "QVINV", "QVR", "QVFORMEX", "QVBACKER"}) {
        station.install(name, [](platform::machine&, const platform::arguments&) { return 0; });
    }
}

}  // namespace qv::stress
