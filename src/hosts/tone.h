// The sound of the PC's speaker, as samples.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host.h"

namespace orvantis {

inline constexpr int samplesPerSecond = 48'000;

/// A quiet square wave, faded in and out so that it does not click.
std::vector<std::int16_t> toneSamples(int hertz, Duration length);

}  // namespace orvantis
