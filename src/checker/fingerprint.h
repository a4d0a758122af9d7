// The three numbers by which the checker knows a file. The build records them with the same routine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace orvantis {

struct Fingerprint {
    std::uint32_t length = 0;
    std::uint32_t sumA = 0;  ///< Of the bytes, each times a weight that rises from byte to byte.
    std::uint32_t sumB = 0;  ///< The same with a weight that falls.

    friend constexpr bool operator==(Fingerprint, Fingerprint) = default;
};

/// Nothing for a file that cannot be opened.
std::optional<Fingerprint> fingerprintOf(const std::filesystem::path& path);

}  // namespace orvantis
