/*
 * Hands the command line to the text viewer through run_main.
 */
#include "companions/viewer/text_viewer.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    return qv::platform::run_main(argc, argv, qv::companions::viewer_main);
}
