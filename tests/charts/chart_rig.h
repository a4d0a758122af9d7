// A graphics screen with the shipped catalogues, under the sky of Munich on a winter evening.
#pragma once

#include <array>
#include <string>

#include "charts/chart_builder.h"
#include "charts/graphics_screen.h"
#include "support/scripted_pc.h"

namespace orvantis {

inline constexpr std::array graphicsModes{ScreenMode::vga, ScreenMode::ega, ScreenMode::hercules,
                                          ScreenMode::cga};

/// Starts with the standard options, less the graphic info, at 21:00 UT on 15 January 2024.
struct ChartRig {
    explicit ChartRig(ScreenMode mode = ScreenMode::vga);

    /// The catalogues stay as they are.
    void setTime(CalendarDate date, double universalTimeHours);
    void switchOnAllLayers();

    /// A chart of this kind with everyday parameters: Orion, Saturn, the Moon and so on.
    void choose(ChartKind kind);

    void build() { buildChart(canvas, session, drawn); }

    /// A time step as the viewer takes it.
    void step(double days);

    /// The drawing area as it is, and as it would be after a build from scratch.
    std::vector<Colour> chartPixels() const { return canvas.getImage(geometry.drawingArea()).pixels; }
    std::vector<Colour> rebuiltPixels();

    /// UTF-8.
    std::string textAt(TextPos position, int length) const;

    ScriptedPc pc;
    Session session;
    DrawnChart drawn;
    GraphicsGeometry geometry;
    Canvas& canvas = pc.machine.screen.canvas;
    Options& options = session.options;
    ChartState& chart = session.options.chart;
};

}  // namespace orvantis
