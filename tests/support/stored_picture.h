// Regression tests of whole screens against the PNG files in tests/pictures.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/picture.h"

namespace orvantis {

/// EXPECT_TRUE(matchesStoredPicture(pc.machine.screen, "dial")) compares with tests/pictures/dial.png.
/// If that is different or missing, the actual picture is written to pictures/dial.png in the build folder:
/// look at it, and copy it over the stored one if it is right. The files are compared byte for byte,
/// so a stored one must not pass through another program.
testing::AssertionResult matchesStoredPicture(const Screen& screen, const std::string& name);
testing::AssertionResult matchesStoredPicture(const Picture& picture, const std::string& name);

}  // namespace orvantis
