#include "platform/program.h"
#include "shell/menu/menu_main.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::shell::menu_main);
}
