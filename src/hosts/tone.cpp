/*
 * Builds a square wave sample by sample, under an envelope that rises from zero and falls back to
 * it.
 */
#include "hosts/tone.h"

#include <algorithm>

namespace orvantis {

std::vector<std::int16_t> toneSamples(int hertz, Duration length) {
    constexpr std::int64_t amplitude = 2500;
    constexpr std::int64_t fadeSamples = samplesPerSecond / 250;
    const std::int64_t count = length * samplesPerSecond / std::chrono::seconds(1);

    std::vector<std::int16_t> samples;
    for (std::int64_t i = 0; i < count; ++i) {
        // The nearer end sets the level until the 192 samples of a fade are passed: sample 96 gets
        // 1250.
        const std::int64_t level = amplitude * std::min({i, count - 1 - i, fadeSamples}) / fadeSamples;
        const bool upperHalfWave = i * hertz * 2 / samplesPerSecond % 2 == 0;
        samples.push_back(static_cast<std::int16_t>(upperHalfWave ? level : -level));
    }
    return samples;
}

}  // namespace orvantis
