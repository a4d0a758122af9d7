// What the windows, menus and help of the text level share.
#pragma once

#include "platform/machine.h"
#include "ui/window_stack.h"

namespace orvantis {

/// The topics from 1 on belong to the menu entries.
inline constexpr int generalHelpTopic = 0;
inline constexpr int noHelpTopic = 99;

/// Making one draws nothing. It must outlive its windows.
class Desktop {
public:
    Desktop(Machine& theMachine, ScreenMode bestMode)
        : machine(theMachine), screenMode(bestMode), windowStack(theMachine.screen.text) {}

    TextScreen& text() const { return machine.screen.text; }

    Machine& machine;
    ScreenMode screenMode;  ///< The best mode of the machine, not the one that is set.
    WindowStack windowStack;
    int helpTopic = generalHelpTopic;
};

}  // namespace orvantis
