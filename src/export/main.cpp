/*
 * Hands the command line to export_main and returns run_main's result.
 */
#include "export/case_export.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::exporter::export_main);
}
