// A PC with the package installed and a session loaded: Berlin, 15 January 2024, 21:00 MEZ.
#pragma once

#include <string>

#include "package/session.h"
#include "support/canvas_text.h"
#include "support/scripted_pc.h"
#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {

struct Observatory : ScriptedPc {
    explicit Observatory(ScreenMode mode = ScreenMode::vga) : session(load(mode)) {
        session.catalogues.precessCatalogues(session.timeScales());
        patience = {};
    }
    ~Observatory() { closeWindow(); }

    /// In UTF-8, without the blanks around it.
    std::string chartText(TextPos at, int length) const {
        return toUtf8(trim(readText(machine.screen.canvas, at, length)));
    }
    std::string topRow() const { return chartText({1, 2}, 78); }

    double daysSinceStart() const { return session.instant.currentJulianDate - (2460324.5 + 20.0 / 24); }

    Session session;
    Options& options = session.options;
    const Canvas& canvas = machine.screen.canvas;

private:
    Session load(ScreenMode mode) {
        system.installPackage();
        return loadStartData(machine, mode);
    }
};

}  // namespace orvantis
