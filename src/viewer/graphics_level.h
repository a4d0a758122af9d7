// What the chart viewer and a presentation have in common: the screen with its chart, and the ways to wait.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "charts/drawn_chart.h"
#include "charts/status_bar.h"
#include "package/session.h"
#include "platform/machine.h"

namespace orvantis {

struct GraphicsLevel {
    /// Switches to the session's graphics mode, with an empty screen.
    GraphicsLevel(Machine& theMachine, Session& theSession);

    void showPrompt(std::string_view text, PromptHint hint);

    /// The left button and Enter mean yes, the right button and every other key no. The question stays
    /// in the top row.
    bool askYesOrNo(std::string_view question);

    /// Opens the graphic info, or closes it, as its switch says.
    void refreshGraphicInfo();

    Machine& machine;
    Session& session;
    Options& options;
    Canvas& canvas;
    DrawnChart drawn;
};

/// The first event before the deadline for which `isWanted` holds. The others are dropped.
template <typename Predicate>
std::optional<InputEvent> waitFor(Input& input, TimePoint deadline, Predicate isWanted) {
    std::optional<InputEvent> event = input.waitUntil(deadline);
    while (event && !std::invoke(isWanted, *event)) {
        event = input.waitUntil(deadline);
    }
    return event;
}

}  // namespace orvantis
