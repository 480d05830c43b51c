/*
 * Answers --help before run_main is entered, and otherwise hands the arguments to start_main
 * through it.
 */
#include <algorithm>
#include <iostream>

#include "platform/program.h"
#include "shell/start/start.h"

int main(int argc, char** argv) {
    if (std::find(argv, argv + argc, std::string_view("--help")) != argv + argc) {
        std::cout << qv::shell::start_help();
        return 0;
    }
    return qv::platform::run_main(argc, argv, qv::shell::start_main);
}
