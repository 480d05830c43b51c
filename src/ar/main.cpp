/*
 * Starts the program by passing ar_main to the platform's run_main.
 */
#include "ar/ar_main.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::ar::ar_main);
}
