/*
 * Encodes a picture as PNG and compares the bytes with a stored file, after rendering it first if
 * a whole screen is given.
 */
#include "support/stored_picture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/png.h"

namespace orvantis {

testing::AssertionResult matchesStoredPicture(const Screen& screen, const std::string& name) {
    return matchesStoredPicture(renderScreen(screen), name);
}

testing::AssertionResult matchesStoredPicture(const Picture& picture, const std::string& name) {
    const auto storedPath = std::filesystem::path(ORVANTIS_STORED_PICTURES_DIR) / (name + ".png");
    const auto actualPath = std::filesystem::path(ORVANTIS_ACTUAL_PICTURES_DIR) / (name + ".png");
    const std::string actual = encodePng(picture);
    std::ostringstream stored;
    stored << std::ifstream(storedPath, std::ios::binary).rdbuf();
    // A file that cannot be opened leaves `stored` empty, so a missing picture fails like a
    // different one.
    if (stored.str() == actual) {
        return testing::AssertionSuccess();
    }
    // An output stream creates no directories, so without this nothing would be written.
    std::filesystem::create_directories(actualPath.parent_path());
    std::ofstream(actualPath, std::ios::binary) << actual;
    return testing::AssertionFailure() << "the screen is " << actualPath << ", not " << storedPath;
}

}  // namespace orvantis
