/*
 * Hands the command line to run_main with f10info_main as the program to run.
 */
#include "companions/f10info/record_counts.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::companions::f10info_main);
}
