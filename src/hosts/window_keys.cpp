/*
 * Looks a pressed key up among function keys and a table, then lets the modifiers choose between
 * variants.
 */
#include "hosts/window_keys.h"

#include <algorithm>
#include <array>

namespace orvantis {
namespace {

struct NamedKey {
    Key key;
    SDL_Keycode code;
    SDL_Keycode keypadCode = SDLK_UNKNOWN;  ///< Without Num Lock.
};

// Enter has two rows because its keypad key works regardless of Num Lock.
constexpr auto namedKeys = std::to_array<NamedKey>({
    {Key::backspace, SDLK_BACKSPACE},
    {Key::tab, SDLK_TAB},
    {Key::enter, SDLK_RETURN},
    {Key::enter, SDLK_KP_ENTER},
    {Key::escape, SDLK_ESCAPE},
    {Key::home, SDLK_HOME, SDLK_KP_7},
    {Key::up, SDLK_UP, SDLK_KP_8},
    {Key::pageUp, SDLK_PAGEUP, SDLK_KP_9},
    {Key::left, SDLK_LEFT, SDLK_KP_4},
    {Key::right, SDLK_RIGHT, SDLK_KP_6},
    {Key::end, SDLK_END, SDLK_KP_1},
    {Key::down, SDLK_DOWN, SDLK_KP_2},
    {Key::pageDown, SDLK_PAGEDOWN, SDLK_KP_3},
    {Key::insert, SDLK_INSERT, SDLK_KP_0},
    {Key::del, SDLK_DELETE, SDLK_KP_PERIOD},
});

}  // namespace

Key namedKeyOf(const SDL_Keysym& pressed) {
    if (pressed.sym >= SDLK_F1 && pressed.sym <= SDLK_F10) {
        // Relies on Key::f1 to the tenth function key being consecutive, as SDL's codes are: F3
        // becomes f1 + 2.
        return static_cast<Key>(static_cast<int>(Key::f1) + pressed.sym - SDLK_F1);
    }
    // With Num Lock on, keypad 7 is no Home but a digit, and yields Key::none.
    const bool keypadMoves = (pressed.mod & KMOD_NUM) == 0;
    const auto named = std::ranges::find_if(namedKeys, [&](const NamedKey& candidate) {
        return pressed.sym == candidate.code || (keypadMoves && pressed.sym == candidate.keypadCode);
    });
    // Rows without a keypad code hold SDLK_UNKNOWN there, so an unknown key would otherwise pass
    // for Backspace.
    if (pressed.sym == SDLK_UNKNOWN || named == namedKeys.end()) {
        return Key::none;
    }
    if (named->key == Key::tab && (pressed.mod & KMOD_SHIFT) != 0) {
        return Key::shiftTab;
    }
    return named->key == Key::end && (pressed.mod & KMOD_CTRL) != 0 ? Key::ctrlEnd : named->key;
}

}  // namespace orvantis
