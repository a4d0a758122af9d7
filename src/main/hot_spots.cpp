/*
 * Finds the command for a clicked text cell by searching a fixed table of screen areas from the
 * top; a cell outside all of them gives nullopt. The boxes come from the status screen's layout,
 * the function-key fields are given by their columns.
 */
#include "main/hot_spots.h"

#include <array>

#include "main/status_screen.h"
#include "ui/status_row.h"

namespace orvantis {
namespace {

struct HotSpot {
    TextRect area;
    MenuCommand command;
};

// Both columns belong to the field: 13 to 23 is followed directly by 24 to 39.
constexpr TextRect functionKey(int firstColumn, int lastColumn) {
    return {statusRow, firstColumn, statusRow, lastColumn};
}

/// The first that matches counts: the presentation field lies within the active chart's box.
constexpr std::array<HotSpot, 13> hotSpots{{
    {placeBox, MenuCommand::chooseLocation},
    {dateBox, MenuCommand::date},
    {timeBox, MenuCommand::zoneTime},
    {equinoxBox, MenuCommand::equinox},
    {presentationField, MenuCommand::presentation},
    {activeChartBox, MenuCommand::graphicsLevel},
    {paletteBox, MenuCommand::palette},
    {twilightBox, MenuCommand::twilight},
    {functionKey(13, 23), MenuCommand::editor},
    {functionKey(24, 39), MenuCommand::graphicsLevel},
    {functionKey(40, 52), MenuCommand::calendar},
    {functionKey(53, 67), MenuCommand::systemTime},
    {functionKey(68, 80), MenuCommand::paletteEditor},
}};

}  // namespace

std::optional<MenuCommand> commandAt(TextPos cell) {
    for (const HotSpot& spot : hotSpots) {
        if (spot.area.contains(cell)) {
            return spot.command;
        }
    }
    return std::nullopt;
}

}  // namespace orvantis
