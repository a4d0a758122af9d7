/*
 * Converts all lasting settings to and from a text file of items separated by commas and line
 * ends. The items bear no names, so the order of the calls is the format: the read helpers share
 * one ItemReader and each goes on where the last one stopped. encodeOptions must write in exactly
 * the order in which decodeOptions reads. Lists of member pointers drive both sides for the larger
 * groups, which keeps these in step.
 */
#include "package/options_file.h"

#include "package/data_directory.h"
#include "package/record_file.h"
#include "package/text_file.h"
#include "platform/runtime_error.h"
#include "text/strings.h"

namespace orvantis {
namespace {

template <typename Enum>
Enum readEnum(ItemReader& items, Enum first, Enum last) {
    // The range is checked on the integer before the cast. This suits only enumerations whose
    // values from first to last have no gaps.
    return static_cast<Enum>(items.integer(static_cast<int>(first), static_cast<int>(last)));
}

int readInteger(ItemReader& items) {
    return items.integer(minInt16, maxInt16);
}

bool readFlag(ItemReader& items) {
    // Any number but zero counts as true, including the -1 that item(bool) writes.
    return items.single() != 0;
}

Colour readColour(ItemReader& items) {
    return readEnum(items, Colour::black, Colour::white);
}

std::string readPaletteFile(ItemReader& items) {
    using namespace std::string_view_literals;
    std::string name = items.text();
    // Only a bare name gets through, since separators and the two directory names are refused. The
    // sv suffix matters: it keeps the zero byte as the third character of the set, where a plain C
    // string would end before it.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\\0"sv) != std::string::npos) {
        throw RuntimeError(ErrorNumber::badFileName, optionsFile);
    }
    return name;
}

ChartElements readChartElements(ItemReader& items) {
    ChartElements elements;
    // Adding, removing or moving an entry of this list changes the file format, for reading and
    // writing alike.
    for (const auto element : chartElementSwitches) {
        elements.*element = readFlag(items);
    }
    elements.starCount = items.integer(0, catalogueStarCount);
    elements.lowestAltitude = readInteger(items);
    return elements;
}

TrailOptions readTrailOptions(ItemReader& items) {
    TrailOptions options;
    // One flag for each body, in the order of the array; eraseFrames follows directly after the
    // last.
    for (bool& trail : options.trails.values) {
        trail = readFlag(items);
    }
    options.eraseFrames = readFlag(items);
    return options;
}

AnimationSteps readAnimationSteps(ItemReader& items) {
    AnimationSteps steps;
    for (const auto size : animationStepSizes) {
        steps.*size = items.single(0, maxAnimationStep);
    }
    steps.towardsFuture = readFlag(items);
    steps.pauseSeconds = items.single(0, maxAnimationPause);
    return steps;
}

// What the number means, and so its permitted range, depends on the kind of chart: a
// constellation's number, a view of the solar system or a body. For the other kinds any 16-bit
// integer is accepted.
int readChartOrigin(ItemReader& items, ChartKind kind) {
    switch (kind) {
        case ChartKind::constellation: return items.integer(1, constellationCount);
        case ChartKind::solarSystem:
            return static_cast<int>(readEnum(items, SolarSystemView::whole, SolarSystemView::outer));
        case ChartKind::rotationAxis:
        case ChartKind::phase: return bodyNumber(readEnum(items, Body::moon, Body::pluto));
        default: return readInteger(items);
    }
}

ChartState readChartState(ItemReader& items) {
    ChartState chart;
    chart.activeChart = readEnum(items, ChartKind::titlePicture, ChartKind::phase);
    // The kind must have been read already, as it decides how this item is checked.
    chart.chartOrigin = readChartOrigin(items, chart.activeChart);
    chart.chartScale = items.single(-360, 360);
    chart.chartLimit = readInteger(items);
    chart.chartCentreStar = readInteger(items);
    chart.chartCenturyOffset = items.single();
    return chart;
}

Observer readObserver(ItemReader& items) {
    Observer observer;
    observer.placeName = items.text();
    observer.observerLatitude = items.single(-90, 90);
    observer.observerLongitude = items.single(-180, 180);
    // Read only to get past it. The offset in the next item is what counts, and encodeOptions
    // derives the name from that.
    items.text();  // The zone's name.
    observer.zoneOffsetHours = items.integer(minZoneOffsetHours, maxZoneOffsetHours);
    return observer;
}

// The overloads of item() choose the written form by the type of the value, so changing a member's
// type in Options also changes how it stands in the file.
std::string item(bool flag) {
    return flag ? "-1" : "0";
}

std::string item(float value) {
    return singleItem(value);
}

// Text must arrive as a string or string_view. A plain char pointer would convert to bool in
// preference and be written as -1.
std::string item(std::string_view text) {
    return textItem(text);
}

// Admits enumerations and exactly int, so that flags and singles stay with their own overloads and
// are not cut to whole numbers.
template <typename Number>
concept Whole = std::is_enum_v<Number> || std::is_same_v<Number, int>;

std::string item(Whole auto value) {
    return std::to_string(static_cast<int>(value));
}

template <typename First, typename... Others>
std::string line(const First& first, const Others&... others) {
    return concat(item(first), concat(',', item(others))..., lineEnd);
}

std::string linePerValue(const auto& values) {
    std::string lines;
    // Copying each value gives item() its plain type, be it a flag or a colour.
    for (const auto value : values) {
        lines += line(value);
    }
    return lines;
}

std::string linePerMember(const auto& group, const auto& members) {
    std::string lines;
    for (const auto member : members) {
        // `member` is a pointer to a member, and group.*member reads that field from the group.
        // The same lists serve the readers, so both sides visit the fields in one order.
        lines += line(group.*member);
    }
    return lines;
}

}  // namespace

