/*
 * Runs the main program on the host and returns its result.
 */
#include "hosts/launch.h"
#include "main/main_program.h"

int main() {
    return orvantis::runOnHost(orvantis::runMainProgram);
}
