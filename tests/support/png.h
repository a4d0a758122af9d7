// Pictures as PNG files, for people to look at.
#pragma once

#include <string>

#include "platform/picture.h"

namespace orvantis {

/// The bytes of a PNG file for a picture of at most 256 colours. Equal pictures give equal bytes.
std::string encodePng(const Picture& picture);

}  // namespace orvantis
