#include "checker/fingerprint.h"

#include <fstream>
#include <numeric>

namespace orvantis {
namespace {

/// Sequence A rises from 1 to its length, B falls from its length to 1. A pair of weights comes again only
/// after the product of the lengths, nearly 4 GB, so two swapped bytes always change one of the sums.
constexpr std::uint32_t sequenceLengthA = 65'521;
constexpr std::uint32_t sequenceLengthB = 65'519;
static_assert(std::gcd(sequenceLengthA, sequenceLengthB) == 1);

}  // namespace

std::optional<Fingerprint> fingerprintOf(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    Fingerprint fingerprint;
    for (char character = 0; file.get(character); ++fingerprint.length) {
        const std::uint32_t byte = static_cast<unsigned char>(character);
        fingerprint.sumA += byte * (1 + fingerprint.length % sequenceLengthA);
        fingerprint.sumB += byte * (sequenceLengthB - fingerprint.length % sequenceLengthB);
    }
    return fingerprint;
}

}  // namespace orvantis
