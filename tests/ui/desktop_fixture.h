// A PC with a desktop whose every cell differs from its neighbours, so that a misplaced one shows.
#pragma once

#include <gtest/gtest.h>

#include "support/scripted_pc.h"
#include "ui/desktop.h"

namespace orvantis {

class DesktopFixture : public testing::Test {
protected:
    DesktopFixture() {
        forEachCell(wholeTextScreen, [this](TextPos at) {
            const char letter = static_cast<char>('a' + (at.row * 7 + at.col) % 26);
            screen.put(at, {letter, {Colour::white, Colour::blue}});
        });
        background = screen;
    }

    /// A program that still runs must end before the desktop does.
    void TearDown() override { pc.closeWindow(); }

    void dragTo(TextPos from, TextPos to) {
        pc.mouseDown(mousePointOf(from));
        pc.moveMouse(mousePointOf(to));
    }

    ScriptedPc pc;
    Desktop desktop{pc.machine, ScreenMode::vga};
    TextScreen& screen = pc.machine.screen.text;
    TextScreen background;
};

}  // namespace orvantis
