// The tables that refer to no other, as records.
#pragma once

#include <vector>

#include "package/delta_t_file.h"
#include "package/location_file.h"
#include "package/planet_data_file.h"
#include "package/vector_font_file.h"
#include "packer/table.h"

namespace orvantis {

std::vector<PlanetDataRecord> readPlanets(Table table);
DeltaTTable readDeltaT(Table table);

/// Sorted as the program sorts them.
std::vector<LocationRecord> readPlaces(Table table);

VectorFont readFont(Table table);

}  // namespace orvantis
