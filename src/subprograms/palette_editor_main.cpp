/*
 * Runs the palette editor on the host and returns its result.
 */
#include "hosts/launch.h"
#include "subprograms/palette_editor.h"

int main() {
    return orvantis::runOnHost(orvantis::runPaletteEditorProgram);
}
