/*
 * Hands the command line to ui::start and returns its exit code.
 */
#include "ui/start.h"

int main(int argc, char** argv) {
    return ui::start(argc, argv);
}
