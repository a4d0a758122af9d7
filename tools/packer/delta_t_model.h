// TDT - UT for the years that were not measured, from published expressions.
#pragma once

#include "package/delta_t_file.h"

namespace orvantis {

/// Seconds at the start of a year, from the polynomials of Espenak and Meeus (2006, "Polynomial expressions
/// for Delta T", NASA) up to 1699 and from 2050, and their long-term parabola -20 + 32 u^2 (u in centuries
/// from 1820), which they themselves give before -500 and after 2150 and which we take on to the ends of the
/// calendar. Between 1700 and 2049 the years are measured, so the expressions for them are left out.
double modelledDeltaT(int year);

/// The measured years, and the model before and after them, for every year from -4712 to 9999. The model is
/// bent onto the first and the last measured value over the nearest `blendYears`, so that nothing jumps.
DeltaTTable completeDeltaT(const DeltaTTable& measured);

inline constexpr int blendYears = 20;

}  // namespace orvantis
