/*
 * Passes the command-line words, without the program's own name, to the editor launcher and
 * returns what the host run gives.
 */
#include <string>
#include <vector>

#include "hosts/launch.h"
#include "subprograms/editor_launcher.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return orvantis::runOnHost(
        [&](orvantis::Machine& machine) { return orvantis::runEditorLauncherProgram(machine, arguments); });
}
