/*
 * Runs case_main under the platform's run_main and returns its result.
 */
#include "case/case_main.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::cases::case_main);
}
