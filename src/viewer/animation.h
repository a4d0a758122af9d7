// Time steps on the screen, singly and as the frames of an animation.
#pragma once

#include "viewer/graphics_level.h"
#include "viewer/navigation.h"

namespace orvantis {

/// What a time step does with the old horizon of an equatorial chart.
enum class OldHorizon { erased, kept };

void showTimeStep(GraphicsLevel& level, Direction direction, OldHorizon oldHorizon);

/// While it lives, the graphic info is a line in the top row instead of a panel.
class Animation {
public:
    Animation(GraphicsLevel& level, OldHorizon oldHorizon);
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    ~Animation() { level_.drawn.animationRunning = false; }

    /// Returns the time until which the frame is to stay.
    TimePoint showNextFrame();

private:
    GraphicsLevel& level_;
    OldHorizon oldHorizon_;
    TimePoint frameEnd_;
};

}  // namespace orvantis
