/*
 * Hands the command line to report_main by way of run_main.
 */
#include "platform/program.h"
#include "reportgen/program/report_program.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::reportgen::report_main);
}
