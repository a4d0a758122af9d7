/*
 * Computes TDT - UT for years without measurements and joins the results to the measured ones in a
 * single table. modelledDeltaT picks an expression by year and refuses the measured span.
 * completeDeltaT first checks that the measured years cover that span, then walks the calendar,
 * copying measured values and filling the rest from the model, shifted near the joins.
 */
#include "packer/delta_t_model.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "engine/calendar.h"

namespace orvantis {
namespace {

// Horner's scheme, starting with the last coefficient, so the list runs from the constant term
// upwards. With x = 2 and {1, 2, 3} the sum goes 3, 8, 17.
double polynomial(double x, std::initializer_list<double> coefficients) {
    double sum = 0;
    for (auto c = std::rbegin(coefficients); c != std::rend(coefficients); ++c) {
        sum = sum * x + *c;
    }
    return sum;
}

double longTermParabola(double year) {
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u;
}

/// Rounded to a tenth of a second, as the measured values are given.
float tenths(double seconds) {
    return static_cast<float>(std::round(seconds * 10) / 10);
}

}  // namespace

double modelledDeltaT(int year) {
    const double y = year;
    if (year < -500 || year >= 2150) {
        return longTermParabola(y);
    }
    if (year < 500) {
        return polynomial(y / 100,
                          {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521});
    }
    if (year < 1600) {
        return polynomial((y - 1000) / 100,
                          {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073});
    }
    if (year < 1700) {
        return polynomial(y - 1600, {120, -0.9808, -0.01532, 1 / 7129.0});
    }
    if (year >= 2050) {
        // The correction shrinks to nothing at 2150, so this branch meets the plain parabola
        // there. For 2050 it gives 149.28 - 56.28 = 93 seconds.
        return longTermParabola(y) - 0.5628 * (2150 - y);
    }
    throw std::logic_error("the years 1700 to 2049 are measured");
}

DeltaTTable completeDeltaT(const DeltaTTable& measured) {
    const int first = measured.firstYear;
    const int last = first + static_cast<int>(measured.seconds.size()) - 1;
    // These bounds keep the calls below out of the years for which modelledDeltaT throws. An empty
    // table fails here too, since its last year comes out before its first.
    if (first < 1600 || first > 1699 || last < 2050 || last > 2149) {
        throw std::runtime_error(
            "the measured years must begin in the 17th century and end from 2050 to 2149");
    }
    // The model shifted by a part of its offset from the measured end that is nearest.
    const auto blended = [&](int year) {
        const bool before = year < first;
        const int end = before ? first : last;
        const double offset = *measured.secondsIn(end) - modelledDeltaT(end);
        // The weight falls evenly from 1 at the measured end to 0 at blendYears away. With 20
        // years, a year 10 before the first measured one gets half the offset.
        const double weight = std::max(0.0, 1 - std::abs(year - end) / static_cast<double>(blendYears));
        return modelledDeltaT(year) + weight * offset;
    };
    DeltaTTable table{.firstYear = minCalendarYear};
    for (int year = minCalendarYear; year <= maxCalendarYear; ++year) {
        table.seconds.push_back(year >= first && year <= last ? *measured.secondsIn(year)
                                                              : tenths(blended(year)));
    }
    return table;
}

}  // namespace orvantis
