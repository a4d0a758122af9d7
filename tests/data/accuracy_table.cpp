#include "accuracy_table.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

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

std::string fixedText(double value, int decimals) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

bool offersThroughout(Body body, const AccuracyEra& era) {
    const auto within = [body](int year) { return bodyIndex(body) <= bodyIndex(validPlanetsInYear(year)); };
    return within(era.first) && within(era.last);
}

LargestErrors measureLargestErrors() {
    LargestErrors largest{};
    for (const auto& row : readReference("positions-random.csv")) {
        const std::size_t era = eraOf(row[0]);
        const Body body = referenceBody(row[1]);
        if (!offersThroughout(body, accuracyEras[era])) {
            continue;
        }
        const double centuries = (std::stod(row[2]) - julianDateOfJ2000) / daysPerCentury;
        const double error = arcsecondsApart(computeBodyPosition(body, centuries),
                                             EquatorialPosition{std::stod(row[3]), std::stod(row[4]), 1});
        std::optional<double>& cell = largest[body][era];
        cell = std::max(cell.value_or(0), error);
    }
    return largest;
}

std::string angleText(double arcseconds) {
    const std::array<std::pair<double, const char*>, 3> units{{{1, "\""}, {60, "'"}, {3600, "°"}}};
    for (const auto& [size, unit] : units) {
        const double value = arcseconds / size;
        if (std::ceil(value * 10 - 1e-9) < 100) {
            return roundedUp(value, 0.1, 1) + unit;
        }
        if (std::ceil(value - 1e-9) < 60 || size == units.back().first) {
            return roundedUp(value, 1, 0) + unit;
        }
    }
    return {};
}

std::optional<double> parseAngle(std::string_view text) {
    const std::array<std::pair<std::string_view, double>, 3> units{{{"\"", 1}, {"'", 60}, {"°", 3600}}};
    for (const auto& [unit, size] : units) {
        if (text.size() > unit.size() && text.ends_with(unit)) {
            const std::string_view number = text.substr(0, text.size() - unit.size());
            double value = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
            if (error != std::errc() || end != number.data() + number.size()) {
                return std::nullopt;
            }
            return value * size;
        }
    }
    return std::nullopt;
}

}  // namespace orvantis