Options decodeOptions(std::string_view bytes) {
    ItemReader items(bytes, optionsFile);
    Options options;
    // The title is skipped here; which chart is active follows from the number that readChartState
    // reads much later.
    items.text();  // The chart's title.
    options.paletteFile = readPaletteFile(items);
    options.mouseOptions.shape = readEnum(items, MouseShape::telescope, MouseShape::trident);
    options.mouseOptions.sensitivity = readEnum(items, MouseSensitivity::high, MouseSensitivity::low);
    options.chartElements = readChartElements(items);
    options.trailOptions = readTrailOptions(items);
    options.animationSteps = readAnimationSteps(items);
    for (const auto use : chartColourUses) {
        // Colours come in three runs without any separator between them: uses, spectral classes,
        // bodies. Their lengths are fixed by the arrays, so a longer array would take items from
        // the next run.
        options.chartColours.*use = readColour(items);
    }
    for (Colour& colour : options.starColours) {
        colour = readColour(items);
    }
    for (Colour& colour : options.bodyColours.values) {
        colour = readColour(items);
    }
    options.chart = readChartState(items);
    options.observer = readObserver(items);
    options.twilightKind = readEnum(items, TwilightKind::civil, TwilightKind::astronomical);
    // Skipped like the zone's name, since the number before it has already set the kind.
    items.text();  // The twilight's name.
    return options;
}

std::string encodeOptions(const Options& options, std::string_view activeChartTitle) {
    const ChartState& chart = options.chart;
    const Observer& observer = options.observer;

    // The title comes from the caller because Options holds only the chart's kind and not its
    // wording.
    std::string bytes = line(activeChartTitle, options.paletteFile);
    bytes += line(options.mouseOptions.shape, options.mouseOptions.sensitivity);
    bytes += linePerMember(options.chartElements, chartElementSwitches);
    // Joining with + is harmless here, as line() keeps no state. The readers do, which is why they
    // take their items in separate statements.
    bytes += line(options.chartElements.starCount) + line(options.chartElements.lowestAltitude);
    bytes += linePerValue(options.trailOptions.trails.values) + line(options.trailOptions.eraseFrames);
    bytes += linePerMember(options.animationSteps, animationStepSizes);
    bytes += line(options.animationSteps.towardsFuture) + line(options.animationSteps.pauseSeconds);
    bytes += linePerMember(options.chartColours, chartColourUses);
    bytes += linePerValue(options.starColours) + linePerValue(options.bodyColours.values);
    // These six items share a line, in the order in which readChartState takes them.
    bytes += line(chart.activeChart, chart.chartOrigin, chart.chartScale, chart.chartLimit,
                  chart.chartCentreStar, chart.chartCenturyOffset);
    // The zone's name is made from the offset at the moment of writing, so the two agree in the
    // file.
    bytes += line(observer.placeName, observer.observerLatitude, observer.observerLongitude,
                  zoneName(observer.zoneOffsetHours), observer.zoneOffsetHours);
    bytes += line(options.twilightKind, twilightName(options.twilightKind));
    return bytes;
}

// Falls back on no standard settings: whatever error reading or decoding throws goes on to the
// caller.
Options loadSessionOptions(const Machine& machine) {
    return decodeOptions(machine.files.read(dataPath(machine.system, optionsFile)));
}

}  // namespace orvantis
