// The PC that a program runs on, and how a program ends.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/system.h"

namespace orvantis {

struct Machine {
    Machine(Host& theHost, System& theSystem)
        : host(theHost), system(theSystem), input(theHost, screen), files(theSystem.fileSystem()) {}
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    /// Gives a blank screen with the standard palette. A mode that the host cannot show is a RuntimeError.
    void setMode(ScreenMode mode);

    void beep();

    /// What the screen shows while another program is started in place of this one.
    void showLoadingMessage();

    Host& host;
    System& system;
    Screen screen;
    Input input;
    Files files;
};

struct ProgramEnd {
    int exitStatus = 0;

    /// The program to start in place of this one, by its name in the current directory; empty for none.
    std::string nextProgram;

    /// What that program is given after its name.
    std::vector<std::string> nextArguments;

    /// A line for stderr, in UTF-8; written when the screen is gone, so that it stays to be read.
    std::string diagnostic;
};

}  // namespace orvantis
