/*
 * Hands init_main to run_main, which starts it with the arguments.
 */
#include "platform/program.h"
#include "shell/initializer/initializer.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::shell::init_main);
}
