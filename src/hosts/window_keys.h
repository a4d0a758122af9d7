// The desktop's keys as the PC's.
#pragma once

#include <SDL.h>

#include "platform/input_event.h"

namespace orvantis {

/// Key::none for a key that types a character, which arrives as text, and for one that the PC lacks.
Key namedKeyOf(const SDL_Keysym& pressed);

}  // namespace orvantis
