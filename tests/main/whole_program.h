// The main program on a scripted PC with the package installed, and the steps that many tests take.
#pragma once

#include <gmock/gmock.h>

#include "main/main_program.h"
#include "support/scripted_pc.h"

namespace orvantis {

struct InstalledProgram {
    InstalledProgram() { pc.system.installPackage(); }

    void start() {
        pc.start([this] { end = runMainProgram(pc.machine); });
    }

    /// By the hot keys of the title and of the entry.
    void choose(char menu, char entry) {
        pc.pressAlt(menu);
        pc.press(keyOf(entry));
    }

    /// "Optionen" shares its hot key with "Orvantis", which comes first.
    void chooseOption(char entry) {
        pc.pressAlt('T');
        pc.press({Key::right, keyOf(entry)});
    }

    void setDateAndTime(std::string_view date, std::string_view time, std::string_view zone) {
        choose('Z', 'a');
        pc.type(std::string(date) + '\t' + std::string(time) + '\t' + std::string(zone) + '\r');
    }

    void quit() { pc.press({Key::escape, Key::enter}); }

    ProgramEnd end;
    ScriptedPc pc;
    std::map<std::string, std::string>& files = pc.system.disk.contents;
};

struct WholeProgram : testing::Test, InstalledProgram {};

}  // namespace orvantis
