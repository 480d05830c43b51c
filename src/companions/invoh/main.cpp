/*
 * Hands the command line to the on-hand report through the platform's run_main.
 */
#include "companions/invoh/invoh.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::companions::invoh_main);
}
