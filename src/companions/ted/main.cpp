/*
 * Hands the command line to the folder editor through run_main.
 */
#include "companions/ted/ted.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::companions::ted_main);
}
