/*
 * Shows the charts and carries out the user's commands until leaving is confirmed. Each key or
 * mouse press is first turned into the key it stands for, which is then looked up in a table of
 * functions. These functions share one GraphicsLevel: they change the session or its options and
 * then redraw as much as the change calls for. A left click into the chart has no key and
 * identifies the object under the mouse instead. Commands that show a prompt draw the status bar
 * again when they are done.
 */
#include "viewer/chart_viewer.h"

#include "charts/chart_builder.h"
#include "charts/graphics_screen.h"
#include "package/delta_t_file.h"
#include "platform/line_editor.h"
#include "text/code_page.h"
#include "text/strings.h"
#include "viewer/animation.h"
#include "viewer/constellation_highlight.h"
#include "viewer/graphics_level.h"
#include "viewer/help_page.h"
#include "viewer/navigation.h"
#include "viewer/object_data.h"

namespace orvantis {
namespace {

/// Letters count in either case.
Key commandOf(Key key) {
    // Keys that stand for no character, such as the arrows, pass through unchanged.
    const std::optional<char> character = characterOf(key);
    return character ? keyOf(upperCaseAscii(*character)) : key;
}

// Asked for anew by each command, since the session can move to another time in between.
Body validPlanets(const GraphicsLevel& level) {
    return level.session.timeScales().validPlanets;
}

void showStatusBar(GraphicsLevel& level) {
    drawStatusBar(level.canvas, level.options.chartColours);
}

void rebuild(GraphicsLevel& level) {
    buildChart(level.canvas, level.session, level.drawn);
    showStatusBar(level);
}

// The argument comes from a call that has already tried to change the options, so on true the
// screen is out of date and on false there is nothing new to draw.
void rebuildOrBeep(GraphicsLevel& level, bool commandApplies) {
    if (commandApplies) {
        rebuild(level);
    } else {
        level.machine.beep();
    }
}

void showHelp(GraphicsLevel& level) {
    showGraphicsHelpPage(level.machine);
}

// The horizon is erased while the record of what is drawn still describes the old one; the redraw
// for the new time comes after that. A century offset of the chart is dropped.
void useSystemTime(GraphicsLevel& level) {
    level.session.instant = readClockAndDeltaT(level.machine, level.options.observer.zoneOffsetHours);
    level.options.chart.chartCenturyOffset = 0;
    eraseHorizon(level.canvas, level.drawn);
    redrawAfterTimeStep(level.canvas, level.session, level.drawn);
}

void animate(GraphicsLevel& level) {
    level.showPrompt("A N I M A T I O N", PromptHint::end);
    {
        // The block ends the animation before the graphic info is refreshed below: its destructor
        // clears animationRunning, which would otherwise still be set.
        const HiddenMouseCursor hidden(level.machine.screen);
        Animation animation(level, OldHorizon::erased);
        // All the work is in the condition: draw a frame, then wait until its time is over or
        // escape comes. The first frame is therefore drawn without delay.
        while (!waitFor(level.machine.input, animation.showNextFrame(), &InputEvent::isEscape)) {
        }
    }
    showStatusBar(level);
    level.refreshGraphicInfo();
}

// Gives no value if the input is broken off. The panel is closed in either case, before the caller
// draws any highlighting.
std::optional<std::string> askForConstellation(GraphicsLevel& level) {
    constexpr int maxLength = 20;
    level.showPrompt("Auswahl des hervorzuhebenden Sternbildes ...", PromptHint::end);
    showConstellationInputBox(level.canvas, level.drawn.popupPanel, level.options.chartColours);
    const TextPos labelEnd = level.canvas.write({3, 43}, "Nr. oder Name: ", Colour::lightGrey);
    std::optional<std::string> answer = editInputLine(level.machine, labelEnd, maxLength, Colour::cyan);
    level.drawn.popupPanel.close(level.canvas);
    return answer;
}

void highlight(GraphicsLevel& level) {
    const ChartKind kind = level.options.chart.activeChart;
    // Only equatorial and horizontal charts and the title picture allow highlighting.
    if (!isEquatorial(kind) && !isHorizontal(kind) && kind != ChartKind::titlePicture) {
        level.machine.beep();
        return;
    }
    // Lasts to the end of the function, so the mouse cursor stays off the screen during the input
    // and the drawing after it.
    const HiddenMouseCursor hidden(level.machine.screen);
    if (const std::optional<std::string> answer = askForConstellation(level)) {
        if (const std::optional<int> constellation = findConstellation(level.session.catalogues, *answer)) {
            highlightConstellation(level, *constellation);
        } else {
            // An answer that matches no constellation beeps; an input that was broken off ends
            // silently.
            level.machine.beep();
        }
    }
    showStatusBar(level);
}

void stepBack(GraphicsLevel& level) {
    showTimeStep(level, Direction::back, OldHorizon::erased);
}

void stepForward(GraphicsLevel& level) {
    showTimeStep(level, Direction::forward, OldHorizon::erased);
}

void zoomOut(GraphicsLevel& level) {
    rebuildOrBeep(level, zoomView(level.options.chart, Direction::back));
}

void zoomIn(GraphicsLevel& level) {
    rebuildOrBeep(level, zoomView(level.options.chart, Direction::forward));
}

void turnViewBack(GraphicsLevel& level) {
    rebuildOrBeep(level, turnView(level.options, Direction::back, validPlanets(level)));
}

void turnViewForward(GraphicsLevel& level) {
    rebuildOrBeep(level, turnView(level.options, Direction::forward, validPlanets(level)));
}

// Unlike zooming and turning, a change of chart kind has no case in which it does not apply, so it
// rebuilds without a beep.
void selectPreviousChartKind(GraphicsLevel& level) {
    selectChartKind(level.options, Direction::back, validPlanets(level));
    rebuild(level);
}

void selectNextChartKind(GraphicsLevel& level) {
    selectChartKind(level.options, Direction::forward, validPlanets(level));
    rebuild(level);
}

void centreNextStar(GraphicsLevel& level) {
    rebuildOrBeep(level, selectNextCentreStar(level.options.chart));
}

void changeCursorShape(GraphicsLevel& level) {
    // A reference, so the new shape is kept in the options; the cursor on the screen has its own
    // copy, set below.
    MouseShape& shape = level.options.mouseOptions.shape;
    shape = cycled(shape, Direction::forward, MouseShape::telescope, MouseShape::trident);
    level.machine.screen.mouseCursor.shape = shape;
}

void changeSensitivity(GraphicsLevel& level) {
    MouseSensitivity& sensitivity = level.options.mouseOptions.sensitivity;
    sensitivity = cycled(sensitivity, Direction::forward, MouseSensitivity::high, MouseSensitivity::low);
}

// Changes only the palette; the chart is not built again.
void switchColour(GraphicsLevel& level) {
    level.options.chartElements.colour = !level.options.chartElements.colour;
    applyChartPalette(level.machine, level.options);
}

void switchGraphicInfo(GraphicsLevel& level) {
    level.options.chartElements.graphicInfo = !level.options.chartElements.graphicInfo;
    level.refreshGraphicInfo();
}

// Waits here without a time limit until escape or M, in either case of the letter. An escape ends
// just this wait and does not lead to the question about leaving the viewer.
void hideStatusBar(GraphicsLevel& level) {
    const HiddenMouseCursor hidden(level.machine.screen);
    showBareBar(level.canvas, level.options.chartColours);
    waitFor(level.machine.input, never,
            [](const InputEvent& event) { return event.isEscape() || commandOf(event.key) == keyOf('M'); });
    showStatusBar(level);
}

struct ViewerCommand {
    Key key;
    void (*run)(GraphicsLevel&);
};

// Letters have to stand here in upper case, as commandOf delivers them. Each key should appear
// once, because runCommand goes through the whole table and would run every match.
constexpr auto commands = std::to_array<ViewerCommand>({
    {Key::f1, showHelp},
    {Key::f5, useSystemTime},
    {Key::f7, animate},
    {Key::f8, highlight},
    {keyOf('-'), stepBack},
    {keyOf('+'), stepForward},
    {keyOf('/'), zoomOut},
    {keyOf('*'), zoomIn},
    {Key::left, turnViewBack},
    {Key::right, turnViewForward},
    {Key::up, selectPreviousChartKind},
    {Key::down, selectNextChartKind},
    {keyOf('T'), centreNextStar},
    {Key::tab, centreNextStar},
    {keyOf('C'), changeCursorShape},
    {keyOf('S'), changeSensitivity},
    {keyOf('F'), switchColour},
    {keyOf('I'), switchGraphicInfo},
    {keyOf('M'), hideStatusBar},
});

// A key that is not in the table does nothing, not even beep.
void runCommand(GraphicsLevel& level, Key key) {
    for (const ViewerCommand& command : commands) {
        if (command.key == key) {
            command.run(level);
        }
    }
}

// A click that hits no object has no effect. Otherwise the data stay on the screen until they are
// confirmed.
void identifyObjectAt(GraphicsLevel& level, Point pixel) {
    const std::optional<ObjectId> object = level.drawn.objectPositionTable.objectAt(pixel);
    if (!object) {
        return;
    }
    // A rectangle of a single pixel holds the mouse on the object while its data are shown.
    const ConfinedMouse pinned(level.machine.screen, {pixel.x, pixel.y, pixel.x, pixel.y});
    // The window goes to the half away from the object: on a canvas 640 pixels wide, a click at x
    // = 100 puts it on the right.
    const ScreenSide side =
        pixel.x < level.canvas.bounds().width() / 2 ? ScreenSide::right : ScreenSide::left;
    level.showPrompt("Identifikation einzelner Objekte ...", PromptHint::proceed);
    showObjectInfoWindow(level.canvas, level.drawn.popupPanel, level.options.chartColours, side);
    showObjectData(level, *object, side);
    waitFor(level.machine.input, never, &InputEvent::isConfirm);
    level.drawn.popupPanel.close(level.canvas);
    showStatusBar(level);
}

/// The key that the event is or stands for. A left click into the chart stands for none.
Key keyMeantBy(const InputEvent& event, ScreenMode mode) {
    // Tested first, so that a press in the status bar counts as the key shown there; which one can
    // depend on the mouse button.
    if (event.kind == InputEvent::Kind::press && isInStatusBar(mode, event.position)) {
        return statusBarKey(mode, event.position, event.button);
    }
    return event.isEscape() ? Key::escape : commandOf(event.key);
}

}  // namespace

void runChartViewer(Machine& machine, Session& session) {
    GraphicsLevel level(machine, session);
    // Comes before the first build, since the chart in the options may not be available for the
    // planets valid at the session's time.
    makeAvailable(session.options.chart, validPlanets(level));
    rebuild(level);
    const GraphicsGeometry geometry(session.screenMode);
    // Starts the mouse in the middle column of the chart, two character heights from the top.
    machine.input.placeMouse({geometry.chartCentreX, 2 * geometry.charCellHeight});

    while (true) {
        const InputEvent event = machine.input.waitForKeyOrPress();
        const Key key = keyMeantBy(event, session.screenMode);
        if (key == Key::escape) {
            // After a no, the loop goes on with the chart as it was, and only the status bar has
            // to be drawn again.
            if (level.askYesOrNo("Zurück auf Hauptebene ?"_cp)) {
                return;
            }
            showStatusBar(level);
        } else if (key == Key::none && event.isPress(MouseButton::left)) {
            identifyObjectAt(level, event.position);
        } else {
            runCommand(level, key);
        }
    }
}

}  // namespace orvantis
