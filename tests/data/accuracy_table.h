// The table of accuracy that README.md and HANDBUCH.TXT give: its eras, its figures and how they are written.
// The measuring tool prints it, and a test holds the documents to what the reference rows show.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/body.h"

namespace orvantis {

/// An era as positions-random.csv names it; its rows lie within the years, dynamical time.
struct AccuracyEra {
    int first;
    int last;
    std::string_view label;
};

inline constexpr std::array accuracyEras{
    AccuracyEra{1850, 2150, "1850..2150"}, AccuracyEra{1000, 3000, "1000..3000"},
    AccuracyEra{-500, 4499, "-500..4499"}, AccuracyEra{-4712, -501, "-4712..-501"},
    AccuracyEra{4500, 5400, "4500..5399"}};

template <typename T>
using PerEra = std::array<T, accuracyEras.size()>;

/// The index of the era that positions-random.csv or rise-set-random.csv names.
std::size_t eraOf(std::string_view label);

/// The names in the tables of README.md.
inline constexpr PerBody<std::string_view> englishBodyNames{
    {"Moon", "Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"}};

/// Whether the program computes the body in all of the era's years.
bool offersThroughout(Body body, const AccuracyEra& era);

/// What the tables give for the body in each era, in arcseconds: a bound that other instants stay within,
/// too; none where the program does not offer the body. At the dynamical time of each row of
/// positions-random.csv it takes the angle between the program's place and the row's. A few rare instants
/// make the largest of these (a planet that comes near, the worst phase of the Moon's missing terms), so it
/// takes the error in length, angle times distance, as seen from the least distance that the body can have
/// near that row, and half again: another 1000 instants per era find no more.
using ErrorBounds = PerBody<PerEra<std::optional<double>>>;
ErrorBounds measureErrorBounds();

/// An angle as the tables give it, to two figures and rounded up, so that it is never less than what it
/// stands for: 6.9", 39", 1.6', 26', 1.1°, 12°.
std::string angleText(double arcseconds);

/// With the decimals given, rounded to the nearest.
std::string fixedText(double value, int decimals);

/// The arcseconds of such a text; none if it is not one.
std::optional<double> parseAngle(std::string_view text);

}  // namespace orvantis
