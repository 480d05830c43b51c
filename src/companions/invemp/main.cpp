#include "companions/invemp/invemp.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::companions::invemp_main);
}
