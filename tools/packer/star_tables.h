// The tables of the sky beyond the solar system, which refer to each other by name, as records.
#pragma once

#include <string>
#include <vector>

#include "package/constellation_files.h"
#include "package/deep_sky_file.h"
#include "package/object_list_file.h"
#include "package/star_files.h"
#include "packer/table.h"

namespace orvantis {

/// What the numbers in the other records stand for.
struct SkyNames {
    std::vector<ConstellationNameRecord> constellations;
    std::vector<std::string> designations;
};

std::vector<ConstellationNameRecord> readConstellations(Table table);
std::vector<std::string> readDesignations(Table table);

std::vector<FixedStarRecord> readStars(Table table, const SkyNames& names);
std::vector<ConstellationFigure> readFigures(Table table, const SkyNames& names,
                                             const std::vector<FixedStarRecord>& stars);
std::vector<DeepSkyRecord> readDeepSkyObjects(Table table, const SkyNames& names);

/// The bodies in their fixed order, then the table's stars.
std::vector<ObjectListRecord> readObjectList(Table table, const std::vector<FixedStarRecord>& stars);

}  // namespace orvantis
