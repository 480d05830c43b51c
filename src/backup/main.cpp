/*
 * Starts the backup program by handing backup_main to the platform's run_main.
 */
#include "backup/backup_utility.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::backup::backup_main);
}
