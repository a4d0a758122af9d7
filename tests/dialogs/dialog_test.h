// A PC with the package installed and a session in Berlin, on which a test opens one dialog after another.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "package/session.h"
#include "support/scripted_pc.h"
#include "ui/desktop.h"

namespace orvantis {

class DialogTest : public testing::Test {
protected:
    ~DialogTest() override { pc.closeWindow(); }

    void setZoneTime(CalendarDate date, double hours) {
        session.instant = {julianDateOfZoneTime(date, hours, options.observer.zoneOffsetHours)};
    }

    /// Goes to a field by its hot key and replaces its text.
    void fill(char hotKey, std::string_view text) {
        pc.pressAlt(hotKey);
        pc.press({Key::home, Key::ctrlEnd});
        pc.type(text);
    }

    /// Where the screen first shows a text.
    TextPos placeOf(std::string_view text) const {
        const std::string wanted = toCodePage(text);
        for (int row = 1; row <= textRows; ++row) {
            if (const std::size_t index = toCodePage(pc.row(row)).find(wanted); index != std::string::npos) {
                return {row, static_cast<int>(index) + 1};
            }
        }
        ADD_FAILURE() << text << " is not on the screen:\n" << pc.screenText();
        return {};
    }

    void clickOn(std::string_view text) { pc.click(placeOf(text)); }
    int cursorRow() const { return pc.machine.screen.text.cursor().value().at.row; }
    std::size_t beeps() const { return pc.host.tones.size(); }

    ScriptedPc pc;
    std::map<std::string, std::string>& disk = pc.system.disk.contents;
    Desktop desktop{pc.machine, ScreenMode::vga};
    Session session = startSession();
    Options& options = session.options;

private:
    Session startSession() {
        pc.system.installPackage();
        Session started = loadStartData(pc.machine, ScreenMode::vga);
        started.options = {.observer = {"BERLIN", 52.52F, -13.4F, 1}};
        return started;
    }
};

}  // namespace orvantis
