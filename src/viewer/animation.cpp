#include "viewer/animation.h"

#include "charts/chart_builder.h"
#include "text/numbers.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;

/// The pause counts in whole tenths. Without one, 25 frames a second are as many as the eye can follow.
Duration frameLength(const AnimationSteps& steps) {
    return std::max<Duration>(roundToInt(steps.pauseSeconds * 10) * 100ms, 40ms);
}

}  // namespace

void showTimeStep(GraphicsLevel& level, Direction direction, OldHorizon oldHorizon) {
    if (oldHorizon == OldHorizon::erased) {
        eraseHorizon(level.canvas, level.drawn);
    }
    stepTime(level.session, direction);
    redrawAfterTimeStep(level.canvas, level.session, level.drawn);
}

Animation::Animation(GraphicsLevel& level, OldHorizon oldHorizon)
    : level_(level), oldHorizon_(oldHorizon), frameEnd_(level.machine.host.now()) {
    level.drawn.infoPanel.close(level.canvas);
    level.drawn.animationRunning = true;
}

TimePoint Animation::showNextFrame() {
    const AnimationSteps& steps = level_.options.animationSteps;
    showTimeStep(level_, steps.towardsFuture ? Direction::forward : Direction::back, oldHorizon_);

    // Counting from the last frame's end keeps the rate exact, but time lost in a hold-up is not made up for.
    const TimePoint now = level_.machine.host.now();
    const Duration length = frameLength(steps);
    frameEnd_ = (frameEnd_ + length > now ? frameEnd_ : now) + length;
    return frameEnd_;
}

}  // namespace orvantis
