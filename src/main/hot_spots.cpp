#include "main/hot_spots.h"

#include <array>

#include "main/status_screen.h"
#include "ui/status_row.h"

namespace orvantis {
namespace {

struct HotSpot {
    TextRect area;
    Command command;
};

constexpr TextRect functionKey(int firstColumn, int lastColumn) {
    return {statusRow, firstColumn, statusRow, lastColumn};
}

/// The first that matches counts: the presentation field lies within the active chart's box.
constexpr std::array<HotSpot, 13> hotSpots{{
    {placeBox, Command::chooseLocation},
    {dateBox, Command::date},
    {timeBox, Command::zoneTime},
    {equinoxBox, Command::equinox},
    {presentationField, Command::presentation},
    {activeChartBox, Command::graphicsLevel},
    {paletteBox, Command::palette},
    {twilightBox, Command::twilight},
    {functionKey(13, 23), Command::editor},
    {functionKey(24, 39), Command::graphicsLevel},
    {functionKey(40, 52), Command::calendar},
    {functionKey(53, 67), Command::systemTime},
    {functionKey(68, 80), Command::paletteEditor},
}};

}  // namespace

std::optional<Command> commandAt(TextPos cell) {
    for (const HotSpot& spot : hotSpots) {
        if (spot.area.contains(cell)) {
            return spot.command;
        }
    }
    return std::nullopt;
}

}  // namespace orvantis
