/*
 * Recognises switches and bodies by exact comparison, so small letters find nothing.
 */
#include "viewer/script_words.h"

#include "text/strings.h"

namespace orvantis {

std::optional<bool> parseSwitch(std::string_view word) {
    constexpr Vocabulary<bool, 2> positions{{{"EIN", "1", true}, {"AUS", "0", false}}};
    return lookUp(positions, word);
}

// If two names share three letters, the body earlier in allBodies wins.
std::optional<Body> parseBody(std::string_view word) {
    for (const Body body : allBodies) {
        const std::string name = upperCaseAscii(bodyName(body));
        if (word == name || word == cutTo(name, 3)) {
            return body;
        }
    }
    return std::nullopt;
}

}  // namespace orvantis
