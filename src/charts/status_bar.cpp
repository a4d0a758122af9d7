/*
 * Paints the top text row of the graphics screen and turns clicks in it into keys. One table of
 * zones serves both the drawing and the click test, so a legend and its click area stay together.
 * Lines in this row lie outside the clip that holds for the chart, so a scope guard widens it
 * while they are drawn. The status bar and a prompt both end by drawing the frame again over their
 * text.
 */
#include "charts/status_bar.h"

#include <array>

#include "charts/graphics_screen.h"
#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr int barColumns = 80;

/// A field of the bar, which begins where the one before it ends.
struct Zone {
    // Columns count from 1, and this one still belongs to the zone. The legend ends one column
    // before it: "F1=Hilfe" has 8 characters and lastColumn 12, so it covers columns 4 to 11.
    int lastColumn;
    std::string_view legend;
    Key leftClick;
    // A zone with a single key gives Key::none for a right click.
    Key rightClick = Key::none;
};

constexpr Zone closeBox{2, "", Key::escape};

// Must stay sorted by lastColumn, since the click test takes the first zone that reaches far
// enough. A click in column 20 lies beyond 12 but within 24, so it gives F5.
constexpr std::array legendZones{
    Zone{12, "F1=Hilfe", Key::f1},
    Zone{24, "F5=SysZeit", Key::f5},
    Zone{35, "F7=Animat", Key::f7},
    Zone{46, "F8=StBild", Key::f8},
    Zone{49, "C", keyOf('C')},
    Zone{52, "F", keyOf('F')},
    Zone{55, "I", keyOf('I')},
    Zone{58, "M", keyOf('M')},
    Zone{61, "S", keyOf('S')},
    Zone{64, "T", keyOf('T')},
    Zone{68, "-+", keyOf('-'), keyOf('+')},
    Zone{72, "/*", keyOf('/'), keyOf('*')},
    Zone{76, "←→"_cp, Key::left, Key::right},
    Zone{barColumns, "↑↓"_cp, Key::up, Key::down},
};

std::string_view hintText(PromptHint hint) {
    switch (hint) {
        case PromptHint::proceed: return "<MAUS L>∙<EINGABE>=WEITER"_cp;
        case PromptHint::end: return "<MAUS R>∙<ESC>=ENDE"_cp;
        case PromptHint::yesOrNo: return "<MAUS L>∙<EINGABE>=JA  <MAUS R>∙<ESC>=NEIN"_cp;
        case PromptHint::proceedOrEnd: return "<MAUS L>∙<EINGABE>=WEITER  <MAUS R>∙<ESC>=ENDE"_cp;
        case PromptHint::none: break;
    }
    return "";
}

/// Lets lines reach the bar and the frame for a scope.
class WholeScreenClip {
public:
    explicit WholeScreenClip(Canvas& canvas) : canvas_(canvas) { canvas.setClip(canvas.bounds()); }
    WholeScreenClip(const WholeScreenClip&) = delete;
    WholeScreenClip& operator=(const WholeScreenClip&) = delete;
    // Sets the drawing area, not the clip that was found, so the end of a nested guard also ends
    // the effect of the outer one. In drawStatusBar, showBareBar must therefore run before the
    // guard is made, and drawScreenFrame after all other lines.
    ~WholeScreenClip() { canvas_.setClip(GraphicsGeometry(canvas_.mode()).drawingArea()); }

private:
    Canvas& canvas_;
};

// Reaches from the left edge of the screen through the given column, so the area for a later
// column contains those for the earlier ones.
Rect barArea(ScreenMode mode, int lastColumn = barColumns) {
    const Rect lastCell = cellArea(mode, {1, lastColumn});
    return {0, 0, lastCell.right, lastCell.bottom};
}

void drawCloseBox(Canvas& canvas, Colour colour) {
    const Rect box = barArea(canvas.mode(), closeBox.lastColumn);
    const int middle = box.height() / 2;
    canvas.fillRectangle(box, colour);
    canvas.fillRectangle({3, middle - 2, box.right - 3, middle}, Colour::black);
}

}  // namespace

void drawStatusBar(Canvas& canvas, const ChartColours& colours) {
    showBareBar(canvas, colours);
    const WholeScreenClip clip(canvas);
    const Colour colour = guardedColour(canvas, colours.mainFrame);
    drawCloseBox(canvas, colour);
    for (const Zone& zone : legendZones) {
        canvas.write({1, zone.lastColumn - lengthOf(zone.legend)}, zone.legend, colour);
        const Rect field = barArea(canvas.mode(), zone.lastColumn);
        canvas.drawLine({field.right, field.top}, {field.right, field.bottom}, colour);
    }
    drawScreenFrame(canvas, colours);
}

bool isInStatusBar(ScreenMode mode, Point pointer) {
    return barArea(mode).contains(pointer);
}

Key statusBarKey(ScreenMode mode, Point pointer, MouseButton button) {
    const auto keyFor = [&](const Zone& zone) {
        return button == MouseButton::left ? zone.leftClick : zone.rightClick;
    };
    // Has to come before the loop, because the first legend zone's area also covers columns 1 and
    // 2 of the close box.
    if (barArea(mode, closeBox.lastColumn).contains(pointer)) {
        return keyFor(closeBox);
    }
    for (const Zone& zone : legendZones) {
        if (barArea(mode, zone.lastColumn).contains(pointer)) {
            return keyFor(zone);
        }
    }
    return Key::none;
}

void showPromptLine(Canvas& canvas, const ChartColours& colours, std::string_view text, PromptHint hint) {
    const Colour colour = guardedColour(canvas, colours.mainFrame);
    canvas.write({1, 1}, fitTo(concat(' ', text), barColumns), colour);
    // Goes over the right end of the text, so a long text loses its last part to the hint. Column
    // 80 stays free: a hint of 20 characters takes columns 60 to 79.
    canvas.write({1, barColumns - lengthOf(hintText(hint))}, hintText(hint), colour);
    drawScreenFrame(canvas, colours);
}

void showBareBar(Canvas& canvas, const ChartColours& colours) {
    const WholeScreenClip clip(canvas);
    const Rect bar = barArea(canvas.mode());
    canvas.fillRectangle(bar, Colour::black);
    canvas.drawLine({bar.left, bar.bottom}, {bar.right, bar.bottom},
                    guardedColour(canvas, colours.mainFrame));
}

void drawScreenFrame(Canvas& canvas, const ChartColours& colours) {
    const WholeScreenClip clip(canvas);
    const Colour colour = guardedColour(canvas, colours.mainFrame);
    Rect frame = canvas.bounds();
    if (canvas.mode() == ScreenMode::cga) {
        // Its letters reach the very top, where a line would swallow the top bars of F, T, 5 and 7.
        --frame.top;
    }
    canvas.drawRectangle(frame, colour);
    // Shares its other sides with the rectangle before, so what it adds is the line under the bar.
    canvas.drawRectangle({frame.left, frame.top, frame.right, barArea(canvas.mode()).bottom}, colour);
}

}  // namespace orvantis
