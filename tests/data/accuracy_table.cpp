/*
 * Reduces the reference rows to one error bound per body and era, and converts angles between
 * arcseconds and text. measureErrorBounds sorts the rows into groups of samples by body and era,
 * then hands each group that is not empty to boundOf, which scales every error to a near approach
 * and keeps the worst. angleText rounds such a bound up for display, and parseAngle reads the text
 * back into arcseconds.
 */
#include "accuracy_table.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/ephemeris.h"
#include "engine/time_scales.h"
#include "reference.h"

namespace orvantis {
namespace {

constexpr double julianDateOfJ2000 = julianDateOfMjdZero + mjdOfJ2000;

/// Up to the next step of `step`, written with `decimals`.
std::string roundedUp(double value, double step, int decimals) {
    // A figure that is already a whole number of steps stays as it is, whatever the last bit says.
    return fixedText(std::ceil(value / step - 1e-9) * step, decimals);
}

}  // namespace

std::size_t eraOf(std::string_view label) {
    for (std::size_t e = 0; e < accuracyEras.size(); ++e) {
        if (accuracyEras[e].label == label) {
            return e;
        }
    }
    throw std::invalid_argument(concat("no era ", label));
}

// The buffer holds 31 characters and the terminator; snprintf cuts off anything longer.
std::string fixedText(double value, int decimals) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

bool offersThroughout(Body body, const AccuracyEra& era) {
    // Bodies are compared by index with the last one valid in a year. Only the two end years are
    // asked, so this relies on no year between them offering fewer.
    const auto within = [body](int year) { return bodyIndex(body) <= bodyIndex(validPlanetsInYear(year)); };
    return within(era.first) && within(era.last);
}

namespace {

struct Sample {
    double error;
    double distance;
};

/// Within a year the Earth takes a planet beyond its orbit no nearer than by the orbit's width; the other
/// bodies come as near as they ever do within a few years, anywhere in an era.
double leastDistanceNear(Body body, const Sample& sample, double leastOfTheEra) {
    constexpr double widthOfTheEarthsOrbit = 2 * 1.0167;
    const bool outer = bodyIndex(body) > bodyIndex(Body::mars);
    // The floor matters when the subtraction goes too low: at distance 6.0 it gives 3.97, but if
    // the era's least is 4.0, 4.0 is used.
    return outer ? std::max(leastOfTheEra, sample.distance - widthOfTheEarthsOrbit) : leastOfTheEra;
}

double boundOf(Body body, const std::vector<Sample>& samples) {
    constexpr double room = 1.5;
    double leastOfTheEra = std::numeric_limits<double>::infinity();
    for (const Sample& sample : samples) {
        leastOfTheEra = std::min(leastOfTheEra, sample.distance);
    }
    double bound = 0;
    for (const Sample& sample : samples) {
        const double nearest = leastDistanceNear(body, sample, leastOfTheEra);
        // The nearest distance never exceeds the sample's own, so an error can only grow here: 10"
        // at distance 2 with a nearest of 0.5 counts as 40", and the room makes it 60".
        bound = std::max(bound, sample.error * sample.distance / nearest);
    }
    return room * bound;
}

}  // namespace

ErrorBounds measureErrorBounds() {
    PerBody<PerEra<std::vector<Sample>>> samples{};
    for (const auto& row : readReference("positions-random.csv")) {
        const std::size_t era = eraOf(row[0]);
        const Body body = referenceBody(row[1]);
        if (!offersThroughout(body, accuracyEras[era])) {
            continue;
        }
        const double centuries = (std::stod(row[2]) - julianDateOfJ2000) / daysPerCentury;
        const double error = arcsecondsApart(computeBodyPosition(body, centuries),
                                             EquatorialPosition{std::stod(row[3]), std::stod(row[4]), 1});
        samples[body][era].push_back({error, std::stod(row[5])});
    }
    ErrorBounds bounds{};
    for (const Body body : allBodies) {
        for (std::size_t e = 0; e < accuracyEras.size(); ++e) {
            // A body without samples keeps an empty optional; boundOf would return 0 for it, which
            // would read as a perfect match.
            if (!samples[body][e].empty()) {
                bounds[body][e] = boundOf(body, samples[body][e]);
            }
        }
    }
    return bounds;
}

std::string angleText(double arcseconds) {
    const std::array<std::pair<double, const char*>, 3> units{{{1, "\""}, {60, "'"}, {3600, "°"}}};
    for (const auto& [size, unit] : units) {
        const double value = arcseconds / size;
        // The limits test the rounded figure, not the raw one. 9.96" would round up to 10.0, so it
        // falls through to 10"; 59.6" would become 60", so it moves on to minutes and gives 1.0'.
        if (std::ceil(value * 10 - 1e-9) < 100) {
            return roundedUp(value, 0.1, 1) + unit;
        }
        // Degrees are the last unit and take whatever is left, however large.
        if (std::ceil(value - 1e-9) < 60 || size == units.back().first) {
            return roundedUp(value, 1, 0) + unit;
        }
    }
    return {};
}

std::optional<double> parseAngle(std::string_view text) {
    const std::array<std::pair<std::string_view, double>, 3> units{{{"\"", 1}, {"'", 60}, {"°", 3600}}};
    for (const auto& [unit, size] : units) {
        // A unit on its own is no angle, hence the strict comparison of sizes, which count bytes.
        if (text.size() > unit.size() && text.ends_with(unit)) {
            const std::string_view number = text.substr(0, text.size() - unit.size());
            double value = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
            // The number must fill all the text before the unit, so 1.6x' is refused.
            if (error != std::errc() || end != number.data() + number.size()) {
                return std::nullopt;
            }
            return value * size;
        }
    }
    return std::nullopt;
}

}  // namespace orvantis
