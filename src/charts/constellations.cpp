/*
 * Stars are known here by their number in the catalogue, and the position table links the drawing
 * steps. Drawing a figure records its stars' pixels there, and the abbreviations and Bayer letters
 * look pixels up there. Both kinds of label therefore have to come after the stars are recorded,
 * and a star without a pixel gets none.
 */
#include "charts/constellations.h"

#include <algorithm>
#include <bitset>
#include <iterator>

#include "charts/object_symbols.h"
#include "text/code_page.h"
#include "text/german.h"
#include "text/strings.h"

namespace orvantis {
namespace {

/// By name code, from 1. The vector font draws the third as a gamma.
constexpr std::string_view bayerLetters = "αßτδ"_cp;

}  // namespace

// The copy keeps the order of the star table, so the result is sorted by brightness only because
// the table is. The Lynx takes a second pass, as a single one for both codes would put the stray
// star among the others.
std::vector<StarTableRecord> selectConstellationStars(const Catalogues& catalogues, int constellation) {
    std::vector<StarTableRecord> stars;
    const auto takeStarsOf = [&](int code) {
        std::ranges::copy_if(catalogues.starTable(), std::back_inserter(stars),
                             [&](const StarTableRecord& star) { return star.constellation == code; });
    };
    takeStarsOf(constellation);
    if (constellation == lynxConstellation) {
        takeStarsOf(strayStarConstellation);
    }
    return stars;
}

// Proper motion is applied in years, so 2 centuries are passed on as 200.
EquatorialPosition placeAfter(const StarTableRecord& star, double centuries) {
    return applyProperMotion(star.position, star.properMotion, 100 * centuries);
}

void drawConstellationFigure(const ChartContext& context, const SkyProjection& sky, int constellation,
                             double centuries) {
    const auto locate = [&](int starNumber) {
        const auto pixel = sky.projectIfShown(placeAfter(context.catalogues.star(starNumber), centuries));
        if (pixel) {
            context.positions.record(ObjectId(starNumber), *pixel);
        }
        return pixel;
    };
    for (const FigureSegment& segment : context.catalogues.constellationFigure(constellation)) {
        const auto first = locate(segment.firstStar);
        const auto second = first ? locate(segment.secondStar) : std::nullopt;
        // Two ends on the chart are not enough for a line; the projection must also allow them to
        // be joined.
        if (second && sky.canJoin(*first, *second)) {
            context.canvas.drawLine(*first, *second, context.colourOf(&ChartColours::figures));
        }
    }
}

void drawConstellationAbbreviations(const ChartContext& context) {
    const auto& names = context.catalogues.constellationNames();
    // Stars are visited by number, so the first one with a pixel gets its constellation's label
    // and the bit keeps later ones from repeating it. Constellations count from 1 and bits from 0:
    // number 5 uses bit 4. The stray star's code is ruled out before it can serve as an index.
    std::bitset<constellationCount> labelled;
    for (int number = 1; number <= context.options.chartElements.starCount; ++number) {
        const int constellation = context.catalogues.star(number).constellation;
        const auto pixel = context.positions.pixelOf(ObjectId(number));
        if (pixel && constellation != strayStarConstellation && !labelled[constellation - 1]) {
            labelled.set(constellation - 1);
            context.drawLabel(upperCaseGerman(names[constellation - 1].abbreviation), *pixel + Point{-8, 6},
                              &ChartColours::namesAndSymbols);
        }
    }
}

void drawBayerLetters(const ChartContext& context, int starCount) {
    for (int number = 1; number <= starCount; ++number) {
        const int nameCode = context.catalogues.star(number).nameCode;
        const auto pixel = context.positions.pixelOf(ObjectId(number));
        // Each letter is one character of the code page, so code 3 picks the one at index 2. Codes
        // above 4 get no letter, and codes must start at 1.
        if (pixel && nameCode <= lengthOf(bayerLetters)) {
            context.drawLabel(bayerLetters.substr(nameCode - 1, 1), signOrigin(*pixel),
                              &ChartColours::namesAndSymbols);
        }
    }
}

}  // namespace orvantis
