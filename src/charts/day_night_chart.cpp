/*
 * Draws a 24-hour dial on the right of the screen and a column of captions and values on the left.
 * Both rest on the one DayDivision that drawDayNightChart makes from the Sun's and the twilight's
 * times, so the sectors and the written lengths follow the same boundaries; the Moon's times
 * appear only as text. The dial is painted pixel by pixel from its middle outwards and finds its
 * edge by meeting black, so it needs an empty background and must precede its own ticks and
 * figures.
 */
#include "charts/day_night_chart.h"

#include <array>

#include "charts/day_division.h"
#include "charts/projections.h"
#include "text/code_page.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

// One minute is 0.25 degrees, so 06:00 stands at 90 degrees and 18:00 at 270.
constexpr double degreesPerMinute = 360.0 / minutesPerDay;

struct PartLook {
    DayPart part;
    std::string_view caption;
    Colour colour;
};

/// In the order of DayPart.
constexpr std::array partLooks{PartLook{DayPart::daylight, "Tag .........", Colour::lightCyan},
                               PartLook{DayPart::twilight, "Dämmerung ..."_cp, Colour::cyan},
                               PartLook{DayPart::night, "Nacht .......", Colour::darkGrey}};

// The radius counts horizontal pixels. On 640 by 480 square pixels it is 480 / 3.5, about 137, and
// the centre lies at x = 455, which leaves 48 pixels beyond the rim for ticks and figures. The
// fields must stay in this order, because each initialiser reads the ones before it.
struct Dial {
    explicit Dial(const GraphicsGeometry& theGeometry)
        : geometry(theGeometry),
          radius(geometry.graphicsHeight * geometry.pixelAspect / 3.5),
          centre{roundToInt(geometry.graphicsWidth - radius - 48), geometry.chartCentreY} {}

    Point pixelAt(int minute, int beyondRim = 0) const {
        return clockPixel(geometry, centre, minute * degreesPerMinute, radius + beyondRim);
    }

    GraphicsGeometry geometry;
    double radius;
    Point centre;
};

/// The two-colour modes show daylight in ink, twilight chequered and night black.
Colour sectorColour(ScreenMode mode, DayPart part, Point pixel) {
    if (hasColourGraphics(mode)) {
        // The enumerator's value is the index, so a change to DayPart needs the same change in
        // partLooks.
        return partLooks[static_cast<std::size_t>(part)].colour;
    }
    const bool inked =
        part == DayPart::daylight || (part == DayPart::twilight && (pixel.x + pixel.y) % 2 == 0);
    return inked ? Canvas::monochromeInk : Colour::black;
}

/// Each pixel of the disc is coloured for its own time of day, so a sector can be as thin as it likes.
void drawSectors(Canvas& canvas, const Dial& dial, const DayDivision& day) {
    // White serves as a mask: the loop below knows the disc by its not being black.
    fillCircle(canvas, dial.centre, dial.radius, Colour::white);
    const auto paint = [&](Point offset, int minute) {
        const Point pixel = dial.centre + offset;
        canvas.setPixel(pixel, sectorColour(canvas.mode(), day.partAt(minute), pixel));
    };
    const float aspect = dial.geometry.pixelAspect;
    const int reach = roundToInt(dial.radius / aspect);
    for (int y = -reach; y <= reach; ++y) {
        // Only the right-hand pixel is tested, before it is painted, since night may turn it black
        // in the two-colour modes. The left one is taken to mirror it.
        const auto onDisc = [&](int x) { return canvas.at(dial.centre + Point{x, y}) != Colour::black; };
        // The afternoon mirrors the morning, which saves half of the arc tangents.
        for (int x = 0; onDisc(x); ++x) {
            // The angle runs clockwise from the top, with the row converted to pixel widths. At x
            // = 10, y = 0 it is 90 degrees: minute 360 goes to the right and 1439 - 360 = 1079,
            // which is 17:59, to the left.
            const int minute = static_cast<int>(atan2Deg(x, -y * aspect) / degreesPerMinute);
            // At x = 0 both calls hit the same pixel and the second wins, so the top of the dial
            // shows minute 0, not 1439.
            paint({-x, y}, minutesPerDay - 1 - minute);
            paint({x, y}, minute);
        }
    }
}

void drawDial(const ChartContext& context, const DayDivision& day) {
    Canvas& canvas = context.canvas;
    const Dial dial(context.geometry);
    // Ticks drawn earlier would touch the rim, and the scan for black would run on into them.
    drawSectors(canvas, dial, day);
    for (int minute = 0; minute < minutesPerDay; minute += 30) {
        canvas.drawLine(dial.pixelAt(minute), dial.pixelAt(minute, minute % 60 == 0 ? 12 : 6),
                        Colour::lightGrey);
    }
    // The sectors have painted over the white rim, so it is drawn again.
    drawCircle(canvas, dial.centre, dial.radius, Colour::white);
    for (const int minute : day.boundaries()) {
        canvas.drawLine(dial.centre, dial.pixelAt(minute), Colour::white);
    }
    for (int hour = 0; hour < 24; hour += 3) {
        // Two digits take two pitches, so a shift of one pitch to the left centres them.
        drawVectorText(canvas, context.catalogues.vectorFont(), zeroPadded(hour, 2),
                       dial.pixelAt(60 * hour, 28) + Point{-vectorTextPitch, 0}, Colour::cyan);
    }
}

void writeLengths(const ChartContext& context, TextPos position, const DayDivision& day) {
    for (const PartLook& look : partLooks) {
        const int minutes = day.minutesOf(look.part);
        const std::string length = minutes == minutesPerDay ? "24:00" : formatHoursMinutes(minutes / 60.0);
        // The share comes in thousandths: 335 is written as 33.5 %.
        context.writeValue(context.writeCaption(position, look.caption),
                           concat(formatPicture("###.# %", day.perMilleOf(look.part) / 10.0), "   ", length));
        if (context.canvas.mode() != ScreenMode::cga) {
            context.canvas.write({position.row, 33}, "▌"_cp, look.colour);
        }
        ++position.row;
    }
}

void writeTextBlock(const ChartContext& context, const DayEvents& events, const DayDivision& day) {
    constexpr int column = 3;
    constexpr int width = 28;
    // With 30 text rows the title is in row 6 and the last of the three lengths in row 24.
    const int top = (context.geometry.graphicsTextRows - 18) / 2;
    const auto line = [&](int row, std::string_view caption, std::string_view value) {
        context.writeLeaderLine({top + row, column}, width, caption, value);
    };

    context.canvas.write({top, column}, "TAGES- UND NACHTSTUNDEN", Colour::white);
    line(3, "Standort", context.options.observer.placeName);
    line(4, "Datum", dateString(context.time.zoneDate));
    line(5, "Zonenzeit", zoneName(context.options.observer.zoneOffsetHours));
    line(6, "Dämmerung"_cp, twilightName(context.options.twilightKind));
    line(8, "Dämmerungsbeginn"_cp, events.twilight.riseText());
    line(9, "Sonnenaufgang", events.sun.riseText());
    line(10, "Sonnenuntergang", events.sun.setText());
    line(11, "Dämmerungsende"_cp, events.twilight.setText());
    line(13, "Mondaufgang", events.moon.riseText());
    line(14, "Monduntergang", events.moon.setText());
    writeLengths(context, {top + 16, column}, day);
}

}  // namespace

void drawDayNightChart(const ChartContext& context, const DayEvents& events) {
    const DayDivision day(events.sun, events.twilight);
    drawDial(context, day);
    writeTextBlock(context, events, day);
}

}  // namespace orvantis
