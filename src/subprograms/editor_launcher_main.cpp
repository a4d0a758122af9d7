#include "hosts/launch.h"
#include "subprograms/editor_launcher.h"

int main() {
    return orvantis::runOnHost(orvantis::runEditorLauncherProgram);
}
