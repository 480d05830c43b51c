/*
 * Starts the program by handing inventory_main to the platform's run_main.
 */
#include "inventory/inventory.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::inventory::inventory_main);
}
