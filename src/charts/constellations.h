// What a chart shows of the constellations: their figures, their abbreviations and their stars' letters.
#pragma once

#include <vector>

#include "charts/chart_context.h"
#include "charts/projections.h"

namespace orvantis {

/// Brightest first; the Lynx's stray star comes last.
std::vector<StarTableRecord> selectConstellationStars(const Catalogues& catalogues, int constellation);

/// The star's place after some centuries of proper motion.
EquatorialPosition placeAfter(const StarTableRecord& star, double centuries);

/// Also records the pixels of the figure's stars, so that even those too faint to be drawn can be clicked.
void drawConstellationFigure(const ChartContext& context, const SkyProjection& sky, int constellation,
                             double centuries = 0);

/// Each constellation's at the brightest of its stars that has been drawn.
void drawConstellationAbbreviations(const ChartContext& context);

/// Alpha to delta, for those of the first `starCount` stars that have been drawn.
void drawBayerLetters(const ChartContext& context, int starCount);

}  // namespace orvantis
